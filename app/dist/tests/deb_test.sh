#!/usr/bin/env bash
# deb_test.sh: builds the .deb with CPack and checks its control fields and contents.
# SPDX-License-Identifier: GPL-2.0-or-later
#   deb_test.sh <build dir> <app id> <version> <work dir>
set -euo pipefail
build=$1 id=$2 version=$3 work=$4
rm -rf "$work"
mkdir -p "$work"

if ! "${CPACK:-cpack}" -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    echo "FAIL: cpack -G DEB failed" >&2
    exit 1
fi
deb=$work/cinco-pistas_${version}_$(dpkg --print-architecture).deb
if [ ! -f "$deb" ]; then
    echo "FAIL: no $deb; cpack made: $(cd "$work" && ls ./*.deb 2>/dev/null)" >&2
    exit 1
fi

status=0
fail() { echo "FAIL: $*" >&2; status=1; }

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = cinco-pistas ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not $version"
[ "$(field Section)" = games ] || fail "Section is '$(field Section)'"
echo "Depends: $(field Depends)"
depends=$(field Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//')
# The libraries come from dpkg-shlibdeps; the platform plugins are loaded at run time.
for pkg in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins; do
    grep -qxF "$pkg" <<<"$depends" || fail "Depends lacks $pkg"
done

contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for path in ./usr/bin/cinco-pistas ./usr/share/applications/$id.desktop \
            ./usr/share/metainfo/$id.metainfo.xml ./usr/share/icons/hicolor/64x64/apps/$id.png; do
    grep -qxF "$path" <<<"$contents" || fail "the package lacks $path"
done
dpkg-deb -c "$deb" | awk '$2 != "root/root" {print; bad=1} END {exit bad}' ||
    fail "files not owned by root/root"

exit $status
