#!/usr/bin/env bash
# Builds Huemint with warnings as errors and runs every test, once in the normal build
# (GCC) and once under AddressSanitizer and UndefinedBehaviorSanitizer (clang); builds the
# program with GCC at -O3, and checks that that build's package is the same bytes as one
# built from a tarball; fuzzes the conversion rules for a bounded number of inputs; then
# builds the Windows program, its installer and tests, runs the tests under Wine, and
# checks that a second build, from a clone, gives the same bytes.
#
# Each suite runs beside the build steps that follow it, since a suite leaves cores idle
# while it waits on its displays. Qt for Windows is built once per machine (about 25
# minutes on 2 cores) and cached; where it is not cached yet, it builds in the background,
# at a lower priority, from the start.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
cd "$HUEMINT_ROOT"

started=$SECONDS
step_started=$SECONDS
# step NAME: ends the step before, printing its time, and starts the next (none where
# NAME is empty).
step() {
    [ -z "${step_name:-}" ] || echo "== $step_name: $((SECONDS - step_started)) s"
    step_name=$1
    step_started=$SECONDS
    [ -z "$step_name" ] || echo "== $step_name"
}

# A suite mostly waits on its displays and sessions, so it runs beside the build steps
# that follow it: beside NAME COMMAND... starts it, in a process group of its own, with
# its output kept in build/NAME.log (hyphens for blanks); joined NAME waits for it,
# shows that output and fails the command where the suite failed. Whatever ends this
# script ends them too.
declare -A beside_pid beside_started
beside() {
    local name=$1
    shift
    echo "== $name: beside the steps that follow (log: build/${name// /-}.log)"
    beside_started[$name]=$SECONDS
    setsid "$@" >"build/${name// /-}.log" 2>&1 &
    beside_pid[$name]=$!
}
joined() {
    local name=$1 status=0
    wait "${beside_pid[$name]}" || status=$?
    unset "beside_pid[$name]"
    echo "== $name"
    cat "build/${name// /-}.log"
    echo "== $name: $((SECONDS - beside_started[$name])) s"
    return "$status"
}

step "packages"
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}" "${WINE_PACKAGES[@]}"
mkdir -p build
qt_log=build/qt-windows.log
# A process group of its own, so that whatever ends this script early ends the whole Qt
# build too; its cache stays consistent (build-qt.sh marks a prefix complete at its end).
setsid nice -n 10 "$HUEMINT_ROOT/scripts/windows/build-qt.sh" >"$qt_log" 2>&1 &
qt_build=$!
end_background() {
    local pid
    for pid in "$qt_build" "${beside_pid[@]}"; do
        kill -- "-$pid" 2>/dev/null || true
    done
}
trap end_background EXIT

# The compiler's results are kept beside Qt for Windows, outside the clone, so that a later
# run compiles again only what changed: for the builds the presets configure here the
# first time, not Qt's, which is cached whole (tests/packaging's checks of reproducible
# builds compile without it too).
export CCACHE_DIR=${HUEMINT_CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/huemint/ccache}
export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache
# The shared precompiled Qt header (cmake/qt_headers.cmake) is cached too, and so the
# files compiled with it: ccache needs to be told that this is safe.
export CCACHE_SLOPPINESS=pch_defines,time_macros

step "default build"
build_preset default
beside "default tests" ctest --preset default -j 2
step "sanitize build"
build_preset sanitize
step ""
joined "default tests"
beside "sanitize tests" ctest --preset sanitize -j 2
# Build only: the Release build (GCC at -O3, as distributions build it, without the tests
# the two builds above compile) must not break unseen.
step "release build"
build_preset release
step "reproducible package: the Release build's, and a tarball's"
bash "$HUEMINT_ROOT/tests/packaging/reproducible_deb.sh" "$HUEMINT_ROOT" "$HUEMINT_ROOT/build/release"
step "fuzz"
fuzz_status=0
"$HUEMINT_ROOT/fuzz/run.sh" | tee build/fuzz-summary.txt || fuzz_status=$?
step ""
joined "sanitize tests"

step "Windows: waiting for Qt for Windows (log: $qt_log)"
if ! wait "$qt_build"; then
    tail -n 40 "$qt_log" >&2
    echo "Qt for Windows did not build; its log: $qt_log" >&2
    exit 1
fi
HUEMINT_QT_WINDOWS=$(tail -n 1 "$qt_log")
export HUEMINT_QT_WINDOWS
step "Windows: Huemint.exe, zip, installer and tests"
"$HUEMINT_ROOT/scripts/windows/build.sh"
# The tests and the real program under Wine.
beside "Windows tests" ctest --preset windows
step "Windows: reproducible exe, zip and installer"
bash "$HUEMINT_ROOT/tests/packaging/reproducible_windows.sh" "$HUEMINT_ROOT" "$HUEMINT_ROOT/build/windows"
step ""
joined "Windows tests"
echo "== the whole test command: $((SECONDS - started)) s"
# The fuzzers' summary closes the run, as the last line a reader (or CI) sees.
tail -n 1 build/fuzz-summary.txt
exit "$fuzz_status"
