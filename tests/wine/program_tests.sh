#!/usr/bin/env bash
# The real Windows program under Wine on a virtual X display of its own, driven from
# outside as a user drives it: keys through XTEST (xdotool), the clipboard read with
# xclip, the screen's pixels read with ImageMagick's import (and text off them with
# tesseract), and window styles read by window_probe.exe inside the same Wine session.
# A throw-away Wine prefix lives in the work folder. Ends with "N passed, N failed".
#
# Usage: tests/wine/program_tests.sh WINDOWS_BUILD HELPERS WORK
#   WINDOWS_BUILD  holds Huemint.exe and Huemint-<version>-setup.exe
#   HELPERS        holds window_probe.exe and started_program.exe
#   WORK           an empty folder for the prefix and the logs
set -uo pipefail
build=$1 helpers=$2 work=$3
exe="$build/Huemint.exe"
installer=$(ls "$build"/Huemint-*-setup.exe)

passed=0 failed=0
pass() { echo "PASS: $1"; passed=$((passed + 1)); }
fail() { echo "FAIL: $1"; failed=$((failed + 1)); }
check() {  # check NAME COMMAND...: passes when the command succeeds
    local name=$1
    shift
    if "$@"; then pass "$name"; else fail "$name"; fi
}

# Waits up to $1 seconds for the command to succeed.
wait_for() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.2
    done
}

# --- the file ---------------------------------------------------------------------------------
headers() { x86_64-w64-mingw32-objdump -p "$exe"; }
gui_program() { grep -q 'Subsystem.*(Windows GUI)' <<<"$(headers)"; }
check "Huemint.exe is a GUI program, which opens no console window" gui_program
resources() { x86_64-w64-mingw32-windres -i "$exe" -J coff -O rc; }
has_resources() {
    local rc
    rc=$(resources) && grep -q 'RT_GROUP_ICON' <<<"$rc" && grep -q '"FileVersion", "1.00"' <<<"$rc" &&
        grep -q '"FileDescription", "HEX/DECIMAL Conversion Utility."' <<<"$rc"
}
check "Huemint.exe carries the icon and the version block" has_resources
needs_no_dll() {  # beside the system's own, which every Windows has
    local dlls
    dlls=$(headers | grep 'DLL Name') && ! grep -qiE 'qt6|libstdc|libgcc|winpthread' <<<"$dlls"
}
check "Huemint.exe needs no DLL beside it" needs_no_dll

# --- the display and the Wine session ----------------------------------------------
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
wait_for 20 test -s "$work/display" || { echo "FAIL: Xvfb did not start"; exit 1; }
export DISPLAY=":$(cat "$work/display")"
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
cleanup() {
    wineserver -k >/dev/null 2>&1
    kill "$xvfb" 2>/dev/null
}
trap cleanup EXIT

echo "program-tests: preparing the Wine prefix"
timeout 300 wineboot -i >"$work/wineboot.log" 2>&1 || { echo "FAIL: wineboot"; exit 1; }
# The user's own desktop colour, which the main window's background takes; the session
# reads it when it starts.
wine reg add 'HKCU\Control Panel\Colors' /v Background /d "12 34 56" /f >/dev/null 2>&1
wineserver -w
# A Windows desktop always has other programs running; Wine ends its session, and the
# clipboard with it, when its last program ends.
wine "$helpers/window_probe.exe" idle >/dev/null 2>&1 &

# --- helpers ----------------------------------------------------------------------------
huemint_pid=
start_huemint() {  # start_huemint [EXE]: starts it and waits for the main window
    wine "${1:-$exe}" >>"$work/huemint.log" 2>&1 &
    huemint_pid=$!
    disown  # ended with the Wine session below, without a word from the shell
    main_window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Huemint$' | head -n 1)
    [ -n "$main_window" ] && xdotool windowfocus --sync "$main_window" && sleep 0.5
}
ended() { ! kill -0 "$huemint_pid" 2>/dev/null; }
quit_huemint() {  # Esc is Clip N Quit; windows close slowly under Wine
    xdotool key Escape
    wait_for 30 ended
}
# Types a key list: words are typed, and Tab, space and F-keys are named.
keys() {
    local key
    for key in "$@"; do
        case $key in
            Tab | space | Escape | Return | Left | Right | F[0-9] | alt+*) xdotool key "$key" ;;
            *) xdotool type --delay 60 "$key" ;;
        esac
        sleep 0.15
    done
}
clipboard() { timeout 5 xclip -o -selection clipboard 2>/dev/null; }
clipboard_is() { [ "$(clipboard)" = "$1" ]; }
probe() { wine "$helpers/window_probe.exe" windows 2>/dev/null | tr -d '\r'; }
# The probe's line of the window with this exact title.
window_line() { probe | awk -F'\t' -v t="$1" '$1 == t'; }
window_shows() { [ -n "$(window_line "$1")" ]; }
# Pixels of a screen rectangle X Y W H, one "r g b" a line, row by row.
pixels() { import -window root -crop "$3x$4+$1+$2" -depth 8 rgb:- | od -An -v -tu1 -w3; }

