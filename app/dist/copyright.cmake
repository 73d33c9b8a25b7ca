# copyright.cmake: writes the machine-readable copyright file from copyright.in and LICENSES/.
# SPDX-License-Identifier: GPL-2.0-or-later
#
# copyright.in names where every part of the program comes from; the texts of the
# licences that Debian does not keep in /usr/share/common-licenses are added from
# LICENSES/ as stand-alone paragraphs. Sets CINCO_COPYRIGHT_FILE.

# Each file of LICENSES/ and the short name it has in the copyright file. GPL-2.0-or-later
# is LICENSE at the top; the GNU licences are pointed to, the others carried in full.
set(licenses
    "LGPL-2.1-or-later.txt|LGPL-2.1+|common"
    "CC-BY-3.0.txt|CC-BY-3.0|CINCO_LICENSE_CC_BY_3_0"
    "MIT.txt|Expat|CINCO_LICENSE_EXPAT"
    "Liberation-fonts-1.07.txt|Liberation-fonts-1.07|CINCO_LICENSE_LIBERATION")

file(GLOB shipped RELATIVE "${PROJECT_SOURCE_DIR}/LICENSES" "${PROJECT_SOURCE_DIR}/LICENSES/*")
foreach(entry IN LISTS licenses)
    string(REPLACE "|" ";" entry "${entry}")
    list(GET entry 0 file)
    list(GET entry 2 variable)
    list(REMOVE_ITEM shipped "${file}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
                 "${PROJECT_SOURCE_DIR}/LICENSES/${file}")
    if(variable STREQUAL "common")
        continue()
    endif()
    # The text as the format wants it: every line indented by one blank, and empty
    # lines written as a lone full stop.
    file(READ "${PROJECT_SOURCE_DIR}/LICENSES/${file}" text)
    string(REGEX REPLACE "[ \t\r]+\n" "\n" text "${text}")
    string(STRIP "${text}" text)
    string(REPLACE "\n" "\n " text " ${text}")
    set(before "")
    while(NOT before STREQUAL text)
        set(before "${text}")
        string(REPLACE "\n \n" "\n .\n" text "${text}")
    endwhile()
    set(${variable} "${text}")
endforeach()
if(shipped)
    message(FATAL_ERROR "LICENSES/ holds ${shipped}, which the copyright file does not carry: "
                        "add it to app/dist/copyright.cmake and copyright.in")
endif()

set(CINCO_COPYRIGHT_FILE "${CMAKE_CURRENT_BINARY_DIR}/copyright")
configure_file("${CMAKE_CURRENT_SOURCE_DIR}/copyright.in" "${CINCO_COPYRIGHT_FILE}" @ONLY)
