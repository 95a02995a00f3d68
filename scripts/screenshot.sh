#!/usr/bin/env bash
# screenshot.sh BUILD_DIR OUTPUT.png: starts the Huemint built in BUILD_DIR on a new
# virtual X display, waits for its main window and saves a picture of it. Used by run.sh
# and to refresh the README's picture:
#   scripts/screenshot.sh build/default docs/screenshot.png
set -euo pipefail
program=$1/app/huemint
grab=$1/tools/huemint-grab
output=$2

exec 3< <(Xvfb -displayfd 1 -screen 0 800x600x24 -nolisten tcp 2>/dev/null)
xvfb_pid=$!
read -r -t 10 display <&3
export DISPLAY=":$display"
unset WAYLAND_DISPLAY
export XDG_RUNTIME_DIR=$(mktemp -d)
trap 'kill "$program_pid" "$xvfb_pid" 2>/dev/null || true; rm -rf "$XDG_RUNTIME_DIR"' EXIT

QT_QPA_PLATFORM=xcb "$program" &
program_pid=$!
for _ in $(seq 100); do
    if geometry=$(xwininfo -name Huemint 2>/dev/null); then
        break
    fi
    sleep 0.1
done
x=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$geometry")
y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$geometry")
width=$(awk '/Width:/ {print $NF}' <<<"$geometry")
height=$(awk '/Height:/ {print $NF}' <<<"$geometry")
sleep 0.5  # the first paint
QT_QPA_PLATFORM=xcb "$grab" "$x" "$y" "$width" "$height" "$output"