# --- it starts ----------------------------------------------------------------------------
# The layout's client area, 277 x 311 pixels under the menu bar, framed 2 pixels wide in
# RGB(0, 0, 153) around the desktop colour, as on Linux. Windows' client area of the
# window holds the menu bar too: the layout's lies at its bottom.
layout_origin() {  # sets x and y; fails unless the client area is 277 wide
    local w h
    IFS=, read -r x y w h <<<"$(window_line Huemint | cut -f4)"
    [ "$w" = 277 ] && y=$((y + h - 311))
}
frame_in_place() {
    local x y p
    layout_origin || return 1
    for p in "0 0" "1 150" "138 1" "276 310" "275 40" "100 309"; do
        set -- $p
        [ "$(echo $(pixels $((x + $1)) $((y + $2)) 1 1))" = "0 0 153" ] || return 1
    done
    for p in "2 150" "138 2" "274 40" "100 308"; do
        set -- $p
        [ "$(echo $(pixels $((x + $1)) $((y + $2)) 1 1))" = "12 34 56" ] || return 1
    done
}

start_huemint
check "starts: the main window shows" test -n "$main_window"
check "starts: client area 277 x 311, its frame, the user's desktop colour" wait_for 10 frame_in_place

# --- the keyboard, the clipboard and Clip N Quit --------------------------------------------
keys 255 Tab 51 Tab 171 Tab space
check "To HEX from the keyboard puts #FF33AB on the clipboard" wait_for 5 clipboard_is "#FF33AB"
quit_huemint
check "Esc (Clip N Quit) ends the program" ended
sleep 1
check "the clipboard keeps #FF33AB after the program has ended" clipboard_is "#FF33AB"

start_huemint
keys Tab Tab Tab Tab "#ff33ab" Tab space
check "To RGB from the keyboard puts RGB(255,51,171) on the clipboard" wait_for 5 clipboard_is "RGB(255,51,171)"

# --- picking a colour from the screen ---------------------------------------------------------
# The frame's left edge is RGB(0, 0, 153); two pixels to its right lies the desktop colour.
layout_origin
xdotool key F3 && sleep 0.5 && xdotool mousemove "$x" $((y + 150)) && sleep 0.3 && xdotool click 1
check "F3 and a click pick the pixel under the pointer" wait_for 5 clipboard_is "#000099"
xdotool key F3 && sleep 0.5 && xdotool mousemove $((x + 1)) $((y + 150))
keys Right Right Return
check "the arrow keys move the pick by one pixel, Enter picks" wait_for 5 clipboard_is "#0C2238"
xdotool key F3 && sleep 0.5 && xdotool mousemove "$x" $((y + 150)) && sleep 0.3 && xdotool click 3
keys F3 Escape
sleep 1
check "a right click and Esc cancel the pick" clipboard_is "#0C2238"

