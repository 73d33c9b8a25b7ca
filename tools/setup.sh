# setup.sh: installs what the build and the tests need, then configures and builds.
# SPDX-License-Identifier: GPL-2.0-or-later
# Sourced by ./play and ./test; expects $ROOT to be the repository.

# Debian 12 packages. Everything the game and its tests use comes from here.
BUILD_PACKAGES=(cmake make g++ pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev
                libgtest-dev fonts-liberation fonts-wine)
TEST_PACKAGES=(xvfb xauth x11-utils imagemagick desktop-file-utils appstream weston
               binutils-mingw-w64-x86-64 libxml2-utils dpkg-dev file valgrind xdotool qt6-wayland binutils
               clang-format git)
# The browser edition: its build (web/serve) and its tests in Chromium (web/test).
WEB_BUILD_PACKAGES=(emscripten nodejs woff2 fonttools)
WEB_PACKAGES=("${WEB_BUILD_PACKAGES[@]}" chromium)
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

install_packages() {
    local missing=()
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if ! command -v apt-get >/dev/null 2>&1; then
        echo "error: missing packages (${missing[*]}) and no apt-get: this script expects Debian 12." >&2
        exit 1
    fi
    say "Installing ${missing[*]}"
    as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq || exit 1
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        "${missing[@]}" || { echo "error: apt-get install failed" >&2; exit 1; }
}

build_preset() {
    local preset=$1
    say "Configuring ($preset)"
    cmake --preset "$preset" -S "$ROOT" >/dev/null || { echo "error: configure failed" >&2; exit 1; }
    say "Building ($preset)"
    cmake --build --preset "$preset" -j "$(nproc)" || { echo "error: build failed" >&2; exit 1; }
}
