#!/usr/bin/env bash
# The real Windows program under Wine, driven from outside as a user drives it: keys
# through XTEST (xdotool), the clipboard read with xclip, the screen's pixels read with
# ImageMagick's import (and text off them with tesseract), and window styles read by
# window_probe.exe inside the same Wine session. Runs in the Wine session of
# wine_session.sh; every step checks its result, and the first that fails stops the run
# with what failed.
#
# Usage: tests/wine/program_tests.sh STATE WORK
#   STATE  the Wine session (wine_session.sh start STATE)
#   WORK   a folder for the logs and the screen reads
# From the build, in the environment (tests/wine/CMakeLists.txt sets them):
#   HUEMINT_EXE, HUEMINT_INSTALLER, HUEMINT_PROBE, HUEMINT_STARTED_PROGRAM,
#   HUEMINT_VERSION, HUEMINT_VERSION_TEXT, HUEMINT_FILE_DESCRIPTION
set -euo pipefail
state=$1 work=$2
for name in HUEMINT_EXE HUEMINT_INSTALLER HUEMINT_PROBE HUEMINT_STARTED_PROGRAM HUEMINT_VERSION \
            HUEMINT_VERSION_TEXT HUEMINT_FILE_DESCRIPTION; do
    [ -n "${!name:-}" ] || { echo "FAIL: $name is not set (run through ctest)" >&2; exit 1; }
done
exe=$HUEMINT_EXE
[ -s "$state/display" ] || { echo "FAIL: no Wine session in $state" >&2; exit 1; }
mkdir -p "$work"
source "$(dirname "${BASH_SOURCE[0]}")/wine_environment.sh"
wine_environment "$state"
export WINEDEBUG=-all

