#!/bin/bash
# Makes culori_reads.txt again: Huemint's texts for the sample of tst_css_reference, read
# by culori at the version package-lock.json pins. Run after a form's texts change, from
# a build of the default preset (or name another build folder), then commit the table.
#   bash tests/color/reference/make_reference.sh [BUILD_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../../../build/default}
[ -d "$here/node_modules/culori" ] || npm ci --prefix "$here" --no-audit --no-fund
"$build/tests/color/tst_css_reference" --write-texts | node "$here/make_reference.mjs" >"$here/culori_reads.txt"
echo "made $here/culori_reads.txt"
