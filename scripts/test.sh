#!/usr/bin/env bash
# Builds Huemint with warnings as errors and runs every test, once in the normal build
# and once under AddressSanitizer and UndefinedBehaviorSanitizer, then fuzzes the
# conversion rules for a bounded number of inputs (fuzz/run.sh).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"

ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
cd "$HUEMINT_ROOT"
for preset in default sanitize; do
    echo "== $preset build"
    build_preset "$preset"
    ctest --preset "$preset" -j 2
done
echo "== fuzz"
"$HUEMINT_ROOT/fuzz/run.sh"
