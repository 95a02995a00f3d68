#!/usr/bin/env bash
# screenshot_scale.sh BUILD_DIR OUTPUT.png: starts the Huemint built in BUILD_DIR on a new
# virtual X display, converts #EC4899 (To HEX), opens the Palettes window (F7) and from it
# the Scale window (Alt+S), and saves a picture of the Scale window. Refreshes the picture
# of the README:
#   scripts/screenshot_scale.sh build/default docs/scale.png
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/screenshot.sh"
PROGRAM=$1/app/huemint
GRAB=$1/tools/huemint-grab

start_display 1024x768x24
export HOME=$XDG_RUNTIME_DIR XDG_DATA_HOME=$XDG_RUNTIME_DIR/data
QT_QPA_PLATFORM=xcb "$PROGRAM" &
program_pid=$!
window_geometry Huemint >/dev/null
sleep 0.5
# Without a window manager nothing gives a window the keyboard: each is given it here.
xdotool search --name '^Huemint$' windowfocus --sync type --delay 20 $'236\t72\t153\t '
xdotool key F7
window_geometry Palettes >/dev/null
xdotool search --name '^Palettes$' windowfocus --sync key alt+s
geometry=$(window_geometry Scale)
xdotool search --name '^Scale$' windowfocus --sync
sleep 0.5  # the repaint
grab_window "$geometry" "$2"
