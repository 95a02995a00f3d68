#!/usr/bin/env bash
# screenshot.sh BUILD_DIR OUTPUT.png: starts the Huemint built in BUILD_DIR on a new
# virtual X display, waits for its main window and saves a picture of it. Used by run.sh
# and to refresh the README's picture:
#   scripts/screenshot.sh build/default docs/screenshot.png
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/screenshot.sh"
PROGRAM=$1/app/huemint
GRAB=$1/tools/huemint-grab

start_display 800x600x24
QT_QPA_PLATFORM=xcb "$PROGRAM" &
program_pid=$!
geometry=$(window_geometry Huemint)
sleep 0.5  # the first paint
grab_window "$geometry" "$2"
