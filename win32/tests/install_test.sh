#!/usr/bin/env bash
# install_test.sh: the release packages under Wine: the MSI installs, starts and uninstalls; the zip
# holds what it should; the program's version block and the DLLs it needs; the MSI of the next
# version installs over it.
# SPDX-License-Identifier: GPL-2.0-or-later
#   install_test.sh BUILD_DIR   (win32/test runs it with WINEPREFIX and a display set)
set -uo pipefail
BUILD=$1
PROBE=$BUILD/win32/tests/cinco-win32-probe.exe
EXE=$BUILD/win32/cinco-pistas.exe
[ -f "$EXE" ] || EXE=$(find "$BUILD" -name cinco-pistas.exe -not -path '*/cinco-pistas-*' | head -n 1)
VERSION=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$BUILD/CMakeCache.txt")
BASE=cinco-pistas-${VERSION%.*}-win64
MSI=$BUILD/$BASE.msi
ZIP=$BUILD/$BASE.zip
PROGRAM_DIR="$WINEPREFIX/drive_c/Program Files/Cinco Pistas"
# The common Start menu on Windows; Wine's msiexec puts it in the user's.
SHORTCUTS=("$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Cinco Pistas.lnk"
           "$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Cinco Pistas.lnk")
shortcut() { for s in "${SHORTCUTS[@]}"; do [ ! -f "$s" ] || return 0; done; return 1; }
. "$(dirname "${BASH_SOURCE[0]}")/checks.sh"
winpath() { printf 'Z:%s' "${1//\//\\}"; }

# The DLLs the program names are all Windows' own: nothing of the compiler's runtime.
only_system_dlls() {
    local dlls others
    dlls=$(x86_64-w64-mingw32-objdump -p "$EXE" | sed -n 's/^[[:space:]]*DLL Name: //p')
    others=$(grep -viE '^(kernel32|user32|gdi32|advapi32|shell32|ole32|oleaut32|comctl32|uxtheme|msvcrt|ucrtbase|windowscodecs|shcore|dwmapi|version|msimg32|imm32|shlwapi|oleacc|uiautomationcore|winmm|ntdll|bcrypt|api-ms-win-[a-z0-9-]+)\.dll$' <<<"$dlls")
    echo "  DLLs: $(tr '\n' ' ' <<<"$dlls")"
    [ -n "$dlls" ] && [ -z "$others" ] || { echo "  not Windows' own: $others"; return 1; }
}

zip_holds_release() {
    local list
    list=$(unzip -Z1 "$ZIP") || return 1
    for f in cinco-pistas.exe LICENSE CREDITS.md README.txt LICENSES/; do
        grep -qx "$BASE/$f" <<<"$list" || { echo "  $BASE/$f missing from the zip"; return 1; }
    done
    [ "$(grep -c "^$BASE/LICENSES/." <<<"$list")" -eq "$(ls "$(dirname "$0")/../../LICENSES" | wc -l)" ] ||
        { echo "  the zip lacks some of LICENSES/"; return 1; }
}

version_block() {
    local out
    out=$(wine "$PROBE" version "$(winpath "$EXE")" | tr -d '\r')
    echo "  $out"
    [ "$out" = "file 1.0.0.0 product 1.0.0.0" ]
}

installs() {
    wine msiexec /i "$(winpath "$MSI")" /qn || { echo "  msiexec /i failed ($?)"; return 1; }
    for f in cinco-pistas.exe LICENSE CREDITS.md README.txt LICENSES; do
        [ -e "$PROGRAM_DIR/$f" ] || { echo "  $PROGRAM_DIR/$f missing"; return 1; }
    done
    shortcut || { echo "  no Start-menu shortcut \"Cinco Pistas\""; return 1; }
    cmp -s "$PROGRAM_DIR/cinco-pistas.exe" "$EXE" || { echo "  the installed program is not the built one"; return 1; }
}

# The installed program shows its window "Form1", and leaves with code 0 when it is closed.
installed_starts() {
    local pid rc
    wine "C:\\Program Files\\Cinco Pistas\\cinco-pistas.exe" &
    pid=$!
    wine "$PROBE" window Form1 60 | tr -d '\r' | sed 's/^/  /'
    rc=${PIPESTATUS[0]}
    ends_cleanly "$pid" || return 1
    return "$rc"
}

uninstalls() {
    wine msiexec /x "$(winpath "$MSI")" /qn || { echo "  msiexec /x failed ($?)"; return 1; }
    [ ! -e "$PROGRAM_DIR/cinco-pistas.exe" ] || { echo "  the program is still there"; return 1; }
    [ ! -e "$PROGRAM_DIR" ] || { echo "  $PROGRAM_DIR is left behind"; return 1; }
    ! shortcut || { echo "  the Start-menu shortcut is left behind"; return 1; }
}

# The products Windows lists in Settings > Apps under the game's name, one "VERSION" a line.
products() {
    wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null | tr -d '\r' |
        awk '/^HKEY/ {name = ""; version = ""}
             $1 == "DisplayName" {sub(/^[\t ]*DisplayName[\t ]+REG_SZ[\t ]+/, ""); name = $0}
             $1 == "DisplayVersion" {version = $3}
             name == "Cinco Pistas" && version != "" {print version; name = ""}'
}

# The MSI of the next patch version, made by the same make-msi from the same staged
# folder, replaces the installed one: one product listed, of the new version, which
# starts and uninstalls as the first did.
upgrades() {
    local next=${VERSION%.*} stage=$BUILD/win32/dist/$BASE listed
    next=${next%.*}.$((${next##*.} + 1))
    NEXT_MSI=$BUILD/upgrade/cinco-pistas-$next-win64.msi
    mkdir -p "$BUILD/upgrade"
    "$(dirname "$0")/../dist/make-msi" "$next" "$stage.wxs" "$stage" "$NEXT_MSI" ||
        { echo "  make-msi $next failed"; return 1; }
    wine msiexec /i "$(winpath "$MSI")" /qn || { echo "  msiexec /i $BASE.msi failed ($?)"; return 1; }
    listed=$(products)
    [ "$listed" = "${VERSION%.*}" ] || { echo "  listed before the upgrade: '$listed'"; return 1; }
    wine msiexec /i "$(winpath "$NEXT_MSI")" /qn || { echo "  msiexec /i of $next failed ($?)"; return 1; }
    listed=$(products)
    echo "  listed after the upgrade: $(tr '\n' ' ' <<<"$listed")"
    [ "$listed" = "$next" ] || return 1
    cmp -s "$PROGRAM_DIR/cinco-pistas.exe" "$EXE" || { echo "  the program is not there after the upgrade"; return 1; }
}

upgraded_uninstalls() {
    MSI=$NEXT_MSI uninstalls || return 1
    [ -z "$(products)" ] || { echo "  still listed: $(products)"; return 1; }
}

check "the program needs no DLL outside Windows' own" only_system_dlls
check "the version block reads 1.0.0.0" version_block
check "the zip holds the program, the licences, the credits and the README" zip_holds_release
check "the MSI installs into Program Files with a Start-menu shortcut" installs
check "the installed program starts and shows Form1" installed_starts
check "the MSI uninstalls cleanly" uninstalls
check "the next version's MSI installs over it, leaving one product" upgrades
check "the upgraded program starts and shows Form1" installed_starts
check "the upgraded product uninstalls cleanly" upgraded_uninstalls
summary
