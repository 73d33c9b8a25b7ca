#!/usr/bin/env bash
# icon_rc_test.sh: icon-rc.cmake takes 8-bit RGBA PNGs up to 256 px and refuses the rest.
# SPDX-License-Identifier: GPL-2.0-or-later
#   icon_rc_test.sh <icon-rc.cmake> <work dir>
set -euo pipefail
script=$1 work=$2
cmake=${CMAKE:-cmake}
rm -rf "$work"
mkdir -p "$work"

hex() { printf "$(sed 's/../\\x&/g' <<<"$1")"; }

# Each file is the start of a PNG: signature and an IHDR chunk, as far as the script reads.
# expect: the width-height word of the icon directory, or "refused".
status=0
cases=(
    # name       width    height   depth colour expect
    "rgba-64     00000040 00000040 08    06     0x4040"
    "rgba-48x32  00000030 00000020 08    06     0x2030"
    "rgba-256    00000100 00000100 08    06     0x0"
    "rgb-64      00000040 00000040 08    02     refused"
    "rgba16-64   00000040 00000040 10    06     refused"
    "palette-64  00000040 00000040 08    03     refused"
    "grey-64     00000040 00000040 08    04     refused"
    "rgba-512    00000200 00000200 08    06     refused"
)
for row in "${cases[@]}"; do
    read -r name width height depth colour expect <<<"$row"
    png=$work/$name.png
    hex "89504e470d0a1a0a0000000d49484452${width}${height}${depth}${colour}00000000000000" >"$png"
    if "$cmake" -DPNG="$png" -DOUT="$work/$name.rc" -P "$script" >"$work/$name.log" 2>&1; then
        if [ "$expect" = refused ]; then
            echo "FAIL: $name was accepted" >&2
            status=1
        elif ! grep -q "^ *$expect, 0," "$work/$name.rc" ||
             ! grep -q "^ *1, 32, $(stat -c %s "$png")L, 1" "$work/$name.rc"; then
            echo "FAIL: $name: expected size word $expect and 32 bits in:" >&2
            cat "$work/$name.rc" >&2
            status=1
        fi
    elif [ "$expect" != refused ]; then
        echo "FAIL: $name was refused:" >&2
        cat "$work/$name.log" >&2
        status=1
    fi
done

hex "474946383961400040000000000000000000000000000000000000" >"$work/gif.png"
if "$cmake" -DPNG="$work/gif.png" -DOUT="$work/gif.rc" -P "$script" >/dev/null 2>&1; then
    echo "FAIL: a GIF was accepted" >&2
    status=1
fi
exit $status
