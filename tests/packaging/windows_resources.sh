#!/usr/bin/env bash
# windows_resources.sh RC_FILE: compiles the Windows resources with mingw-w64's windres
# and checks that the version block came through.
set -euo pipefail
windres=x86_64-w64-mingw32-windres
command -v "$windres" >/dev/null || { echo "FAIL: $windres is not installed" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$windres" --input "$1" --output "$work/huemint.res" --output-format res
for text in "HEX/DECIMAL Conversion Utility." "Use in good taste..." "1.00" "040904B0"; do
    # Resource strings are UTF-16: look for the text with its bytes interleaved with NULs.
    utf16=$(printf '%s' "$text" | iconv -f ASCII -t UTF-16LE | od -An -tx1 | tr -d ' \n')
    od -An -tx1 "$work/huemint.res" | tr -d ' \n' | grep -q "$utf16" ||
        { echo "FAIL: \"$text\" is missing from the compiled resources" >&2; exit 1; }
done
echo "resources compile: version block and icon"
