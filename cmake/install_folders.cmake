# What an install puts where, so that the removal (scripts/uninstall.sh) takes away that and nothing else:
# record_install_folders() comes before the install rules, check_install_folders() after them.
#
# The list is kept with the install, in lib/kelvoran/installed.txt under the prefix, so that each install can be removed
# on its own, also once the build is gone. It names the root that the install went into (DESTDIR, or none) and the
# prefix, then each folder that the install made and each file that it put there, all without the root:
#
#   root /tmp/stage     (or / without DESTDIR)
#   prefix /usr/local
#   folder /usr/local/lib/kelvoran
#   file /usr/local/bin/kelvoran

# Every folder that an install rule puts a file in, under the prefix.
set(install_destinations ${CMAKE_INSTALL_BINDIR} ${CMAKE_INSTALL_LIBDIR}/kelvoran ${CMAKE_INSTALL_DATADIR}/applications
                         ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
set(install_list ${CMAKE_INSTALL_LIBDIR}/kelvoran/installed.txt)
set(install_manifest ${PROJECT_BINARY_DIR}/install_manifest.txt)

# Each destination that is missing under the root, and the missing folders above it, are written down, with those that
# an earlier install into the same root and prefix made. The manifest that cmake writes into the build is made here and
# given the build's owner, which cmake keeps as it writes it, so that an install as root leaves nothing in the build that
# its owner cannot remove.
function(record_install_folders)
  install(CODE "
    get_filename_component(kelvoran_prefix \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
    set(kelvoran_root)
    if(NOT \"\$ENV{DESTDIR}\" STREQUAL \"\")
      get_filename_component(kelvoran_root \"\$ENV{DESTDIR}\" ABSOLUTE)
    endif()
    if(kelvoran_root STREQUAL /)
      set(kelvoran_root)
    endif()
    # The list names no root as /.
    set(kelvoran_named_root /)
    if(kelvoran_root)
      set(kelvoran_named_root \"\${kelvoran_root}\")
    endif()
    set(kelvoran_list \"\${kelvoran_root}\${kelvoran_prefix}/${install_list}\")
    set(kelvoran_made)
    set(kelvoran_earlier_files)
    if(EXISTS \"\${kelvoran_list}\")
      file(STRINGS \"\${kelvoran_list}\" kelvoran_lines)
      list(FIND kelvoran_lines \"root \${kelvoran_named_root}\" kelvoran_at_root)
      list(FIND kelvoran_lines \"prefix \${kelvoran_prefix}\" kelvoran_at_prefix)
      if(kelvoran_at_root EQUAL 0 AND kelvoran_at_prefix EQUAL 1)
        foreach(line IN LISTS kelvoran_lines)
          if(line MATCHES \"^folder (.+)$\")
            list(APPEND kelvoran_made \"\${CMAKE_MATCH_1}\")
          elseif(line MATCHES \"^file (.+)$\")
            list(APPEND kelvoran_earlier_files \"\${CMAKE_MATCH_1}\")
          endif()
        endforeach()
      endif()
    endif()
    foreach(destination ${install_destinations})
      get_filename_component(folder \"\${kelvoran_prefix}/\${destination}\" ABSOLUTE)
      while(NOT IS_DIRECTORY \"\${kelvoran_root}\${folder}\" AND NOT folder STREQUAL /)
        list(APPEND kelvoran_made \"\${folder}\")
        get_filename_component(folder \"\${folder}\" DIRECTORY)
      endwhile()
    endforeach()
    list(REMOVE_DUPLICATES kelvoran_made)
    file(TOUCH \"${install_manifest}\")
    execute_process(COMMAND chown --reference=${PROJECT_BINARY_DIR} \"${install_manifest}\" ERROR_QUIET)
  ")
endfunction()

# A file put anywhere but in install_destinations would leave its folder behind at the removal, so the install stops
# before the list is written. Otherwise the list is written last, with what this install put and what an earlier one
# into the same place did.
function(check_install_folders)
  install(CODE "
    set(kelvoran_files \${kelvoran_earlier_files})
    foreach(file IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
      get_filename_component(file \"\${file}\" ABSOLUTE)
      get_filename_component(folder \"\${file}\" DIRECTORY)
      set(known FALSE)
      foreach(destination ${install_destinations})
        get_filename_component(destination \"\${kelvoran_prefix}/\${destination}\" ABSOLUTE)
        if(folder STREQUAL destination)
          set(known TRUE)
        endif()
      endforeach()
      if(NOT known)
        message(FATAL_ERROR \"\${file} lies outside the folders in cmake/install_folders.cmake\")
      endif()
      list(APPEND kelvoran_files \"\${file}\")
    endforeach()
    list(REMOVE_DUPLICATES kelvoran_files)
    set(kelvoran_text \"root \${kelvoran_named_root}\\nprefix \${kelvoran_prefix}\\n\")
    foreach(folder IN LISTS kelvoran_made)
      string(APPEND kelvoran_text \"folder \${folder}\\n\")
    endforeach()
    foreach(file IN LISTS kelvoran_files)
      string(APPEND kelvoran_text \"file \${file}\\n\")
    endforeach()
    file(WRITE \"\${kelvoran_list}.new\" \"\${kelvoran_text}\")
    file(RENAME \"\${kelvoran_list}.new\" \"\${kelvoran_list}\")
    message(STATUS \"Listed: \${kelvoran_list}\")
  ")
endfunction()
