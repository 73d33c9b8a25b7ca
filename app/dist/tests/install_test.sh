#!/usr/bin/env bash
# install_test.sh: installs the build into scratch roots and checks what lands where.
# SPDX-License-Identifier: GPL-2.0-or-later
#   install_test.sh <build dir> <app id> <work dir>
set -euo pipefail
build=$1 id=$2 work=$3
rm -rf "$work"
mkdir -p "$work"

status=0
fail() { echo "FAIL: $*" >&2; status=1; }

# install PREFIX: installs into $work/root<PREFIX>, the prefix as the installed files see it.
install() {
    local prefix=$1 root=$work/root${1//\//-}
    if ! DESTDIR=$root "${CMAKE:-cmake}" --install "$build" --prefix "$prefix" \
            >"$root.log" 2>&1; then
        cat "$root.log"
        echo "FAIL: cmake --install --prefix $prefix failed" >&2
        exit 1
    fi
    echo "$root"
}

# The launcher starts the game where it was installed, for any prefix.
for prefix in /usr /opt/cinco-pistas; do
    root=$(install "$prefix")
    grep -qx "Exec=$prefix/games/cinco-pistas" "$root$prefix/share/applications/$id.desktop" ||
        fail "the launcher installed under $prefix says $(grep '^Exec=' "$root$prefix/share/applications/$id.desktop")"
done

root=$work/root-usr
bin=usr/games/cinco-pistas
desktop=usr/share/applications/$id.desktop
metainfo=usr/share/metainfo/$id.metainfo.xml
icon=usr/share/icons/hicolor/64x64/apps/$id.png
manual=usr/share/man/man6/cinco-pistas.6.gz
copyright=usr/share/doc/cinco-pistas/copyright

# Exactly these files: anything else would end up in the package too.
printf '%s\n' "$bin" "$desktop" "$metainfo" "$icon" "$manual" "$copyright" | sort >"$work/expected-files"
(cd "$root" && find . ! -type d | sed 's|^\./||' | sort) >"$work/installed-files"
if ! diff -u "$work/expected-files" "$work/installed-files"; then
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

# The manual page as man shows it: no complaint from groff, and the name line apropos reads.
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$root/$manual" 2>&1 >"$work/manual.txt") ||
    fail "man -l $manual failed"
[ -z "$warnings" ] || fail "man -l $manual warns: $warnings"
grep -q '^ *cinco-pistas - five deduction puzzles' "$work/manual.txt" ||
    fail "the manual page has no NAME line: $(head -5 "$work/manual.txt")"
lexgrog "$root/$manual" >/dev/null || fail "lexgrog finds no whatis entry in $manual"

# The installed tree as a software centre sees it: metainfo, launcher and icon together.
bash "$(dirname "${BASH_SOURCE[0]}")/appstream_validate.sh" validate-tree "$root" ||
    fail "appstreamcli validate-tree"

exit $status
