# command_line.cmake: --version, --help and a bad option are answered at once, with no display.
# SPDX-License-Identifier: GPL-2.0-or-later
# Run as: cmake -DGAME=<cinco-pistas> -DVERSION=<version> -DMANPAGE=<cinco-pistas.6.in> -P command_line.cmake

# run(<args>...): runs the game where no display can be opened; sets result, out and err.
macro(run)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                --unset=QT_QPA_PLATFORM "${GAME}" ${ARGN}
        RESULT_VARIABLE result
        OUTPUT_VARIABLE out
        ERROR_VARIABLE err
        TIMEOUT 30)
endmacro()

function(fail what)
    message(SEND_ERROR "${what}: exit ${result}\n--- stdout:\n${out}--- stderr:\n${err}")
endfunction()

foreach(option IN ITEMS --version -v)
    run(${option})
    if(NOT result STREQUAL "0" OR NOT out STREQUAL "cinco-pistas ${VERSION}\n" OR err)
        fail("${option}: expected exit 0 and \"cinco-pistas ${VERSION}\"")
    endif()
endforeach()

run(--help)
string(REGEX MATCHALL "[^\n]*\n" lines "${out}")
list(LENGTH lines line_count)
if(NOT result STREQUAL "0" OR NOT out MATCHES "^Usage: cinco-pistas " OR err
   OR line_count GREATER 24)
    fail("--help: expected exit 0 and usage in one screen (24 lines at most)")
endif()
foreach(line IN LISTS lines)
    string(LENGTH "${line}" length)
    if(length GREATER 81)
        fail("--help: a line wider than 80 columns: ${line}")
    endif()
endforeach()
# Every option the help shows is in the manual page too.
file(READ "${MANPAGE}" manual)
string(REPLACE "\\-" "-" manual "${manual}")
string(REGEX MATCHALL "\n +-[-a-z]+(, --[a-z]+)?" shown "${out}")
foreach(option IN LISTS shown)
    string(REGEX MATCHALL "-[-a-z]+" names "${option}")
    foreach(name IN LISTS names)
        if(NOT manual MATCHES " ${name}[ \n,]")
            fail("--help shows ${name}, which the manual page does not")
        endif()
    endforeach()
endforeach()

# A bad option: one line naming it, exit code 2, and no window (no display is needed).
foreach(bad IN ITEMS --bogus -fullscreen extra)
    run(-reverse ${bad})
    if(NOT result STREQUAL "2" OR out OR NOT err MATCHES "^cinco-pistas: [^\n]*'${bad}'[^\n]*\n$")
        fail("${bad}: expected exit 2 and one line naming it")
    endif()
endforeach()
# A language the game does not speak: the same, naming it and those it speaks.
foreach(bad IN ITEMS "--lang;xx" "--lang=xx" "--lang=" "--lang;english")
    run(${bad})
    list(GET bad -1 value)
    string(REPLACE "--lang=" "" value "${value}")
    if(NOT result STREQUAL "2" OR out
       OR NOT err MATCHES "^cinco-pistas: --lang: [^\n]*'${value}'; it speaks pt and en[^\n]*\n$")
        fail("${bad}: expected exit 2 and one line naming '${value}' and the languages spoken")
    endif()
endforeach()
