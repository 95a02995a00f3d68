#!/usr/bin/env bash
# screenshot_contrast.sh BUILD_DIR OUTPUT.png: starts the Huemint built in BUILD_DIR on a
# new virtual X display, opens Check Contrast with F6, types a text colour that fails AA
# on white and saves a picture of the window. Refreshes the picture of docs/contrast.md:
#   scripts/screenshot_contrast.sh build/default docs/contrast.png
set -euo pipefail
program=$1/app/huemint
grab=$1/tools/huemint-grab
output=$2

exec 3< <(Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp 2>/dev/null)
xvfb_pid=$!
read -r -t 10 display <&3
export DISPLAY=":$display"
unset WAYLAND_DISPLAY
export XDG_RUNTIME_DIR=$(mktemp -d)
export HOME=$XDG_RUNTIME_DIR  # no remembered background: white
trap 'kill "$program_pid" "$xvfb_pid" 2>/dev/null || true; rm -rf "$XDG_RUNTIME_DIR"' EXIT

# Waits for the window of this title and prints its geometry.
window_geometry() {
    for _ in $(seq 100); do
        if xwininfo -name "$1" 2>/dev/null; then
            return
        fi
        sleep 0.1
    done
    echo "screenshot_contrast.sh: no window \"$1\"" >&2
    return 1
}

QT_QPA_PLATFORM=xcb "$program" &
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
x=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$geometry")
y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$geometry")
width=$(awk '/Width:/ {print $NF}' <<<"$geometry")
height=$(awk '/Height:/ {print $NF}' <<<"$geometry")
sleep 0.5  # the repaint
QT_QPA_PLATFORM=xcb "$grab" "$x" "$y" "$width" "$height" "$output"
