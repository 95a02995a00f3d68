#!/usr/bin/env bash
# screenshot_contrast_grid.sh BUILD_DIR GRID.png SIMULATED.png: starts the Huemint built in
# BUILD_DIR on a new virtual X display, opens the History window with F5 and the Contrast
# Grid from it, types a palette and saves a picture of the grid, then one of the same grid
# with protanopia simulated. Refreshes the pictures of docs/contrast.md:
#   scripts/screenshot_contrast_grid.sh build/default docs/contrast-grid.png docs/contrast-grid-protanopia.png
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/screenshot.sh"
PROGRAM=$1/app/huemint
GRAB=$1/tools/huemint-grab

start_display 1280x800x24
export HOME=$XDG_RUNTIME_DIR  # an empty history
QT_QPA_PLATFORM=xcb "$PROGRAM" &
program_pid=$!
window_geometry Huemint >/dev/null
sleep 0.5
# Without a window manager nothing gives a window the keyboard: each is given it here.
xdotool search --name '^Huemint$' windowfocus --sync key F5
window_geometry History >/dev/null
sleep 0.3
xdotool search --name '^History$' windowfocus --sync key alt+g
window_geometry "Contrast Grid" >/dev/null
sleep 0.3
xdotool search --name '^Contrast Grid$' windowfocus --sync key alt+c ctrl+a
xdotool type --delay 10 'white #767676 #1A1A1A #D32F2F #2E7D32 rgb(37 99 235 / 80%)'
xdotool key Return
sleep 0.5  # the repaint
grab_window "$(window_geometry "Contrast Grid")" "$2"
xdotool search --name '^Contrast Grid$' windowfocus --sync key alt+m Down
sleep 0.5
grab_window "$(window_geometry "Contrast Grid")" "$3"
