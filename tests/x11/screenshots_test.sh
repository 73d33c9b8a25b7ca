#!/usr/bin/env bash
# screenshots_test.sh: the game's screens on a real X server are the committed screenshots, pixel for pixel.
# SPDX-License-Identifier: GPL-2.0-or-later
# Usage: screenshots_test.sh SOURCE_DIR BUILD_DIR WORK_DIR
# Plays tools/screenshots' winning game in Portuguese and in English and compares
# every screen it saves with the one in docs/screenshots: the Portuguese game as it
# was, the English one as committed (level3-en.png, level5-en.png).
set -euo pipefail
SRC=$1 BUILD=$2 WORK=$3
rm -rf "$WORK"
mkdir -p "$WORK/pt" "$WORK/en"
"$SRC/tools/screenshots" "$BUILD" "$WORK/pt" >/dev/null
CINCO_LANG=en "$SRC/tools/screenshots" "$BUILD" "$WORK/en" >/dev/null
faults=0
for shot in pt/level{0,1,2,3,4,5}.png en/level3-en.png en/level5-en.png; do
    committed="$SRC/docs/screenshots/${shot#*/}"
    differing=$(compare -metric AE "$committed" "$WORK/$shot" null: 2>&1 || true)
    if [ "$differing" != 0 ]; then
        echo "FAIL: $WORK/$shot differs from $committed in $differing pixels"
        faults=$((faults + 1))
    else
        echo "ok   $shot"
    fi
done
[ "$faults" -eq 0 ]
