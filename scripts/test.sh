#!/usr/bin/env bash
# Builds Huemint with warnings as errors and runs every test, once in the normal build
# (GCC) and once under AddressSanitizer and UndefinedBehaviorSanitizer (clang); then builds
# the Windows program, its installer and tests, runs the tests under Wine, and checks that
# a second build, from a clone, gives the same bytes. Beside the Windows steps it builds
# the program with GCC at -O3, checks that that build's package is the same bytes as one
# built from a tarball, and fuzzes the conversion rules for a bounded number of inputs.
# First of all it checks that the documents' links resolve.
#
# Qt for Windows is built once per machine and cached. Where it is not cached yet, it is
# built from the start, beside the rest, at the scheduler's idle priority: it takes only
# the time the other steps leave, as while apt installs the packages, which keep one core
# busy, and the suites wait on their compositors and displays. The Windows steps wait for
# it.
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

step "packages, and Qt for Windows beside them"
mkdir -p build
ensure_packages "${WINDOWS_PACKAGES[@]}"
"$HUEMINT_ROOT/scripts/windows/build-qt.sh" --fetch >/dev/null
set -m  # the build gets a process group of its own, which the trap below can end
chrt --idle 0 "$HUEMINT_ROOT/scripts/windows/build-qt.sh" >build/qt-windows-prefix </dev/null &
qt_build=$!
set +m
trap 'kill -- "-$qt_build" 2>/dev/null || true' EXIT
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${WINE_PACKAGES[@]}"
# culori at the version its lockfile pins, for making the colour reference again; the
# tests read the table it made, never culori itself.
[ -d "$HUEMINT_ROOT/tests/color/reference/node_modules/culori" ] ||
    npm ci --prefix "$HUEMINT_ROOT/tests/color/reference" --no-audit --no-fund
step "documents' links"
python3 "$HUEMINT_ROOT/tests/scripts/doc_links.py" "$HUEMINT_ROOT"

# The compiler's results are kept beside Qt for Windows, outside the clone, so that a later
# run compiles again only what changed: for the builds the presets configure here the
# first time, not Qt's, which is cached whole (tests/packaging's checks of reproducible
# builds compile without it too).
export CCACHE_DIR=${HUEMINT_CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/huemint/ccache}
export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache
# The shared precompiled Qt header (cmake/qt_headers.cmake) is cached too, and so the
# files compiled with it: ccache needs to be told that this is safe.
export CCACHE_SLOPPINESS=pch_defines,time_macros
# Paths below the clone are hashed relative to it, so that a clone in another folder (as
# CI makes) finds the same results; the objects name no folder (-ffile-prefix-map).
export CCACHE_BASEDIR=$HUEMINT_ROOT

# Each suite runs after its build, not beside the next one: beside a build, a
# compositor's session fell behind its test's waits.
for preset in default sanitize; do
    step "$preset build and tests"
    build_preset "$preset"
    ctest --preset "$preset" -j 2
done
# The Release build (GCC at -O3, as distributions build it, without the tests the two
# builds above compile; build only, so that it cannot break unseen), its package check and
# fuzzing need nothing of Windows. They run beside the Windows steps, at the scheduler's
# idle priority: where Qt for Windows is not cached, its build gets the whole machine
# sooner, and they take the time the Wine suites leave. Their output, with each one's
# time, follows the Windows steps'.
release_steps() {
    chrt --idle -p 0 "$BASHPID" >/dev/null
    step_name=""
    step "release build"
    build_preset release
    step "reproducible package: the Release build's, and a tarball's"
    bash "$HUEMINT_ROOT/tests/packaging/reproducible_deb.sh" "$HUEMINT_ROOT" "$HUEMINT_ROOT/build/release"
    step "fuzz"
    local status=0
    "$HUEMINT_ROOT/fuzz/run.sh" >build/fuzz-summary.txt || status=$?
    cat build/fuzz-summary.txt
    step ""
    return "$status"
}

step "Qt for Windows: what is left of its build (none once cached)"
wait "$qt_build"
HUEMINT_QT_WINDOWS=$(tail -n 1 build/qt-windows-prefix)
export HUEMINT_QT_WINDOWS
set -m
release_steps >build/release-steps.log 2>&1 </dev/null &
release=$!
set +m
trap 'kill -- "-$release" 2>/dev/null || true' EXIT
step "Windows: Huemint.exe, zip, installer and tests"
"$HUEMINT_ROOT/scripts/windows/build.sh"
step "Windows: the tests and the real program under Wine"
ctest --preset windows
step "Windows: reproducible exe, zip and installer"
bash "$HUEMINT_ROOT/tests/packaging/reproducible_windows.sh" "$HUEMINT_ROOT" "$HUEMINT_ROOT/build/windows"
step "the Release build, its package and fuzzing: what is left of them"
release_status=0
wait "$release" || release_status=$?
trap - EXIT
cat build/release-steps.log
step ""
echo "== the whole test command: $((SECONDS - started)) s"
# The fuzzers' summary closes the run, as the last line a reader (or CI) sees.
[ ! -s build/fuzz-summary.txt ] || tail -n 1 build/fuzz-summary.txt
exit "$release_status"