passed=0
die() { echo "FAIL: $*" >&2; exit 1; }
check() {  # check NAME COMMAND...: stops the run unless the command succeeds
    local name=$1
    shift
    "$@" || die "$name"
    echo "PASS: $name"
    passed=$((passed + 1))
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
hex() { printf '#%02X%02X%02X' "$@"; }

# --- what the layouts and the session fix -------------------------------------------------
# The main window's layout: its client area under the menu bar, framed 2 pixels wide.
layout_width=277 layout_height=311
frame_colour="0 0 153"
# The user's own desktop colour, which the main window's background takes.
desktop_colour=$(wine reg query 'HKCU\Control Panel\Colors' /v Background | tr -d '\r' |
                 awk '$1 == "Background" {print $3, $4, $5}')
[ -n "$desktop_colour" ] || die "no desktop colour in the Wine prefix"
# The About box opens at 2340 x 1935 twips from the screen's corner; its System Info
# button lies at 4260, 4035 twips in it, 1245 x 345 twips large.
about_position="156,129"
sysinfo_x=284 sysinfo_y=269 sysinfo_width=83 sysinfo_height=23
# A colour typed into the component boxes.
red=255 green=51 blue=171

# --- the file ---------------------------------------------------------------------------------
headers=$(x86_64-w64-mingw32-objdump -p "$exe") || die "objdump cannot read $exe"
check "Huemint.exe is a GUI program, which opens no console window" \
    grep -q 'Subsystem.*(Windows GUI)' <<<"$headers"
resources=$(x86_64-w64-mingw32-windres -i "$exe" -J coff -O rc) || die "windres cannot read $exe's resources"
check "Huemint.exe carries the icon" grep -q 'RT_GROUP_ICON' <<<"$resources"
check "Huemint.exe's version block names version $HUEMINT_VERSION_TEXT" \
    grep -qF "\"FileVersion\", \"$HUEMINT_VERSION_TEXT\"" <<<"$resources"
check "Huemint.exe's version block carries its description" \
    grep -qF "\"FileDescription\", \"$HUEMINT_FILE_DESCRIPTION\"" <<<"$resources"
# Beside the system's own, which every Windows has.
check "Huemint.exe needs no DLL beside it" \
    bash -c '! grep "DLL Name" | grep -qiE "qt6|libstdc|libgcc|winpthread"' <<<"$headers"

# --- helpers ----------------------------------------------------------------------------
# The session is kept up by an idle program (wine_session.sh); after the session is
# ended on purpose, another one takes its place.
keep_session() { setsid wine "$HUEMINT_PROBE" idle </dev/null >/dev/null 2>&1 & }
huemint_pid= main_window= found=
# find_window TITLE: the first visible window of that title, in $found. xdotool stops with
# BadWindow when a window it looks at closes meanwhile (Wine's own come and go as a
# program starts), so callers ask again, with wait_for.
find_window() {
    found=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
    [ -n "$found" ]
}
start_huemint() {  # start_huemint [EXE]: starts it and waits for the main window
    wine "${1:-$exe}" </dev/null >>"$work/huemint.log" 2>&1 &
    huemint_pid=$!
    disown  # ended with the Wine session, without a word from the shell
    wait_for 60 find_window Huemint || die "Huemint's main window did not show (see $work/huemint.log)"
    main_window=$found
    xdotool windowfocus --sync "$main_window" || die "cannot focus the main window"
    sleep 0.5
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
probe() { wine "$HUEMINT_PROBE" windows 2>/dev/null | tr -d '\r'; }
# The probe's line of the window with this exact title.
window_line() { probe | awk -F'\t' -v t="$1" '$1 == t'; }
window_shows() { [ -n "$(window_line "$1")" ]; }
# Pixels of a screen rectangle X Y W H, one "r g b" a line, row by row.
pixels() { import -window root -crop "$3x$4+$1+$2" -depth 8 rgb:- | od -An -v -tu1 -w3; }
pixel_is() {  # pixel_is X Y "R G B"
    local p
    p=$(pixels "$1" "$2" 1 1) || return 1
    [ "$(echo $p)" = "$3" ]
}

# --- it starts ----------------------------------------------------------------------------
# Windows' client area of the window holds the menu bar too: the layout's lies at its bottom.
layout_origin() {  # sets x and y; fails unless the client area is the layout's width
    local w h
    IFS=, read -r x y w h <<<"$(window_line Huemint | cut -f4)"
    [ "$w" = "$layout_width" ] && y=$((y + h - layout_height))
}
frame_in_place() {
    local x y p right=$((layout_width - 1)) bottom=$((layout_height - 1))
    layout_origin || return 1
    for p in "0 0" "1 150" "138 1" "$right $bottom" "$((right - 1)) 40" "100 $((bottom - 1))"; do
        set -- $p
        pixel_is $((x + $1)) $((y + $2)) "$frame_colour" || return 1
    done
    for p in "2 150" "138 2" "$((right - 2)) 40" "100 $((bottom - 2))"; do
        set -- $p
        pixel_is $((x + $1)) $((y + $2)) "$desktop_colour" || return 1
    done
}

start_huemint
check "starts: client area $layout_width x $layout_height, its frame, the user's desktop colour" \
    wait_for 10 frame_in_place

# --- the keyboard, the clipboard and Clip N Quit --------------------------------------------
typed=$(hex $red $green $blue)
keys $red Tab $green Tab $blue Tab space
check "To HEX from the keyboard puts $typed on the clipboard" wait_for 5 clipboard_is "$typed"
check "Esc (Clip N Quit) ends the program" quit_huemint
sleep 1
check "the clipboard keeps $typed after the program has ended" clipboard_is "$typed"
# The colour history, a GIMP palette under %APPDATA%, written before the program ended.
history_file="$WINEPREFIX/drive_c/users/$(whoami)/AppData/Roaming/Huemint/history.gpl"
history_holds() {  # history_holds R G B HEX: the colour's line, as GIMP reads it
    [ "$(head -n1 "$history_file" | tr -d '\r')" = "GIMP Palette" ] &&
        grep -qP "^ *$1 +$2 +$3\t$4( pinned)?\r?\$" "$history_file"
}
check "the history in %APPDATA% holds $typed after the program has ended" \
    history_holds $red $green $blue "$typed"

start_huemint
keys Tab Tab Tab Tab "${typed,,}" Tab space
check "To RGB from the keyboard puts RGB($red,$green,$blue) on the clipboard" \
    wait_for 5 clipboard_is "RGB($red,$green,$blue)"

# --- picking a colour from the screen ---------------------------------------------------------
# The frame's left edge, two pixels wide, and two pixels to its right the desktop colour.
layout_origin || die "the main window's client area is not $layout_width wide"
{ xdotool key F3 && sleep 0.5 && xdotool mousemove "$x" $((y + 150)) && sleep 0.3 && xdotool click 1; } ||
    die "xdotool cannot pick with a click"
check "F3 and a click pick the pixel under the pointer" wait_for 5 clipboard_is "$(hex $frame_colour)"
{ xdotool key F3 && sleep 0.5 && xdotool mousemove $((x + 1)) $((y + 150)); } || die "xdotool cannot start a pick"
keys Right Right Return
check "the arrow keys move the pick by one pixel, Enter picks" \
    wait_for 5 clipboard_is "$(hex $desktop_colour)"
{ xdotool key F3 && sleep 0.5 && xdotool mousemove "$x" $((y + 150)) && sleep 0.3 && xdotool click 3; } ||
    die "xdotool cannot right-click"
keys F3 Escape
sleep 1
check "a right click and Esc cancel the pick" clipboard_is "$(hex $desktop_colour)"

# --- windows in and out of the task bar -------------------------------------------------------
# The help windows are plain unowned windows, which the task bar shows; the About box is
# owned, or a tool window, and never forced into the task bar. Each is opened from the
# main window and read while it is open.
WS_EX_TOOLWINDOW=0x80 WS_EX_APPWINDOW=0x40000
in_task_bar() {
    local line=$1 exstyle
    exstyle=$((16#$(cut -f2 <<<"$line")))
    [ "$(cut -f3 <<<"$line")" = "-" ] && (( (exstyle & WS_EX_TOOLWINDOW) == 0 ))
}
out_of_task_bar() {
    local line=$1 exstyle
    exstyle=$((16#$(cut -f2 <<<"$line")))
    (( (exstyle & WS_EX_APPWINDOW) == 0 )) &&
        { [ "$(cut -f3 <<<"$line")" != "-" ] || (( (exstyle & WS_EX_TOOLWINDOW) != 0 )); }
}
window_gone() { ! window_shows "$1"; }
for help in "F1:  How to use this tool." "F2:  About Colors and Number Systems"; do
    keys "${help%%:*}"
    title=${help#*:}
    wait_for 20 window_shows "$title" || die "\"${title# }\" did not open"
    check "task bar: \"${title# }\" is in it" in_task_bar "$(window_line "$title")"
    keys Escape
    wait_for 20 window_gone "$title" || die "\"${title# }\" did not close with Esc"
done
keys F4
wait_for 20 window_shows "About Huemint" || die "the About box did not open"
check "task bar: the About box is not in it" out_of_task_bar "$(window_line "About Huemint")"
about_at_its_place() { [ "$(window_line "About Huemint" | cut -f4 | cut -d, -f1,2)" = "$about_position" ]; }
check "the About box opens at 2340 x 1935 twips from the screen's corner" about_at_its_place

# Every caption reads whole: read as a person reads it, the System Info button has its
# capital I, which small text once lost.
button_reads_whole() {
    local x y
    IFS=, read -r x y _ <<<"$(window_line "About Huemint" | cut -f4)"
    import -window root -crop "${sysinfo_width}x${sysinfo_height}+$((x + sysinfo_x))+$((y + sysinfo_y))" +repage \
        -filter point -resize 400% -colorspace gray "$work/sysinfo.png" &&
        tesseract "$work/sysinfo.png" - --psm 7 2>/dev/null | tee "$work/sysinfo.txt" | grep -q 'System [Il1|i]n[ft]o'
}
check "the System Info button's caption reads whole" button_reads_whole

# --- System Info ------------------------------------------------------------------------------
viewer="$WINEPREFIX/drive_c/stand-in/msinfo32.exe"
mkdir -p "${viewer%/*}"
cp "$HUEMINT_STARTED_PROGRAM" "$viewer"
msinfo_key='HKLM\SOFTWARE\Microsoft\Shared Tools\MSINFO'
wine reg add "$msinfo_key" /v PATH /t REG_SZ /d 'C:\stand-in\msinfo32.exe' /f >/dev/null 2>&1 ||
    die "cannot name the stand-in viewer in the registry"
wait_for 10 find_window "About Huemint" || die "cannot find the About box"
about=$found
xdotool windowfocus --sync "$about" || die "cannot focus the About box"
keys alt+s
check "System Info starts the viewer the registry names" wait_for 20 test -f "$viewer.started"
wine reg delete "$msinfo_key" /f >/dev/null 2>&1 || die "cannot delete $msinfo_key"
# This time with a click on the button's middle.
IFS=, read -r x y _ <<<"$(window_line "About Huemint" | cut -f4)"
xdotool mousemove $((x + sysinfo_x + sysinfo_width / 2)) $((y + sysinfo_y + sysinfo_height / 2)) click 1
# The message box has the application's title, beside the main window of that title.
two_named_huemint() { [ "$(probe | awk -F'\t' '$1 == "Huemint"' | wc -l)" -eq 2 ]; }
check "without the registry keys, System Info says it is unavailable" wait_for 20 two_named_huemint
wineserver -k >/dev/null 2>&1 || true  # ends this Huemint with its windows and message box
wait_for 30 ended || die "Huemint did not end with the Wine session"
keep_session

# --- every text readable on the desktop colours Windows keeps ----------------------------------
# Windows 10 and 11 keep the desktop colour black, Windows 2000 kept it white: the
# layouts' black or white texts on it must still read. Each text's rectangle in the main
# window is read off the screen, in layout pixels (twips / 15); a button's inside its
# frame, and COLOR's above the swatch it overlaps by a pixel.
texts=("RGB 40 24 57 25" "RED 48 72 41 17" "GREEN 48 120 41 17" "BLUE 48 168 41 17" "HEX 168 24 65 25"
       "COLOR 160 88 81 24" "Enter-values 24 232 225 17" "To-HEX 37 268 47 17" "Clip-N-Quit 109 268 55 17"
       "To-RGB 189 268 47 17")
# The contrast of a rectangle X Y W H: its commonest colour is the background, and the
# pixel that stands out most from it the ink (WCAG 2's relative luminance and ratio).
ink_contrast() {
    pixels "$@" | awk '
        function lin(c) { c /= 255; return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ^ 2.4 }
        { key = $1 " " $2 " " $3; n[key]++; lum[key] = 0.2126 * lin($1) + 0.7152 * lin($2) + 0.0722 * lin($3) }
        END {
            for (k in n) if (n[k] > most) { most = n[k]; back = k }
            best = 1
            for (k in n) {
                hi = lum[k] > lum[back] ? lum[k] : lum[back]
                lo = lum[k] > lum[back] ? lum[back] : lum[k]
                if ((hi + 0.05) / (lo + 0.05) > best) best = (hi + 0.05) / (lo + 0.05)
            }
            printf "%.2f\n", best
        }'
}
texts_read() {  # texts_read DESKTOP: every text of the main window reads at 4.5:1 or more
    local x y text name left top width height contrast
    layout_origin || return 1
    for text in "${texts[@]}"; do
        read -r name left top width height <<<"$text"
        contrast=$(ink_contrast $((x + left)) $((y + top)) "$width" "$height") || return 1
        echo "$1: $name $contrast:1" >>"$work/contrast.log"
        awk -v c="$contrast" 'BEGIN { exit !(c >= 4.5) }' || { echo "$name: $contrast:1 on $1" >&2; return 1; }
    done
}
desktop_in_place() {  # the main window's background is the desktop colour R G B
    local x y
    layout_origin && pixel_is $((x + 2)) $((y + 150)) "$1"
}
set_desktop() { wine reg add 'HKCU\Control Panel\Colors' /v Background /d "$1" /f >/dev/null 2>&1; }
for desktop in "0 0 0:black" "255 255 255:white"; do
    colour=${desktop%%:*} name=${desktop#*:}
    set_desktop "$colour" || die "cannot set the desktop colour to $colour"
    start_huemint
    wait_for 10 desktop_in_place "$colour" || die "the main window did not take the $name desktop colour"
    check "on a $name desktop colour every text of the main window reads at 4.5:1 or more" texts_read "$name"
    IFS=, read -r x y w h <<<"$(window_line Huemint | cut -f4)"
    import -window root -crop "${w}x${h}+$x+$y" +repage "$work/main-on-$name.png" || die "cannot read the screen"
    quit_huemint || die "Huemint did not end"
done
set_desktop "$desktop_colour" || die "cannot give the desktop colour back"

# --- the command line ---------------------------------------------------------------------------
# Answers go to the streams the program was given, and its status to the caller.
converted() {  # converted STATUS OUT [ARGUMENT...]: standard input is the caller's
    local status=0 out
    out=$(wine "$exe" "${@:3}" 2>>"$work/convert.log" | tr -d '\r') || status=$?
    [ "$status" = "$1" ] && [ "$out" = "$2" ]
}
check "--convert prints the colour in the form asked for" \
    converted 0 "hsl(324.7 100% 60%)" --convert 'rgb(255 51 171)' --format hsl </dev/null
check "--convert of a text that is not a colour exits with 2" converted 2 "" --convert currentcolor </dev/null
check "--convert - converts each line, and exits with 1 after a bad one" \
    converted 1 $'#FF33AB\n\n#FF69B4' --convert - <<<$'rgb(255 51 171)\nnope\nhotpink'
check "an unknown form exits with 2" converted 2 "" --convert red --format ycc </dev/null
grep -q "unknown form 'ycc'" "$work/convert.log" || die "the unknown form's message did not reach standard error"
# In cmd, "Huemint" is Huemint.com (PATHEXT), which cmd waits for: the output comes before
# the next command, and the status reaches %ERRORLEVEL%.
in_cmd() {  # in_cmd EXPECTED COMMAND: cmd's output of the command, then its status
    local out
    out=$(cd "$(dirname "$exe")" && wine cmd /c "$2 & echo status=%ERRORLEVEL%" </dev/null 2>>"$work/convert.log" |
          tr -d '\r')
    [ "$out" = "$1" ] || { echo "cmd printed: $out" >&2; return 1; }
}
check "in cmd, Huemint --convert prints before the prompt returns, with status 0" \
    in_cmd $'#FF33AB\nstatus=0' 'Huemint --convert #ff33ab'
check "in cmd, a bad colour's status 2 reaches %ERRORLEVEL%" in_cmd 'status=2' 'Huemint --convert nocolour'

# --- the installer ------------------------------------------------------------------------------
user_dir="$WINEPREFIX/drive_c/users/$(whoami)"
installed="$user_dir/AppData/Local/Programs/Huemint"
shortcut="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Huemint.lnk"
pick_shortcut="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Pick a Colour with Huemint.lnk"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Huemint'
key_value() { wine reg query "$uninstall_key" /v "$1" 2>/dev/null | tr -d '\r' | awk -v v="$1" '$1 == v {print $3}'; }
timeout 120 wine "$HUEMINT_INSTALLER" /S >>"$work/installer.log" 2>&1 || die "the installer failed"
check "the installer puts Huemint.exe into the user's programs" test -f "$installed/Huemint.exe"
check "the installer puts Huemint.com beside it, for cmd and PowerShell" test -f "$installed/Huemint.com"
check "the installer adds a Start-menu shortcut" test -f "$shortcut"
# The shortcut's arguments are stored in UTF-16.
check "the installer adds the Start-menu shortcut that picks" \
    grep -qaP -e '-\x00-\x00p\x00i\x00c\x00k\x00|--pick' "$pick_shortcut"
check "the uninstall key names version $HUEMINT_VERSION" test "$(key_value DisplayVersion)" = "$HUEMINT_VERSION"
check "the uninstall key names the publisher, icon and size" \
    test -n "$(key_value Publisher)" -a -n "$(key_value DisplayIcon)" -a -n "$(key_value EstimatedSize)"
start_huemint "$installed/Huemint.exe"
check "the installed program starts and ends" quit_huemint
timeout 120 wine "$HUEMINT_INSTALLER" /S >>"$work/installer.log" 2>&1 || die "installing again failed"
check "installing again over the installed one keeps it working" \
    test -f "$installed/Huemint.exe" -a -f "$installed/Uninstall.exe"
# The uninstaller runs from a copy of itself and returns at once.
timeout 120 wine "$installed/Uninstall.exe" /S >>"$work/installer.log" 2>&1 || die "the uninstaller failed"
check "the uninstaller removes the installed folder" wait_for 60 test ! -e "$installed"
check "the uninstaller removes the shortcuts" test ! -e "$shortcut" -a ! -e "$pick_shortcut"
check "the uninstaller removes the uninstall key" test -z "$(key_value DisplayName)"

echo "$passed passed"
