# common.sh: what bench/startup and bench/answer share: packages, the release build, the results file.
# SPDX-License-Identifier: GPL-2.0-or-later
# Sourced; expects $ROOT to be the repository.

BENCH_BUILD="$ROOT/build-bench"
PERFORMANCE_DOC="$ROOT/docs/performance.md"

. "$ROOT/tools/setup.sh"

# Installs what the build needs plus `extra` packages, then configures a release
# tree of its own and builds the given targets.
bench_build() {
    local -a extra=()
    while [ $# -gt 0 ] && [ "$1" != -- ]; do extra+=("$1"); shift; done
    shift
    install_packages "${BUILD_PACKAGES[@]}" "${extra[@]}"
    bench_build_tree "$ROOT" "$BENCH_BUILD" "$@"
}

# Configures the sources in `tree` as a release build in `build` and builds the
# given targets; used for this tree and for a tree of older code to compare with.
bench_build_tree() {
    local tree=$1 build=$2
    shift 2
    say "Configuring a release build in $build"
    cmake -S "$tree" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
        -DCINCO_BUILD_BENCH=ON >/dev/null || { echo "error: configure failed" >&2; exit 1; }
    say "Building $* in $build"
    cmake --build "$build" -j "$(nproc)" --target "$@" >/dev/null ||
        { echo "error: build failed" >&2; exit 1; }
}

# Reads "--before TREE" off the arguments into $BEFORE (an absolute path, or
# empty) and leaves the rest in $ARGS.
parse_before() {
    BEFORE=""
    ARGS=()
    while [ $# -gt 0 ]; do
        case $1 in
        --before)
            [ $# -ge 2 ] && [ -f "$2/CMakeLists.txt" ] ||
                { echo "error: --before needs a source tree" >&2; exit 2; }
            BEFORE=$(cd "$2" && pwd)
            shift 2
            ;;
        *) ARGS+=("$1"); shift ;;
        esac
    done
}

# Median of the numbers on standard input, one a line.
median() {
    sort -g | awk '{ v[NR] = $1 } END {
        if (NR == 0) { print "nan"; exit }
        if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# Replaces the part of docs/performance.md between the markers of `section` with
# standard input; adds the part at the end when it is not there yet.
write_results() {
    local section=$1 body
    body=$(cat)
    mkdir -p "$(dirname "$PERFORMANCE_DOC")"
    [ -f "$PERFORMANCE_DOC" ] || printf '# Performance\n' >"$PERFORMANCE_DOC"
    local begin="<!-- $section results: begin -->" end="<!-- $section results: end -->"
    if ! grep -qF -- "$begin" "$PERFORMANCE_DOC"; then
        printf '\n%s\n%s\n' "$begin" "$end" >>"$PERFORMANCE_DOC"
    fi
    BEGIN="$begin" END="$end" BODY="$body" perl -0pi -e \
        's/\Q$ENV{BEGIN}\E.*?\Q$ENV{END}\E/$ENV{BEGIN}\n$ENV{BODY}\n$ENV{END}/s' "$PERFORMANCE_DOC"
    say "Results written to ${PERFORMANCE_DOC#"$ROOT"/}"
}

# The load of the shared machine as the measuring starts (this file is sourced
# again under xvfb-run, right before it).
LOAD_AT_START=$(cut -d' ' -f1-3 /proc/loadavg)

# A line on the machine the figures come from.
machine() {
    local cpu
    cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)
    printf '%s, %s cores; Qt %s; load average as the measuring started: %s, as it ended: %s' \
        "${cpu:-unknown CPU}" "$(nproc)" \
        "$(dpkg-query -W -f='${Version}' libqt6core6 2>/dev/null || echo '?')" "$LOAD_AT_START" \
        "$(cut -d' ' -f1-3 /proc/loadavg)"
}