# --- windows in and out of the task bar -------------------------------------------------------
# The help windows are plain unowned windows, which the task bar shows; the About box is
# owned, or a tool window, and never forced into the task bar. Each is opened from the
# main window and read while it is open.
in_task_bar() {
    local line=$1 exstyle
    exstyle=$((16#$(cut -f2 <<<"$line")))
    [ "$(cut -f3 <<<"$line")" = "-" ] && (( (exstyle & 0x80) == 0 ))
}
out_of_task_bar() {
    local line=$1 exstyle
    exstyle=$((16#$(cut -f2 <<<"$line")))
    (( (exstyle & 0x40000) == 0 )) && { [ "$(cut -f3 <<<"$line")" != "-" ] || (( (exstyle & 0x80) != 0 )); }
}
window_gone() { ! window_shows "$1"; }
for help in "F1:  How to use this tool." "F2:  About Colors and Number Systems"; do
    keys "${help%%:*}"
    title=${help#*:}
    if wait_for 20 window_shows "$title"; then
        check "task bar: \"${title# }\" is in it" in_task_bar "$(window_line "$title")"
    else
        fail "task bar: \"${title# }\" did not open"
    fi
    keys Escape
    wait_for 20 window_gone "$title"
done
keys F4
if wait_for 20 window_shows "About Huemint"; then
    check "task bar: the About box is not in it" out_of_task_bar "$(window_line "About Huemint")"
else
    fail "task bar: the About box did not open"
fi
about_at_its_place() { [ "$(window_line "About Huemint" | cut -f4 | cut -d, -f1,2)" = "156,129" ]; }
check "the About box opens at 2340 x 1935 twips from the screen's corner" about_at_its_place

# Every caption reads whole: read as a person reads it, the System Info button has its
# capital I, which small text once lost.
button_reads_whole() {
    local x y
    IFS=, read -r x y _ <<<"$(window_line "About Huemint" | cut -f4)"
    import -window root -crop "83x23+$((x + 284))+$((y + 269))" +repage -filter point -resize 400% \
        -colorspace gray "$work/sysinfo.png" &&
        tesseract "$work/sysinfo.png" - --psm 7 2>/dev/null | tee "$work/sysinfo.txt" | grep -q 'System [Il1|i]n[ft]o'
}
check "the System Info button's caption reads whole" button_reads_whole

# --- System Info ------------------------------------------------------------------------------
viewer="$WINEPREFIX/drive_c/stand-in/msinfo32.exe"
mkdir -p "${viewer%/*}"
cp "$helpers/started_program.exe" "$viewer"
wine reg add 'HKLM\SOFTWARE\Microsoft\Shared Tools\MSINFO' /v PATH /t REG_SZ /d 'C:\stand-in\msinfo32.exe' /f \
    >/dev/null 2>&1
about=$(xdotool search --onlyvisible --name '^About Huemint$' | head -n 1)
xdotool windowfocus --sync "$about"
keys alt+s
check "System Info starts the viewer the registry names" wait_for 20 test -f "$viewer.started"
wine reg delete 'HKLM\SOFTWARE\Microsoft\Shared Tools\MSINFO' /f >/dev/null 2>&1
# This time with a click on the button.
IFS=, read -r x y _ <<<"$(window_line "About Huemint" | cut -f4)"
xdotool mousemove $((x + 284 + 40)) $((y + 269 + 11)) click 1
# The message box has the application's title, beside the main window of that title.
two_named_huemint() { [ "$(probe | awk -F'\t' '$1 == "Huemint"' | wc -l)" -eq 2 ]; }
check "without the registry keys, System Info says it is unavailable" wait_for 20 two_named_huemint
wineserver -k >/dev/null 2>&1  # ends this Huemint with its windows and message box
wait_for 30 ended
wine "$helpers/window_probe.exe" idle >/dev/null 2>&1 &

# --- the installer ------------------------------------------------------------------------------
user_dir="$WINEPREFIX/drive_c/users/$(whoami)"
installed="$user_dir/AppData/Local/Programs/Huemint"
shortcut="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Huemint.lnk"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Huemint'
key_value() { wine reg query "$uninstall_key" /v "$1" 2>/dev/null | tr -d '\r' | awk -v v="$1" '$1 == v {print $3}'; }
timeout 120 wine "$installer" /S >>"$work/installer.log" 2>&1
check "the installer puts Huemint.exe into the user's programs" test -f "$installed/Huemint.exe"
check "the installer adds a Start-menu shortcut" test -f "$shortcut"
check "the uninstall key names the version" test "$(key_value DisplayVersion)" = "$(basename "$installer" | sed 's/Huemint-\(.*\)-setup.exe/\1/')"
check "the uninstall key names the publisher, icon and size" \
    test -n "$(key_value Publisher)" -a -n "$(key_value DisplayIcon)" -a -n "$(key_value EstimatedSize)"
start_huemint "$installed/Huemint.exe"
check "the installed program starts" test -n "$main_window"
quit_huemint
timeout 120 wine "$installer" /S >>"$work/installer.log" 2>&1
check "installing again over the installed one keeps it working" test -f "$installed/Huemint.exe" -a -f "$installed/Uninstall.exe"
# The uninstaller runs from a copy of itself and returns at once.
timeout 120 wine "$installed/Uninstall.exe" /S >>"$work/installer.log" 2>&1
check "the uninstaller removes the installed folder" wait_for 60 test ! -e "$installed"
check "the uninstaller removes the shortcut" test ! -e "$shortcut"
check "the uninstaller removes the uninstall key" test -z "$(key_value DisplayName)"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
