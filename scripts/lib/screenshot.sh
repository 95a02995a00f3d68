# Shared by the screenshot scripts: a virtual X display of their own, a window's place
# on it, and a picture of that window. Sourced; PROGRAM and GRAB name the built Huemint
# and huemint-grab.

# start_display SIZE: starts Xvfb at SIZE (WIDTHxHEIGHTxDEPTH) and points DISPLAY at it;
# the display and the program started later end with the script.
start_display() {
    exec 3< <(Xvfb -displayfd 1 -screen 0 "$1" -nolisten tcp 2>/dev/null)
    xvfb_pid=$!
    read -r -t 10 display <&3
    export DISPLAY=":$display"
    unset WAYLAND_DISPLAY
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
    trap 'kill "${program_pid:-}" "$xvfb_pid" 2>/dev/null || true; rm -rf "$XDG_RUNTIME_DIR"' EXIT
}

# window_geometry TITLE: waits for the window of this title and prints xwininfo's lines.
window_geometry() {
    for _ in $(seq 100); do
        if xwininfo -name "$1" 2>/dev/null; then
            return
        fi
        sleep 0.1
    done
    echo "$(basename "$0"): no window \"$1\"" >&2
    return 1
}

# grab_window GEOMETRY OUTPUT.png: saves the window that xwininfo's lines describe.
grab_window() {
    local x y width height
    x=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$1")
    y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$1")
    width=$(awk '/Width:/ {print $NF}' <<<"$1")
    height=$(awk '/Height:/ {print $NF}' <<<"$1")
    QT_QPA_PLATFORM=xcb "$GRAB" "$x" "$y" "$width" "$height" "$2"
}
