# Which folders an install makes, so that the removal (scripts/uninstall.sh) takes away those and no others:
# record_install_folders() comes before the install rules, check_install_folders() after them.

# Every folder that an install rule puts a file in, under the prefix.
set(install_destinations ${CMAKE_INSTALL_BINDIR} ${CMAKE_INSTALL_LIBDIR}/kelvoran ${CMAKE_INSTALL_DATADIR}/applications
                         ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
set(install_record ${PROJECT_BINARY_DIR}/install_folders.txt)
set(install_manifest ${PROJECT_BINARY_DIR}/install_manifest.txt)

# Each destination that is missing, and the missing folders above it, are written down, with those that an earlier
# install made. Like the manifest, the list leaves out DESTDIR, which the removal is given again. The list and the
# manifest are made here and given the build's owner, which cmake keeps as it writes the manifest, so that an install as
# root leaves nothing in the build that its owner cannot remove.
function(record_install_folders)
  install(CODE "
    set(made)
    if(EXISTS \"${install_record}\")
      file(STRINGS \"${install_record}\" made)
    endif()
    foreach(destination ${install_destinations})
      get_filename_component(folder \"\${CMAKE_INSTALL_PREFIX}/\${destination}\" ABSOLUTE)
      while(NOT IS_DIRECTORY \"\$ENV{DESTDIR}\${folder}\" AND NOT folder STREQUAL /)
        list(APPEND made \"\${folder}\")
        get_filename_component(folder \"\${folder}\" DIRECTORY)
      endwhile()
    endforeach()
    list(REMOVE_DUPLICATES made)
    list(JOIN made \"\\n\" lines)
    file(WRITE \"${install_record}\" \"\${lines}\\n\")
    file(TOUCH \"${install_manifest}\")
    execute_process(COMMAND chown --reference=${PROJECT_BINARY_DIR} \"${install_record}\" \"${install_manifest}\"
                    ERROR_QUIET)
  ")
endfunction()

# A file put anywhere but in install_destinations would leave its folder behind at the removal, so the install stops.
function(check_install_folders)
  install(CODE "
    foreach(file IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
      get_filename_component(folder \"\${file}\" DIRECTORY)
      set(known FALSE)
      foreach(destination ${install_destinations})
        get_filename_component(destination \"\${CMAKE_INSTALL_PREFIX}/\${destination}\" ABSOLUTE)
        if(folder STREQUAL destination)
          set(known TRUE)
        endif()
      endforeach()
      if(NOT known)
        message(FATAL_ERROR \"\${file} lies outside the folders in cmake/install_folders.cmake\")
      endif()
    endforeach()
  ")
endfunction()
