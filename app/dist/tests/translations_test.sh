#!/usr/bin/env bash
# translations_test.sh: the desktop entry and the metainfo carry every language of po/LINGUAS.
# SPDX-License-Identifier: GPL-2.0-or-later
# Usage: translations_test.sh DESKTOP_FILE METAINFO_FILE LANGUAGE...
set -euo pipefail
desktop=$1 metainfo=$2
shift 2
faults=0
for language in "$@"; do
    for key in Name GenericName Comment Keywords; do
        if ! grep -q "^$key\[$language\]=." "$desktop"; then
            echo "FAIL: no $key[$language] in $desktop"; faults=$((faults + 1))
        fi
    done
    # The summary and each paragraph of the description, in the language.
    for element in summary p; do
        source=$(grep -c "<$element>" "$metainfo" || true)
        translated=$(grep -c "<$element xml:lang=\"$language\">" "$metainfo" || true)
        if [ "$source" -ne "$translated" ]; then
            echo "FAIL: $translated of the $source <$element> in $metainfo are in $language"
            faults=$((faults + 1))
        fi
    done
done
# The source is Portuguese, and said to be.
grep -q '<translation type="gettext" source_locale="pt">' "$metainfo" ||
    { echo "FAIL: $metainfo declares no Portuguese source"; faults=$((faults + 1)); }
[ "$faults" -eq 0 ] && echo "PASS: the desktop entry and the metainfo in: $*"
