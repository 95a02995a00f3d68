#!/usr/bin/env bash
# Builds the Windows registry and shell code, with the System Info lookup, using
# mingw-w64, and runs its tests under Wine against Wine's own registry, in a throw-away
# Wine prefix inside the build folder. Skips, successfully, when mingw-w64 or Wine is
# not installed; it installs nothing itself.
#
# Usage: scripts/wine-tests.sh [build-folder]     (default: build/wine-tests)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
out=$(mkdir -p "${1:-$root/build/wine-tests}" && cd "${1:-$root/build/wine-tests}" && pwd)
cxx=x86_64-w64-mingw32-g++-posix

for tool in "$cxx" wine wineboot wineserver; do
    if ! command -v "$tool" >/dev/null; then
        echo "wine-tests: skipped, $tool is not installed (packages g++-mingw-w64-x86-64-posix wine wine64)"
        exit 0
    fi
done

flags=(-std=c++20 -O2 -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Wold-style-cast -Werror
       -static -I"$root")
"$cxx" "${flags[@]}" -o "$out/wine_tests.exe" "$root/tests/wine/wine_tests.cpp" \
    "$root/platform/registry_win.cpp" "$root/platform/shell_win.cpp" "$root/windows/info/sys_info.cpp" \
    -ladvapi32 -lshell32
"$cxx" "${flags[@]}" -o "$out/started_program.exe" "$root/tests/wine/started_program.cpp"

export WINEPREFIX="$out/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
rm -rf "$WINEPREFIX" "$out/sysinfo cases"
# However the run ends, no Wine server of this prefix is left behind.
trap 'wineserver -k >/dev/null 2>&1 || true' EXIT

echo "wine-tests: preparing the Wine prefix"
if ! timeout 300 wineboot -i >"$out/wineboot.log" 2>&1; then
    echo "wine-tests: wineboot failed or took too long, see $out/wineboot.log"
    exit 1
fi
timeout 300 wine "$out/wine_tests.exe"
