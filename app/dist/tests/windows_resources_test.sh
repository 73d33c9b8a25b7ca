#!/usr/bin/env bash
# windows_resources_test.sh: builds the Windows resources with windres and checks them.
# SPDX-License-Identifier: GPL-2.0-or-later
#   windows_resources_test.sh <source dir> <configured .rc> <version> <icon png> <work dir>
#
# Configures app/windows as a Windows build would (a small project cross-compiling only
# the .rc with windres), then decompiles the resulting object. Icon and manifest must
# come out exactly as rc makes them from a one-image .ico and the manifest file; the
# version block is compared line by line.
set -euo pipefail
src=$1 configured_rc=$2 version=$3 png=$4 work=$5
cmake=${CMAKE:-cmake}
windres=x86_64-w64-mingw32-windres
rm -rf "$work"
mkdir -p "$work/project"

cat >"$work/toolchain.cmake" <<TOOLCHAIN
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_RC_COMPILER $windres)
set(CMAKE_RC_FLAGS_INIT "--preprocessor=cpp --preprocessor-arg=-xc --preprocessor-arg=-DRC_INVOKED")
TOOLCHAIN
cat >"$work/project/CMakeLists.txt" <<PROJECT
cmake_minimum_required(VERSION 3.25)
project(CincoPistas VERSION $version LANGUAGES NONE)
enable_language(RC)
add_library(cinco-pistas OBJECT)
set(CINCO_ICON_PNG "$png")
add_subdirectory("$src/app/windows" windows)
PROJECT
if ! { "$cmake" -S "$work/project" -B "$work/build" --toolchain "$work/toolchain.cmake" &&
       "$cmake" --build "$work/build"; } >"$work/build.log" 2>&1; then
    cat "$work/build.log"
    echo "FAIL: the resources do not build" >&2
    exit 1
fi

status=0
fail() { echo "FAIL: $*" >&2; status=1; }

cmp "$configured_rc" "$work/build/windows/cinco-pistas.rc" ||
    fail "the .rc configured here differs from the build's $configured_rc"

object=$(find "$work/build" -path '*cinco-pistas.dir*' -name 'cinco-pistas.rc.*' -type f)
"$windres" -J coff -O rc -i "$object" >"$work/resources.rc"

# The reference: a .ico holding the PNG as its one 64 x 64, 32-bit image, and the manifest.
size=$(stat -c %s "$png")
{
    printf '\0\0\1\0\1\0'                   # reserved, type icon, one image
    printf '\100\100\0\0\1\0\40\0'          # 64 x 64, no palette, 1 plane, 32 bits
    printf "$(printf '\\%03o' $((size & 255)) $((size >> 8 & 255)) $((size >> 16 & 255)) $((size >> 24)))"
    printf '\26\0\0\0'                      # the image follows the 22-byte header
    cat "$png"
} >"$work/reference.ico"
printf 'MAINICON ICON "%s"\n1 24 "%s"\n' "$work/reference.ico" \
    "$src/app/windows/cinco-pistas.manifest" >"$work/reference.rc"
"$windres" --preprocessor=cpp --preprocessor-arg=-xc -O coff \
    -i "$work/reference.rc" -o "$work/reference.o"
"$windres" -J coff -O rc -i "$work/reference.o" >"$work/reference-resources.rc"

# Everything but the version block must match the reference, with nothing extra.
awk '/^\/\* Type: version/ {skip = 1} !skip {print} skip && /^END$/ {skip = 0}' \
    "$work/resources.rc" | cat -s >"$work/without-version.rc"
cat -s "$work/reference-resources.rc" >"$work/reference-squeezed.rc"
diff -u "$work/reference-squeezed.rc" "$work/without-version.rc" ||
    fail "icon or manifest differ from the reference (- reference, + built)"

commas=${version//./, }
awk '/^1 VERSIONINFO$/ {on = 1} on {print} on && /^END$/ {exit}' "$work/resources.rc" \
    >"$work/version-block.rc"
diff -u - "$work/version-block.rc" <<VERSION || fail "version block (- expected, + built)"
1 VERSIONINFO
 FILEVERSION $commas
 PRODUCTVERSION $commas
 FILEFLAGSMASK 0x3f
 FILEOS 0x40004
 FILETYPE 0x1
BEGIN
  BLOCK "StringFileInfo"
  BEGIN
    BLOCK "040904E4"
    BEGIN
      VALUE "FileVersion", "$version"
      VALUE "ProductVersion", "$version"
    END
  END
  BLOCK "VarFileInfo"
  BEGIN
    VALUE "Translation", 0x409, 1252
  END
END
VERSION

# The manifest itself: well-formed, common controls 6 for any platform, no elevation.
manifest=$src/app/windows/cinco-pistas.manifest
xmllint --noout "$manifest" || fail "the manifest is not well-formed XML"
count() { xmllint --xpath "count($1)" "$manifest"; }
v1="namespace-uri() = 'urn:schemas-microsoft-com:asm.v1'"
v3="namespace-uri() = 'urn:schemas-microsoft-com:asm.v3'"
checks=(
    "/*[local-name() = 'assembly' and $v1 and @manifestVersion = '1.0']"
    "/*/*[local-name() = 'dependency' and $v1]/*[local-name() = 'dependentAssembly' and $v1]
        /*[local-name() = 'assemblyIdentity' and $v1 and @type = 'win32'
           and @name = 'Microsoft.Windows.Common-Controls' and @version = '6.0.0.0'
           and @processorArchitecture = '*' and @publicKeyToken = '6595b64144ccf1df'
           and @language = '*']"
    "/*/*[local-name() = 'trustInfo' and $v3]/*[local-name() = 'security' and $v3]
        /*[local-name() = 'requestedPrivileges' and $v3]
        /*[local-name() = 'requestedExecutionLevel' and $v3
           and @level = 'asInvoker' and @uiAccess = 'false']"
)
for xpath in "${checks[@]}"; do
    [ "$(count "$xpath")" = 1 ] || fail "the manifest lacks $xpath"
done

exit $status
