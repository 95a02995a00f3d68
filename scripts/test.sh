#!/usr/bin/env bash
# Builds Huemint with warnings as errors and runs every test, once in the normal build
# and once under AddressSanitizer and UndefinedBehaviorSanitizer; builds it with GCC at
# -O3 and with clang, and checks that its package is the same bytes built from a clone
# and from a tarball; then builds the Windows program, its installer and tests, runs the
# tests under Wine, checks that two builds give the same bytes, and fuzzes the
# conversion rules for a bounded number of inputs.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"

ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
cd "$HUEMINT_ROOT"
for preset in default sanitize; do
    echo "== $preset build"
    build_preset "$preset"
    ctest --preset "$preset" -j 2
done
# Build only: the Release build (GCC at -O3, as distributions build) and the clang build
# must not break unseen.
for preset in release clang; do
    echo "== $preset build"
    build_preset "$preset"
done
echo "== reproducible package, from a clone and from a tarball"
bash "$HUEMINT_ROOT/tests/packaging/reproducible_deb.sh" "$HUEMINT_ROOT"
echo "== Windows: Qt for Windows (built once, then cached), Huemint.exe, zip, installer and tests"
"$HUEMINT_ROOT/scripts/windows/build.sh"
echo "== Windows: the tests and the real program under Wine"
HUEMINT_QT_WINDOWS=$("$HUEMINT_ROOT/scripts/windows/build-qt.sh" | tail -n 1)
export HUEMINT_QT_WINDOWS
ensure_packages "${WINE_PACKAGES[@]}"
ctest --preset windows
echo "== Windows: reproducible exe, zip and installer"
bash "$HUEMINT_ROOT/tests/packaging/reproducible_windows.sh" "$HUEMINT_ROOT"
echo "== fuzz"
"$HUEMINT_ROOT/fuzz/run.sh"
