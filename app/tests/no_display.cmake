# no_display.cmake: a game that cannot start its window system says why in one line and exits with 1.
# SPDX-License-Identifier: GPL-2.0-or-later
# Run as: cmake -DGAME=<path to cinco-pistas> -P no_display.cmake
#
# Without a display the line says so and how to start the game; when the window system
# fails for another reason, it carries what Qt said instead.
set(no_display "^cinco-pistas: cannot open a display.*xvfb-run\\.\n$")
set(qt_said "^cinco-pistas: the window system could not start: .*\"bogus\".*\n$")

# expect_line(<what> <regex> <env args>... -- <game args>...)
function(expect_line what regex)
    list(FIND ARGN "--" split)
    list(SUBLIST ARGN 0 ${split} env_args)
    math(EXPR first "${split} + 1")
    list(LENGTH ARGN count)
    set(game_args "")
    if(first LESS count)
        list(SUBLIST ARGN ${first} -1 game_args)
    endif()
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM ${env_args}
                "${GAME}" ${game_args}
        RESULT_VARIABLE result
        OUTPUT_VARIABLE out
        ERROR_VARIABLE err
        TIMEOUT 30)
    string(REGEX MATCHALL "\n" lines "${err}")
    list(LENGTH lines line_count)
    if(NOT result STREQUAL "1" OR NOT err MATCHES "${regex}" OR NOT line_count EQUAL 1)
        message(SEND_ERROR "${what}: expected exit 1 and one line matching ${regex}; "
                           "got exit ${result} and:\n${err}")
    endif()
endfunction()

# A display number no X server on this machine has taken.
set(free 77)
while(EXISTS "/tmp/.X11-unix/X${free}" OR EXISTS "/tmp/.X${free}-lock")
    math(EXPR free "${free} + 1")
endwhile()

expect_line("no DISPLAY" "${no_display}" --unset=DISPLAY --)
expect_line("DISPLAY=:${free}" "${no_display}" DISPLAY=:${free} --)
# Qt's own options reach Qt: -display is the xcb platform's.
expect_line("-display :${free}" "${no_display}" --unset=DISPLAY -- -display :${free} -reverse -style fusion)
expect_line("-platform bogus" "${qt_said}" --unset=DISPLAY -- -platform bogus)
