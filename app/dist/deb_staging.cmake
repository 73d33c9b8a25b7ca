# deb_staging.cmake: run by cpack before it packs a .deb; finishes the staged files as Debian wants them.
# SPDX-License-Identifier: GPL-2.0-or-later
#
# Adds usr/share/doc/<package>/changelog.gz, as a native package has it; its entry is
# signed by the maintainer, known only when cpack runs (see deb_maintainer.cmake).
# And drops the compiler's .comment section from the stripped program, as dh_strip does.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()
set(prefix "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")

set(doc "${prefix}/${CPACK_CINCO_DOCDIR}")
configure_file("${CPACK_CINCO_CHANGELOG}" "${doc}/changelog" @ONLY)
execute_process(COMMAND gzip -9nf "${doc}/changelog" RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "gzip could not compress ${doc}/changelog")
endif()
file(CHMOD "${doc}/changelog.gz" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

if(CPACK_CINCO_OBJCOPY)
    execute_process(COMMAND "${CPACK_CINCO_OBJCOPY}" --remove-section=.comment
                            "${prefix}/${CPACK_CINCO_GAMESDIR}/cinco-pistas"
                    RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "objcopy could not drop the .comment section of cinco-pistas")
    endif()
endif()
