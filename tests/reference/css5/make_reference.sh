#!/bin/bash
# Computes tests/color/css5_reference.tsv once, with headless Chromium (Debian's chromium): each text of
# cases.txt and of the generator in reference.html, with the colour Chromium computes
# for it, or INVALID. The tests read the table; they never run Chromium.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
table=$here/../../color/css5_reference.tsv
cases=$(python3 -c 'import sys, urllib.parse; print(urllib.parse.quote(open(sys.argv[1]).read()))' "$here/cases.txt")
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
{
    echo "# $(chromium --version 2>/dev/null | head -1); made by make_reference.sh"
    chromium --headless --no-sandbox --disable-gpu --user-data-dir="$profile" \
        --dump-dom "file://$here/reference.html?cases=$cases" 2>/dev/null |
        python3 -c 'import html, re, sys; print(html.unescape(re.search(r"<pre id=\"out\">(.*?)</pre>", sys.stdin.read(), re.S).group(1)), end="")'
} >"$table"
echo "$(grep -vc "^#" "$table") rows in $table"
