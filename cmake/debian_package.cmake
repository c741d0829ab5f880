# The Debian package, which apt installs and removes and whose files it keeps the list of:
#
#   cpack --config build/release/CPackConfig.cmake -G DEB
#
# makes build/release/kelvoran_VERSION_ARCHITECTURE.deb, from wherever it is run (-B puts it elsewhere).
# It holds what `cmake --install` puts, under /usr, but for the install's own list (cmake/install_folders.cmake), which
# apt makes needless and which would name the folder that cpack built the package in. Its dependencies are read from
# the binaries by dpkg-shlibdeps (package dpkg-dev), with what Qt loads at run time and no binary names: the QML module
# of worker scripts, which the text field's import of QtQuick brings in as the first edit begins. QtQuick and QtQml
# themselves are in the libraries that the game links, and so is the display's plugin (xcb, in libqt6gui6).
set(kelvoran_loaded_by_qt qml6-module-qtqml-workerscript)
set(KELVORAN_MAINTAINER "Kelvoran developers" CACHE STRING "The Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kelvoran)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${KELVORAN_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Idle strategy game: raise a demon realm from a single slime")
set(CPACK_PACKAGE_DESCRIPTION "A single-player idle strategy game with a Chinese interface.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
list(JOIN kelvoran_loaded_by_qt ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
# Any character that the game's own typeface lacks, such as one that a player types, is drawn by the system's.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk, fonts-noto-color-emoji")
set(CPACK_KELVORAN_INSTALL_LIST ${install_list})
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/debian_package_staged.cmake)
include(CPack)
