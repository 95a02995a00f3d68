#!/usr/bin/env bash
# Builds Huemint and starts it. Without a display it runs on a virtual X display,
# saves a screenshot of the main window into the build folder and exits.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"

ensure_packages "${BUILD_PACKAGES[@]}"
build_preset default --target huemint huemint-grab
program="$HUEMINT_ROOT/build/default/app/huemint"

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "$program"
fi

ensure_packages "${HEADLESS_PACKAGES[@]}"
screenshot="$HUEMINT_ROOT/build/default/huemint-screenshot.png"
"$HUEMINT_ROOT/scripts/screenshot.sh" "$HUEMINT_ROOT/build/default" "$screenshot"
echo "No display here: Huemint ran on a virtual X display. Its main window: $screenshot"
