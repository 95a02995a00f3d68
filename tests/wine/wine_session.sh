#!/usr/bin/env bash
# The one Wine session every Windows test of a ctest run shares: a fresh Wine prefix on
# a virtual X display of its own, prepared once (the "wine_session" fixture).
#
# Usage: wine_session.sh start STATE PROBE   prepares STATE/prefix, starts Xvfb, writes
#                                            STATE/display, and keeps the session up
#                                            with PROBE (window_probe.exe) idle
#        wine_session.sh end STATE           ends the Wine session and the display
set -euo pipefail
action=$1 state=$2 probe=${3:-}
die() { echo "wine-session: $*" >&2; exit 1; }
source "$(dirname "${BASH_SOURCE[0]}")/wine_environment.sh"

# Named colours and fonts of the prefix, read by the tests.
desktop_colour="12 34 56"   # the user's own desktop colour, which the main window's background takes

end_session() {
    if [ -s "$state/display" ]; then
        (wine_environment "$state" && wineserver -k) >/dev/null 2>&1 || true
    fi
    if [ -s "$state/xvfb.pid" ]; then
        kill "$(cat "$state/xvfb.pid")" 2>/dev/null || true
    fi
    rm -f "$state/display" "$state/xvfb.pid"
}

case $action in
    end)
        end_session
        exit 0 ;;
    start) ;;
    *) die "unknown action $action" ;;
esac

for tool in wine wineserver Xvfb; do
    command -v "$tool" >/dev/null || die "$tool is missing (Debian packages wine, wine64, xvfb)"
done
end_session
rm -rf "$state/prefix"
mkdir -p "$state"
# Started apart from this script's output, which ctest waits on; ended by "end".
setsid Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$state/display.new" \
    </dev/null >"$state/xvfb.log" 2>&1 &
echo $! >"$state/xvfb.pid"
for _ in $(seq 100); do
    [ -s "$state/display.new" ] && break
    sleep 0.2
done
[ -s "$state/display.new" ] || die "Xvfb did not start (see $state/xvfb.log)"
mv "$state/display.new" "$state/display"
wine_environment "$state"

# Runs a Windows program in the session; its output and messages go to STATE/set-up.log.
run() { "$(dirname "${BASH_SOURCE[0]}")/wine_run.sh" "$state" "$@" >>"$state/set-up.log" 2>&1; }
export WINEDEBUG=-all
echo "wine-session: preparing the Wine prefix"
# The new prefix's first boot goes on in programs wineboot starts; the settings below are
# written once they have ended, not beside them.
{ timeout 300 wineboot -i </dev/null >"$state/wineboot.log" 2>&1 && timeout 120 wineserver -w; } ||
    die "wineboot failed or took too long (see $state/wineboot.log)"
# Windows' dialog font, which Wine lacks: without it Qt draws a wider stand-in.
font=Microsoft-Sans-Serif.ttf
wine_fonts=/usr/share/wine/fonts
/usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/sans_serif_font.py" "$wine_fonts/ms_sans_serif.ttf" \
    "$wine_fonts/tahoma.ttf" "$state/prefix/drive_c/windows/Fonts/$font" ||
    die "cannot make the prefix's Microsoft Sans Serif (python3-fonttools and fonts-wine)"
run reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\Fonts' \
    /v "Microsoft Sans Serif (TrueType)" /d "$font" /f || die "cannot install $font (see $state/set-up.log)"
run reg add 'HKCU\Control Panel\Colors' /v Background /d "$desktop_colour" /f ||
    die "cannot set the desktop colour (see $state/set-up.log)"
# Smoothed text, as Windows draws it by default (ClearType): Wine's default, unsmoothed,
# loses the thin stems of small text, as the capital I of "System Info...".
for setting in "FontSmoothing /d 2" "FontSmoothingType /t REG_DWORD /d 2" \
               "FontSmoothingOrientation /t REG_DWORD /d 1" "FontSmoothingGamma /t REG_DWORD /d 1400"; do
    run reg add 'HKCU\Control Panel\Desktop' /v $setting /f || die "cannot set $setting (see $state/set-up.log)"
done
# Windows activate as on Windows, at once: Wine leaves a managed window's activation to
# the X window manager, which the bare Xvfb lacks, and each show then waited seconds for
# an activation that came late (2 s a window; the Qt Test suites took 36-85 s each).
run reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f ||
    die "cannot let Wine manage its own windows (see $state/set-up.log)"
# The session reads these settings when it starts: this one ends here.
wineserver -w
# The session the tests share: a program that idles keeps it up between them, started
# apart from this script's output, which ctest waits on. A Windows desktop always has
# other programs running; Wine ends its session, and the clipboard with it, when its
# last program ends.
[ -f "$probe" ] || die "no window probe at \"$probe\""
setsid "$(dirname "${BASH_SOURCE[0]}")/wine_run.sh" "$state" "$probe" idle </dev/null >/dev/null 2>&1 &
# Wine's services start with the session's first program and keep its output open: they
# are started here, apart from any test's output, which ctest would wait on for ever.
run "$probe" windows </dev/null >/dev/null 2>&1 || die "the Wine session did not start"
echo "wine-session: ready on display :$(cat "$state/display")"
