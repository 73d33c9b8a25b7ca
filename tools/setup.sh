# setup.sh: installs what the build and the tests need, then configures and builds.
# SPDX-License-Identifier: GPL-2.0-or-later
# Sourced by ./play and ./test; expects $ROOT to be the repository.

# The Debian releases these scripts install packages on; the README's "Debian
# releases" table says what differs between them. Every package below has the same
# name on each.
SUPPORTED_RELEASES=(12 13)
SUPPORTED_NAMES="Debian 12 (bookworm) and Debian 13 (trixie)"

# BUILD_PACKAGES build and run the game, and are all ./play installs (gettext and
# python3: the translations are checked and compiled in); TEST_PACKAGES are what
# the tests use besides (./test installs both).
BUILD_PACKAGES=(cmake make g++ pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev fonttools
                gettext python3)
TEST_PACKAGES=(libgtest-dev xvfb xauth x11-utils imagemagick desktop-file-utils appstream weston
               binutils-mingw-w64-x86-64 libxml2-utils dpkg-dev file valgrind xdotool qt6-wayland binutils
               clang-format git lintian man-db
               python3-pyatspi python3-gi at-spi2-core dbus-daemon)
# The browser edition: its build (web/serve) and its tests in Chromium (web/test).
# git: the source archive the site carries is made from the checkout.
WEB_BUILD_PACKAGES=(emscripten nodejs woff2 fonttools git gettext python3)
WEB_PACKAGES=("${WEB_BUILD_PACKAGES[@]}" chromium firefox-esr webkit2gtk-driver xvfb)
# The Windows edition: its cross build with mingw-w64, the zip and the MSI
# (./play --windows), and its tests under Wine on a virtual X server (win32/test).
# make-msi writes the MSI's summary information with Debian's Python and libmsi.
WINDOWS_BUILD_PACKAGES=(cmake make gettext python3 g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64
                        msitools wixl zip python3-gi gir1.2-libmsi-1.0)
WINDOWS_PACKAGES=("${WINDOWS_BUILD_PACKAGES[@]}" wine wine64 xvfb xauth unzip)
# tools/release: the .deb (dpkg-shlibdeps, file) and the checks of what it made (unzip),
# and what its test uses besides:
# diffoscope explains a difference between two releases (wabt lets it read .wasm),
# gpg signs the checksums.
RELEASE_PACKAGES=(dpkg-dev file binutils unzip)
RELEASE_TEST_PACKAGES=("${RELEASE_PACKAGES[@]}" diffoscope-minimal wabt gpg gpg-agent)
# Debian's npm, unless a Node that brings its own is installed (NodeSource's
# nodejs conflicts with Debian's npm).
command -v npm >/dev/null 2>&1 || WEB_PACKAGES+=(npm)

say() { printf '\033[1m==> %s\033[0m\n' "$*"; }

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null 2>&1; then
        sudo "$@"
    else
        echo "error: installing packages needs root, and sudo is not available." >&2
        echo "       Install them as root: apt-get install $*" >&2
        exit 1
    fi
}

# debian_release: the Debian release this machine runs (12, 13), or nothing when it is
# another system or a release without a number (testing, unstable).
debian_release() {
    (. /etc/os-release 2>/dev/null && [ "${ID:-}" = debian ] && echo "${VERSION_ID:-}")
}

os_name() {
    (. /etc/os-release 2>/dev/null && echo "${PRETTY_NAME:-$ID}") || uname -s
}

install_packages() {
    local missing=()
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local release
    release=$(debian_release)
    if ! command -v apt-get >/dev/null 2>&1 || [[ " ${SUPPORTED_RELEASES[*]} " != *" $release "* ]]; then
        echo "error: these packages are missing: ${missing[*]}" >&2
        echo "       This script installs them on $SUPPORTED_NAMES only, and this machine is" \
             "$(os_name). Install them yourself (or their equivalents), then run it again." >&2
        exit 1
    fi
    say "Installing ${missing[*]} (a few minutes on a fresh machine)"
    # apt's own output goes to a log, shown only when something goes wrong.
    local log
    log=$(mktemp)
    if ! { as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq &&
           as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
               --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
        tail -n 20 "$log" >&2
        echo "error: apt-get could not install ${missing[*]} (its whole output: $log)" >&2
        exit 1
    fi
    rm -f "$log"
}

# usable_dir DIR: DIR can be made, or it and everything in it can be written by us.
usable_dir() {
    if [ -e "$1" ]; then
        [ -d "$1" ] && [ -z "$(find "$1" \( ! -writable -o ! -readable \) -print -quit 2>&1)" ]
    else
        mkdir -p "$1" 2>/dev/null
    fi
}

# configured_elsewhere DIR: DIR holds a CMake cache made from another source tree or
# with another generator, which CMake would refuse to reuse.
configured_elsewhere() {
    local cache=$1/CMakeCache.txt home generator
    [ -f "$cache" ] || return 1
    home=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$cache")
    generator=$(sed -n 's/^CMAKE_GENERATOR:INTERNAL=//p' "$cache")
    [ "$(realpath -m "$home")" != "$(realpath "$ROOT")" ] || [ "$generator" != "Unix Makefiles" ]
}

# build_preset PRESET [DIR]: configures PRESET into DIR (by default its own folder,
# as CMakePresets.json names it: build for "default", build-<name> for the others)
# and builds it.
build_preset() {
    local preset=$1 dir=${2:-} fresh=()
    [ -n "$dir" ] || { [ "$preset" = default ] && dir=$ROOT/build || dir=$ROOT/build-$preset; }
    if ! usable_dir "$dir"; then
        echo "error: $dir is not ours to write (made by another user?): remove it" \
             "(sudo rm -rf '$dir') or run this as its owner." >&2
        exit 1
    fi
    if configured_elsewhere "$dir"; then
        say "Configuring $dir afresh: it was set up for another source tree or generator"
        fresh=(--fresh)
    fi
    say "Configuring ($preset)"
    cmake --preset "$preset" -S "$ROOT" -B "$dir" "${fresh[@]}" >/dev/null ||
        { echo "error: configure failed" >&2; exit 1; }
    say "Building ($preset)"
    cmake --build "$dir" -j "$(nproc)" || { echo "error: build failed" >&2; exit 1; }
}
