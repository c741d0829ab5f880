# Run by cpack once the install is staged, before the package is made of it: the install's own list goes, as apt keeps
# the list of the package's files, and this one would name the staging folder as the root that the game went into.
file(GLOB_RECURSE kelvoran_lists "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/${CPACK_KELVORAN_INSTALL_LIST}")
if(kelvoran_lists STREQUAL "")
  message(FATAL_ERROR "The staged install holds no ${CPACK_KELVORAN_INSTALL_LIST}")
endif()
file(REMOVE ${kelvoran_lists})
