#!/usr/bin/env bash
# The direction of includes (docs/design.md): app/ -> ui/ -> color/ and platform/. The
# rules include no Qt and nothing of the other folders; the system layer nothing of the
# windows or the start-up; a window neither asks which platform Qt runs on nor reads the
# clipboard, the settings or message boxes itself, but goes through platform/'s
# interfaces; and a colour on a signal is a color::Rgb, QColor being for painting.
set -euo pipefail
cd "$(dirname "$0")/../.."

failures=0
# forbid FOLDER PATTERN WHY: no source in FOLDER has a line matching PATTERN.
forbid() {
    local found
    if found=$(grep -rnE --include='*.cpp' --include='*.h' "$2" "$1"); then
        echo "FAIL: $1 $3:" >&2
        echo "$found" >&2
        failures=$((failures + 1))
    fi
}
forbid color '#include [<"](Q|ui/|platform/|app/)' "includes Qt or another folder"
forbid platform '#include "(ui|app)/' "includes the windows or the start-up"
forbid ui '#include "app/' "includes the start-up"
forbid ui 'platformName\(' "asks which platform Qt runs on"
forbid ui 'clipboard\(\)' "reads the clipboard past platform::Clipboard"
forbid ui 'QSettings' "reads or writes settings past platform::Settings"
forbid ui 'QMessageBox' "shows a message box past platform::MessageBoxes"

# A signal's colour, in the headers' signals sections.
if found=$(find ui platform -name '*.h' -exec awk '
        /^ *(signals|Q_SIGNALS) *:/ { on = 1; next }
        /^ *(public|protected|private)( +slots)? *:/ || /^};/ { on = 0 }
        on && /QColor/ { print FILENAME ":" FNR ": " $0 }' {} +) && [ -n "$found" ]; then
    echo "FAIL: a signal carries a QColor, not a color::Rgb:" >&2
    echo "$found" >&2
    failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] && echo "PASS: includes point from app/ to ui/ to color/ and platform/; no window reaches past platform/; signals carry color::Rgb"
exit $((failures > 0))
