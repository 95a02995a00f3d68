#!/usr/bin/env bash
# Runs the Windows side under Wine, each part in a throw-away Wine prefix of its own:
#  - the registry and shell code, with the System Info lookup, cross-compiled with
#    mingw-w64 and run against Wine's own registry;
#  - the real Huemint.exe and its installer from build/windows (scripts/windows/build.sh
#    makes them), driven from outside on a virtual X display (tests/wine/program_tests.sh).
#
# Usage: scripts/wine-tests.sh [build-folder]     (default: build/wine-tests)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"

ensure_packages "${WINE_PACKAGES[@]}" g++-mingw-w64-x86-64-posix
root=$HUEMINT_ROOT
out=$(mkdir -p "${1:-$root/build/wine-tests}" && cd "${1:-$root/build/wine-tests}" && pwd)
cxx=x86_64-w64-mingw32-g++-posix

flags=(-std=c++20 -O2 -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Wold-style-cast -Werror
       -static -I"$root")
"$cxx" "${flags[@]}" -o "$out/wine_tests.exe" "$root/tests/wine/wine_tests.cpp" \
    "$root/platform/windows/registry.cpp" "$root/platform/windows/shell.cpp" "$root/windows/info/sys_info.cpp" \
    -ladvapi32 -lshell32
"$cxx" "${flags[@]}" -o "$out/started_program.exe" "$root/tests/wine/started_program.cpp"
"$cxx" "${flags[@]}" -o "$out/window_probe.exe" "$root/tests/wine/window_probe.cpp"

export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
rm -rf "$out/prefix" "$out/sysinfo cases" "$out/program"
# However the run ends, no Wine server of these prefixes is left behind.
trap 'WINEPREFIX="$out/prefix" wineserver -k >/dev/null 2>&1 || true' EXIT

echo "wine-tests: preparing the Wine prefix"
if ! WINEPREFIX="$out/prefix" timeout 300 wineboot -i >"$out/wineboot.log" 2>&1; then
    echo "wine-tests: wineboot failed or took too long, see $out/wineboot.log"
    exit 1
fi
WINEPREFIX="$out/prefix" timeout 300 wine "$out/wine_tests.exe"
WINEPREFIX="$out/prefix" wineserver -k >/dev/null 2>&1 || true

echo "wine-tests: the program and its installer"
mkdir -p "$out/program"
timeout 900 "$root/tests/wine/program_tests.sh" "$root/build/windows" "$out" "$out/program"
