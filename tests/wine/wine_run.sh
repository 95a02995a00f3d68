#!/usr/bin/env bash
# Runs a Windows program in the Wine session of wine_session.sh; CMake's emulator for the
# tests of a Windows build. Its exit status is the program's.
#
# Usage: wine_run.sh STATE PROGRAM [ARGUMENTS...]
set -euo pipefail
state=$1
shift
[ -s "$state/display" ] || { echo "wine-run: no Wine session in $state (wine_session.sh start)" >&2; exit 1; }
export WINEPREFIX="$state/prefix" DISPLAY=":$(cat "$state/display")" WINEDEBUG=-all \
    WINEDLLOVERRIDES="mscoree,mshtml="
exec wine "$@"
