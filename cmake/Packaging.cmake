# Packaging.cmake: CPack settings; `cpack -G DEB` in the build tree makes the .deb.
# SPDX-License-Identifier: GPL-2.0-or-later
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_NAME "cinco-pistas")
set(CPACK_PACKAGE_VENDOR "Cinco Pistas developers")
# Set explicitly: CPack would build its own from the first three parts only.
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION "\
Five deduction puzzles in one small window, with texts in Portuguese.
Each puzzle is a picture and a question: the picture lays out a set of
cases and the player works out the one pattern that explains them all.
A right answer scores, any answer moves on, and the game ends with the
final score and a verdict.")
set(CPACK_PACKAGE_CONTACT "Cinco Pistas developers <cinco-pistas@example.invalid>")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR "DEB")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries come from dpkg-shlibdeps. Qt loads its platform plugins (xcb, wayland)
# at run time, and Debian's libqt6gui6 only recommends them. The fonts are built into
# the program, so no font package is needed.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# Without it a Wayland desktop runs the game through XWayland, which is fine too.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

set(CPACK_SOURCE_GENERATOR "TXZ")
set(CPACK_SOURCE_IGNORE_FILES "/\\.git/" "/\\.cache/" "/build[^/]*/")

include(CPack)
