#!/usr/bin/env bash
# screenshot_formats.sh BUILD_DIR OUTPUT.png: starts the Huemint built in BUILD_DIR on a
# new virtual X display with a saved form of the user's, opens the Formats window from the
# swatch's menu (a right click on the swatch, Up to its last item), selects that form and
# saves a picture of the window. Refreshes the picture of the README:
#   scripts/screenshot_formats.sh build/default docs/formats.png
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/screenshot.sh"
PROGRAM=$1/app/huemint
GRAB=$1/tools/huemint-grab

start_display 1024x768x24
export HOME=$XDG_RUNTIME_DIR XDG_DATA_HOME=$XDG_RUNTIME_DIR/data
mkdir -p "$XDG_DATA_HOME/huemint"
printf '# Huemint forms 1\nShader uniform\t1\tuniform vec4 tint = vec4({rf:.3f}, {gf:.3f}, {bf:.3f}, {a});\n' \
    >"$XDG_DATA_HOME/huemint/forms.txt"
QT_QPA_PLATFORM=xcb "$PROGRAM" &
program_pid=$!
main=$(window_geometry Huemint)
sleep 0.5
x=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$main")
y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$main")
# Without a window manager nothing gives a window the keyboard: each is given it here.
xdotool search --name '^Huemint$' windowfocus --sync
xdotool mousemove $((x + 200)) $((y + 180)) click 3
sleep 0.5  # the menu opens
xdotool key Up Return
geometry=$(window_geometry Formats)
xdotool search --name '^Formats$' windowfocus --sync key End
sleep 0.5  # the repaint
grab_window "$geometry" "$2"
