#!/usr/bin/env bash
# deb_test.sh: builds the .deb with CPack and checks its control fields and contents.
# SPDX-License-Identifier: GPL-2.0-or-later
#   deb_test.sh <build dir> <app id> <version> <work dir>
# Leaves the package in <work dir> for the lintian test.
set -euo pipefail
build=$1 id=$2 version=$3 work=$4
rm -rf "$work"
mkdir -p "$work"

# cpack OUT [VAR=VALUE...]: packs into OUT with those variables set, and no maintainer
# but the one they give (one configured into the build is set aside).
cpack() {
    local out=$1
    shift
    env -u DEBFULLNAME -u DEBEMAIL "$@" "${CPACK:-cpack}" -G DEB -B "$out" \
        --config "$build/CPackConfig.cmake" -D CPACK_DEBIAN_PACKAGE_MAINTAINER= >"$out.log" 2>&1
}

# Without anyone to name as maintainer, no package is made, and cpack says what to set.
if cpack "$work/nobody"; then
    echo "FAIL: cpack made a package without a maintainer" >&2
    exit 1
fi
grep -q DEBEMAIL "$work/nobody.log" ||
    { cat "$work/nobody.log"; echo "FAIL: cpack does not say how to name the maintainer" >&2; exit 1; }

# This package is only looked at, so its maintainer is a test address that cannot exist.
maintainer="Cinco Pistas package test <package-test@cinco-pistas.invalid>"
if ! cpack "$work" DEBFULLNAME="Cinco Pistas package test" DEBEMAIL=package-test@cinco-pistas.invalid; then
    cat "$work.log"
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
[ "$(field Maintainer)" = "$maintainer" ] || fail "Maintainer is '$(field Maintainer)'"
echo "Depends: $(field Depends)"
depends=$(field Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//')
# The libraries come from dpkg-shlibdeps: every library the packaged program links
# is a dependency, under the name of the package this release ships it in
# (libqt6core6 on Debian 12, libqt6core6t64 on 13). The xcb platform plugin is part
# of libqt6gui6.
mkdir "$work/tree"
dpkg-deb -x "$deb" "$work/tree"
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
needed=$(objdump -p "$work/tree/usr/games/cinco-pistas" | awk '$1 == "NEEDED" {print $2}')
for lib in libc.so.6 libstdc++.so.6 libQt6Core.so.6 libQt6Gui.so.6 libQt6Widgets.so.6; do
    grep -qxF "$lib" <<<"$needed" || fail "the program does not link $lib"
done
for lib in $needed; do
    pkg=$(dpkg-query -S "*/$multiarch/$lib" 2>/dev/null | sed -n '1s/:.*//p')
    if [ -z "$pkg" ]; then
        fail "no installed package holds $lib"
    else
        grep -qxF "$pkg" <<<"$depends" || fail "Depends lacks $pkg, which holds $lib"
    fi
done
# qt6-qpa-plugins holds only plugins the game does not use (VNC, TUIO).
! grep -qxF qt6-qpa-plugins <<<"$depends" || fail "Depends names qt6-qpa-plugins"
[ "$(field Recommends)" = qt6-wayland ] || fail "Recommends is '$(field Recommends)'"

contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
doc=./usr/share/doc/cinco-pistas
for path in ./usr/games/cinco-pistas ./usr/share/applications/$id.desktop \
            ./usr/share/metainfo/$id.metainfo.xml ./usr/share/icons/hicolor/64x64/apps/$id.png \
            ./usr/share/man/man6/cinco-pistas.6.gz $doc/copyright $doc/changelog.gz; do
    grep -qxF "$path" <<<"$contents" || fail "the package lacks $path"
done
dpkg-deb -c "$deb" | awk '$2 != "root/root" {print; bad=1} END {exit bad}' ||
    fail "files not owned by root/root"

# The package's homepage is the metainfo's (both from project(HOMEPAGE_URL)).
homepage=$(sed -n 's|.*<url type="homepage">\(.*\)</url>.*|\1|p' "$work/tree/usr/share/metainfo/$id.metainfo.xml")
[ -n "$homepage" ] && [ "$(field Homepage)" = "$homepage" ] ||
    fail "Homepage is '$(field Homepage)', the metainfo's '$homepage'"
grep -qx "Exec=/usr/games/cinco-pistas" "$work/tree/usr/share/applications/$id.desktop" ||
    fail "the launcher does not start /usr/games/cinco-pistas"
# The changelog's entry is this version, signed by the maintainer.
zcat "$work/tree/$doc/changelog.gz" >"$work/changelog"
[ "$(dpkg-parsechangelog -l "$work/changelog" -S Version)" = "$version" ] ||
    fail "the changelog is for $(dpkg-parsechangelog -l "$work/changelog" -S Version)"
[ "$(dpkg-parsechangelog -l "$work/changelog" -S Maintainer)" = "$maintainer" ] ||
    fail "the changelog is signed by $(dpkg-parsechangelog -l "$work/changelog" -S Maintainer)"

exit $status
