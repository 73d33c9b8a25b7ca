# Hardening.cmake: hardening flags and compiler warnings for every target of the project.
# SPDX-License-Identifier: GPL-2.0-or-later
#
# On ELF platforms, the flags Debian's dpkg-buildflags gives with hardening=+all,
# set here so that every build has them, packaged or not:
#   - a position-independent executable, so that its address is randomised;
#   - full RELRO: relocations are resolved at start-up, then made read-only;
#   - -fstack-protector-strong;
#   - _FORTIFY_SOURCE=2, which needs optimisation: not in Debug builds (the
#     sanitizer build is one, and brings stronger checks of its own).
# Qt's and GoogleTest's headers are system headers, so the warnings are the
# project's own.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    return()
endif()

# C and C++ only: a Windows build also compiles resource scripts.
add_compile_options("$<$<COMPILE_LANGUAGE:C,CXX>:-Wall;-Wextra;-Wformat;-Werror=format-security>")

if(NOT CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF")
    return() # MinGW, say: no RELRO, and the stack protector would need libssp
endif()

add_compile_options(-fstack-protector-strong)
if(NOT CMAKE_CXX_FLAGS MATCHES "_FORTIFY_SOURCE")
    add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
endif()

include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
add_link_options(LINKER:-z,relro LINKER:-z,now)

# The hardening test reads the flags of every object from here.
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
