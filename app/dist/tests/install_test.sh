#!/usr/bin/env bash
# install_test.sh: installs the build into a scratch root and checks what lands where.
# SPDX-License-Identifier: GPL-2.0-or-later
#   install_test.sh <build dir> <app id> <work dir>
set -euo pipefail
build=$1 id=$2 work=$3
root=$work/root
rm -rf "$work"
mkdir -p "$work"

if ! DESTDIR=$root "${CMAKE:-cmake}" --install "$build" --prefix /usr >"$work/install.log" 2>&1; then
    cat "$work/install.log"
    echo "FAIL: cmake --install failed" >&2
    exit 1
fi

status=0
fail() { echo "FAIL: $*" >&2; status=1; }

bin=usr/bin/cinco-pistas
desktop=usr/share/applications/$id.desktop
metainfo=usr/share/metainfo/$id.metainfo.xml
icon=usr/share/icons/hicolor/64x64/apps/$id.png

# Exactly these files: anything else would end up in the package too.
if ! diff -u <(printf '%s\n' "$bin" "$desktop" "$metainfo" "$icon" | sort) \
             <(cd "$root" && find . ! -type d | sed 's|^\./||' | sort); then
    fail "installed files differ from the expected set (- expected, + installed)"
fi

[ -x "$root/$bin" ] && file -b "$root/$bin" | grep -q '^ELF' ||
    fail "$bin is not an executable ELF file"
if readelf -d "$root/$bin" 2>/dev/null | grep -E '\((RPATH|RUNPATH)\)' | grep -qF "$build"; then
    fail "$bin still points into the build tree: $(readelf -d "$root/$bin" | grep -E 'R(UN)?PATH')"
fi
file -b "$root/$icon" | grep -q '^PNG image data, 64 x 64, 8-bit/color RGBA' ||
    fail "$icon is not a 64 x 64 RGBA PNG: $(file -b "$root/$icon")"
grep -qx "Icon=$id" "$root/$desktop" || fail "$desktop does not name the icon $id"

# The installed tree as a software centre sees it: metainfo, launcher and icon together.
appstreamcli validate-tree --no-net --strict "$root" || fail "appstreamcli validate-tree"

exit $status
