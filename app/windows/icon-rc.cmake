# icon-rc.cmake: writes the program icon MAINICON as .rc source, from a PNG.
# SPDX-License-Identifier: GPL-2.0-or-later
#
#   cmake -DPNG=<icon.png> -DOUT=<icon.rc> -P icon-rc.cmake
#
# Once rc has compiled an .ico that holds one PNG image, what is left is the PNG itself
# as an RT_ICON resource and a 20-byte RT_GROUP_ICON directory pointing at it. Writing
# those two resources directly means no .ico file has to be made, which CMake cannot
# do (it writes no zero bytes), and keeps the PNG the only copy of the artwork.
# The PNG must hold 8-bit RGBA, so the icon has 32 bits per pixel.

if(NOT PNG OR NOT OUT)
    message(FATAL_ERROR "usage: cmake -DPNG=<icon.png> -DOUT=<icon.rc> -P icon-rc.cmake")
endif()
if(NOT EXISTS "${PNG}")
    message(FATAL_ERROR "The icon ${PNG} is missing.")
endif()

# Signature, IHDR length and type, then width, height, bit depth and colour type.
file(READ "${PNG}" head LIMIT 26 HEX)
if(NOT head MATCHES "^89504e470d0a1a0a0000000d49484452(........)(........)(..)(..)$")
    message(FATAL_ERROR "${PNG} is not a PNG file.")
endif()
math(EXPR width "0x${CMAKE_MATCH_1}")
math(EXPR height "0x${CMAKE_MATCH_2}")
if(NOT CMAKE_MATCH_3 STREQUAL "08" OR NOT CMAKE_MATCH_4 STREQUAL "06")
    message(FATAL_ERROR "${PNG} must be 8-bit RGBA (bit depth ${CMAKE_MATCH_3}, colour type ${CMAKE_MATCH_4}).")
endif()
if(width GREATER 256 OR height GREATER 256)
    message(FATAL_ERROR "${PNG} is ${width} x ${height}; an icon is at most 256 x 256.")
endif()
file(SIZE "${PNG}" bytes)

# The directory keeps width and height in one byte each, 256 as 0, width first.
math(EXPR size_word "(${width} % 256) + 256 * (${height} % 256)" OUTPUT_FORMAT HEXADECIMAL)

file(WRITE "${OUT}" "\
// MAINICON from ${PNG}, written by icon-rc.cmake: do not edit.
1 3 \"${PNG}\" // the image: RT_ICON number 1

MAINICON 14 // its directory: RT_GROUP_ICON
BEGIN
    0, 1, 1, // reserved, 1 = icons, one image
    ${size_word}, 0, // ${width} x ${height}, no palette, reserved
    1, 32, ${bytes}L, 1 // planes, bits per pixel, bytes in the image, its RT_ICON number
END
")
