#!/usr/bin/env bash
# language_test.sh: the language the program plays in, chosen by the Wine user's UI language and
# by --lang; a language the game does not speak refused in a message box, with exit code 2.
# SPDX-License-Identifier: GPL-2.0-or-later
#   language_test.sh BUILD_DIR   (win32/test runs it with WINEPREFIX and a display set)
#
# Wine gives a program the user's preferred UI languages from the Unix side's
# LC_MESSAGES, as the C library resolves it (LC_ALL, then LC_MESSAGES, then LANG),
# and from LC_ALL even where the C library lacks that locale; LANGUAGE and the
# prefix's registry (PreferredUILanguages, LocaleName) change nothing. A LANG the
# C library lacks is "C" there, which Wine gives as en-US. So the user's language is
# set here by LC_ALL, which holds on any machine.
set -uo pipefail
BUILD=$1
PROBE=$BUILD/win32/tests/cinco-win32-probe.exe
EXE=$BUILD/win32/cinco-pistas.exe
. "$(dirname "${BASH_SOURCE[0]}")/checks.sh"

# plays LOCALE WANT [ARGUMENT...]: the program started with the user's UI language
# LOCALE shows Sair's caption WANT ("Sair" or "Quit") and the window's other English
# or Portuguese texts, and leaves with code 0 when it is closed.
plays() {
    local locale=$1 want=$2 pid rc texts
    shift 2
    echo "  Wine's UI languages for LC_ALL=$locale: $(LC_ALL=$locale wine "$PROBE" languages | tr -d '\r')"
    LC_ALL=$locale wine "$EXE" "$@" &
    pid=$!
    texts=$(LC_ALL=$locale wine "$PROBE" texts Form1 60 | tr -d '\r')
    rc=$?
    ends_cleanly "$pid" || return 1
    [ "$rc" -eq 0 ] || { echo "  $texts"; return 1; }
    local other=Quit ok="É isso!"
    [ "$want" = Quit ] && other=Sair ok="That's it!"
    grep -qx "$want" <<<"$texts" && grep -qxF "$ok" <<<"$texts" && ! grep -qx "$other" <<<"$texts" ||
        { echo "  the window's texts: $(tr '\n' '/' <<<"$texts")"; return 1; }
}

# refuses WANT ARGUMENT...: the program shows a message box "Cinco Pistas" whose text
# has WANT, opens no game window, and leaves with exit code 2 once it is closed.
refuses() {
    local want=$1 pid rc texts
    shift
    LC_ALL=en_US.UTF-8 wine "$EXE" "$@" &
    pid=$!
    texts=$(wine "$PROBE" texts "Cinco Pistas" 60 | tr -d '\r')
    rc=$?
    echo "  the message box: $(grep -v '^shown:' <<<"$texts" | tr '\n' '/')"
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
    if kill -0 "$pid" 2>/dev/null; then
        echo "  the program is still running 20 s after its message box was closed"
        kill "$pid"
        return 1
    fi
    wait "$pid"
    local code=$?
    [ "$code" -eq 2 ] || { echo "  it left with code $code, not 2"; return 1; }
    [ "$rc" -eq 0 ] && grep -qF "$want" <<<"$texts" || return 1
}

check "the Wine user's UI language English: the game in English" plays en_US.UTF-8 Quit
check "the Wine user's UI language Portuguese: the game in Portuguese" plays pt_BR.UTF-8 Sair
check "a UI language the game does not speak (French): the game in Portuguese" plays fr_FR.UTF-8 Sair
check "--lang en over a Portuguese user: English" plays pt_BR.UTF-8 Quit --lang en
check "--lang=pt over an English user: Portuguese" plays en_US.UTF-8 Sair --lang=pt
check "--lang xx: a message box naming the languages it speaks, exit code 2" \
    refuses 'the game does not speak "xx"; it speaks pt and en.' --lang xx
check "--lang with no language: a message box, exit code 2" refuses "needs a language" --lang
summary
