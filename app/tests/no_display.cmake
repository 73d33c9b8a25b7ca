# no_display.cmake: started where no display can be opened, the game says so in one line and exits with 1.
# SPDX-License-Identifier: GPL-2.0-or-later
# Run as: cmake -DGAME=<path to cinco-pistas> -P no_display.cmake
foreach(display IN ITEMS "" ":77")
    if(display STREQUAL "")
        set(env_args --unset=DISPLAY)
    else()
        set(env_args DISPLAY=${display})
    endif()
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM ${env_args}
                "${GAME}"
        RESULT_VARIABLE result
        OUTPUT_VARIABLE out
        ERROR_VARIABLE err
        TIMEOUT 30)
    if(NOT result STREQUAL "1")
        message(FATAL_ERROR "DISPLAY='${display}': exit ${result}, expected 1\n${err}")
    endif()
    string(REGEX MATCHALL "\n" lines "${err}")
    list(LENGTH lines line_count)
    if(NOT err MATCHES "^cinco-pistas: cannot open a display.*xvfb-run\\.\n$" OR NOT line_count EQUAL 1)
        message(FATAL_ERROR "DISPLAY='${display}': expected one clear line, got:\n${err}")
    endif()
endforeach()
message(STATUS "no display: one line and exit code 1")
