#!/usr/bin/env bash
# screenshot_contrast.sh BUILD_DIR OUTPUT.png: starts the Huemint built in BUILD_DIR on a
# new virtual X display, opens Check Contrast with F6, types a text colour that fails AA
# on white and saves a picture of the window. Refreshes the picture of docs/contrast.md:
#   scripts/screenshot_contrast.sh build/default docs/contrast.png
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/screenshot.sh"
PROGRAM=$1/app/huemint
GRAB=$1/tools/huemint-grab

start_display 1024x768x24
export HOME=$XDG_RUNTIME_DIR  # no remembered background: white
QT_QPA_PLATFORM=xcb "$PROGRAM" &
program_pid=$!
window_geometry Huemint >/dev/null
sleep 0.5
# Without a window manager nothing gives a window the keyboard: each is given it here.
xdotool search --name '^Huemint$' windowfocus --sync key F6
geometry=$(window_geometry "Check Contrast")
sleep 0.3
xdotool search --name '^Check Contrast$' windowfocus --sync key ctrl+a
xdotool type --delay 20 '#4A90E2'
xdotool key Return
sleep 0.5  # the repaint
grab_window "$geometry" "$2"
