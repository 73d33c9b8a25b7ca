# mingw-w64-x86_64.cmake: cross-compiles the Win32 edition for 64-bit Windows with mingw-w64.
# SPDX-License-Identifier: GPL-2.0-or-later
#
# Debian's g++-mingw-w64-x86-64 (GCC 12). The game starts no thread, so either of its
# thread flavours will do; the program is linked statically, so that it needs no DLL
# beyond Windows' own.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CINCO_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${CINCO_MINGW}-gcc)
set(CMAKE_CXX_COMPILER ${CINCO_MINGW}-g++)
set(CMAKE_RC_COMPILER ${CINCO_MINGW}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${CINCO_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# No link time in the PE header (its checksum then follows the contents alone): the
# same sources give the same program.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++ -Wl,--no-insert-timestamp")
# Tests run the program under Wine.
find_program(CINCO_WINE wine)
if(CINCO_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${CINCO_WINE})
endif()
