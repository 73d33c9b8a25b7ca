# Packaging.cmake: CPack settings; `cpack -G DEB` in the build tree makes the .deb.
# SPDX-License-Identifier: GPL-2.0-or-later
#
# The .deb names whoever builds it as its maintainer (DEBFULLNAME and DEBEMAIL, as
# for dch, or -D CPACK_DEBIAN_PACKAGE_MAINTAINER=...; see app/dist/deb_maintainer.cmake)
# and adds its changelog at packing time (app/dist/deb_staging.cmake).
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_NAME "cinco-pistas")
set(CPACK_PACKAGE_VENDOR "Cinco Pistas developers")
set(CPACK_PACKAGE_VERSION "${CINCO_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION "\
Five deduction puzzles in one small window, with texts in Portuguese.
Each puzzle is a picture and a question: the picture lays out a set of
cases and the player works out the one pattern that explains them all.
A right answer scores, any answer moves on, and the game ends with the
final score and a verdict.")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR "DEB")
set(CPACK_PROJECT_CONFIG_FILE "${PROJECT_SOURCE_DIR}/app/dist/deb_maintainer.cmake")
set(CPACK_PRE_BUILD_SCRIPTS "${PROJECT_SOURCE_DIR}/app/dist/deb_staging.cmake")
set(CPACK_CINCO_CHANGELOG "${PROJECT_SOURCE_DIR}/app/dist/changelog.in")
set(CPACK_CINCO_DOCDIR "${CINCO_INSTALL_DOCDIR}")
set(CPACK_CINCO_GAMESDIR "${CINCO_INSTALL_GAMESDIR}")
set(CPACK_CINCO_OBJCOPY "${CMAKE_OBJCOPY}")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Depends comes from dpkg-shlibdeps alone. Qt loads its platform plugin at run time:
# Debian's xcb plugin is part of libqt6gui6, which the program links anyway, so that
# dependency already holds it and the libraries it needs. The fonts are built into
# the program, so no font package is needed either.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Without it a Wayland desktop runs the game through XWayland, which is fine too.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

set(CPACK_SOURCE_GENERATOR "TXZ")
set(CPACK_SOURCE_IGNORE_FILES "/\\.git/" "/\\.cache/" "/build[^/]*/")

include(CPack)
