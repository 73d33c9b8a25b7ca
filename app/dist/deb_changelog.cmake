# deb_changelog.cmake: run by cpack before it packs a .deb; adds the changelog, signed by its maintainer.
# SPDX-License-Identifier: GPL-2.0-or-later
#
# Debian wants usr/share/doc/<package>/changelog.gz in a native package; its entry is
# signed by the maintainer, known only when cpack runs (see deb_maintainer.cmake).
if(NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()
set(doc "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/${CPACK_CINCO_DOCDIR}")
configure_file("${CPACK_CINCO_CHANGELOG}" "${doc}/changelog" @ONLY)
execute_process(COMMAND gzip -9nf "${doc}/changelog" RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "gzip could not compress ${doc}/changelog")
endif()
file(CHMOD "${doc}/changelog.gz" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
