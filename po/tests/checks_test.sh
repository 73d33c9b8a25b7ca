#!/usr/bin/env bash
# checks_test.sh: the build refuses a translation that loses or adds a line break, a placeholder or a text.
# SPDX-License-Identifier: GPL-2.0-or-later
# Usage: checks_test.sh PYTHON MSGFMT SOURCE_DIR
set -euo pipefail
PYTHON=$1 MSGFMT=$2 SRC=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# build PO: what the build runs on one translation.
build() {
    "$PYTHON" "$SRC/tools/po-table" --msgfmt "$MSGFMT" --pot "$SRC/po/cinco-pistas.pot" \
        --output "$work/catalogue.cpp" "$1"
}

# plant NAME EXPECTED PROGRAM: en.po changed by the Python PROGRAM (on `s`, the file's
# text) must fail the build with a message holding EXPECTED.
plant() {
    local name=$1 expected=$2 program=$3 po="$work/$1/en.po"
    mkdir -p "$work/$name"
    "$PYTHON" -c "import sys; s = open(sys.argv[1], encoding='utf-8').read(); $program
open(sys.argv[2], 'w', encoding='utf-8').write(s)" "$SRC/po/en.po" "$po"
    if cmp -s "$SRC/po/en.po" "$po"; then
        echo "FAIL $name: the plant changed nothing"; failures=$((failures + 1)); return
    fi
    if out=$(build "$po" 2>&1); then
        echo "FAIL $name: the build took it"; failures=$((failures + 1))
    elif [[ "$out" != *"$expected"* ]]; then
        echo "FAIL $name: refused, but without \"$expected\":"; echo "$out"
        failures=$((failures + 1))
    else
        echo "ok   $name: ${out%%$'\n'*}"
    fi
}

if ! out=$(build "$SRC/po/en.po" 2>&1); then
    echo "FAIL po/en.po itself is refused:"; echo "$out"; exit 1
fi
plant line-break-dropped "line breaks (\\r): 1 in the text, 0 in its translation" \
    's = s.replace(r"You missed\rthe ants", "You missed the ants")'
plant line-break-added "line breaks (\\r): 0 in the text, 1 in its translation" \
    's = s.replace("\"Quit\"", "\"Qu" + chr(92) + "rit\"")'
plant placeholder-dropped "msgfmt --check failed" 's = s.replace("\"Score: %s\"", "\"Score\"")'
plant placeholder-added "placeholders: [] in the text, [1] in its translation" 's = s.replace("\"Puzzle\"", "\"Puzzle %s\"")'
plant text-missing "\"Não sei\" is missing" \
    's = s.replace("msgid \"Não sei\"\nmsgstr \"Don'"'"'t know\"\n", "")'
plant text-untranslated "\"Outra\" has no translation" \
    's = s.replace("msgstr \"Another\"", "msgstr \"\"")'
plant text-fuzzy "marked fuzzy" 's = s.replace("msgid \"Outra\"", "#, fuzzy\nmsgid \"Outra\"")'
plant text-added "\"Pêssego\" is not in the template" \
    's += "\nmsgid \"Pêssego\"\nmsgstr \"Peach\"\n"'
[ "$failures" -eq 0 ]
