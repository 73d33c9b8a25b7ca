# checks.sh: the shell tests' runner: each check named and counted, and a program's clean end.
# SPDX-License-Identifier: GPL-2.0-or-later
# Sourced by install_test.sh and language_test.sh.
passed=0 failed=0

check() { # check NAME COMMAND...
    local name=$1
    shift
    if "$@"; then
        echo "[  OK  ] $name"
        passed=$((passed + 1))
    else
        echo "[ FAIL ] $name"
        failed=$((failed + 1))
    fi
}

# ends_cleanly PID: the program PID, whose window was just closed, leaves within
# 20 s (a couple of seconds under Wine without a window manager) with code 0.
ends_cleanly() {
    local pid=$1
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
    if kill -0 "$pid" 2>/dev/null; then
        echo "  the program is still running 20 s after its window was closed"
        kill "$pid"
        return 1
    fi
    wait "$pid" || { echo "  it left with code $?"; return 1; }
}

# The closing line, and the exit status: 0 when every check passed.
summary() {
    echo "$passed passed, $failed failed"
    [ "$failed" -eq 0 ]
}
