#!/usr/bin/env bash
# screenshot_contrast_simulation.sh BUILD_DIR OUTPUT.png: starts the Huemint built in
# BUILD_DIR on a new virtual X display, opens Check Contrast with F6, types red text on
# a black background at 90% over white, chooses protanopia in Simulate and saves a
# picture of the window. Refreshes the picture of docs/contrast.md:
#   scripts/screenshot_contrast_simulation.sh build/default docs/contrast-protanopia.png
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/screenshot.sh"
PROGRAM=$1/app/huemint
GRAB=$1/tools/huemint-grab

start_display 1024x900x24
export HOME=$XDG_RUNTIME_DIR  # nothing remembered: the colour under the background is white
QT_QPA_PLATFORM=xcb "$PROGRAM" &
program_pid=$!
window_geometry Huemint >/dev/null
sleep 0.5
# Without a window manager nothing gives a window the keyboard: each is given it here.
xdotool search --name '^Huemint$' windowfocus --sync key F6
window_geometry "Check Contrast" >/dev/null
sleep 0.3
xdotool search --name '^Check Contrast$' windowfocus --sync key ctrl+a
xdotool type --delay 20 '#FF0000'
xdotool key Return alt+b ctrl+a
xdotool type --delay 20 'rgb(0 0 0 / 90%)'
xdotool key Return alt+m Down
sleep 0.5  # the repaint
grab_window "$(window_geometry "Check Contrast")" "$2"
