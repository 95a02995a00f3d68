#!/usr/bin/env bash
# Builds the whole Windows side: Qt for Windows (once, then from its cache; see
# build-qt.sh), Huemint.exe, the portable zip and the NSIS installer, into build/windows.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../lib/common.sh"

ensure_packages "${WINDOWS_PACKAGES[@]}"
HUEMINT_QT_WINDOWS=$("$HUEMINT_ROOT/scripts/windows/build-qt.sh" | tail -n 1)
export HUEMINT_QT_WINDOWS
echo "Qt for Windows: $HUEMINT_QT_WINDOWS"
build_preset windows
ls -l "$HUEMINT_ROOT"/build/windows/Huemint*.{exe,zip}
