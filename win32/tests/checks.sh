# checks.sh: the shell tests' runner: each check named, passed or failed, and the count at the end.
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

# The closing line, and the exit status: 0 when every check passed.
summary() {
    echo "$passed passed, $failed failed"
    [ "$failed" -eq 0 ]
}
