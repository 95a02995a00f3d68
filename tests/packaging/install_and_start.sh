#!/usr/bin/env bash
# install_and_start.sh BUILD_DIR: installs into a prefix with blanks and non-ASCII
# characters and starts the installed program there.
set -euo pipefail
build=$1
source "$(dirname "$0")/start_installed.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/Programme für alle/huemint 1"

cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/huemint bin/huemint-clipboard-keeper bin/huemint-wayland-clipboard-keeper \
            share/applications/org.huemint.Huemint.desktop \
            share/metainfo/org.huemint.Huemint.metainfo.xml \
            share/icons/hicolor/16x16/apps/org.huemint.Huemint.png \
            share/icons/hicolor/256x256/apps/org.huemint.Huemint.png \
            share/icons/hicolor/scalable/apps/org.huemint.Huemint.svg \
            share/man/man1/huemint.1.gz share/man/man1/huemint-clipboard-keeper.1.gz \
            share/man/man1/huemint-wayland-clipboard-keeper.1.gz \
            share/doc/huemint/copyright; do
    [ -f "$prefix/$file" ] || { echo "FAIL: $file was not installed" >&2; exit 1; }
done
start_installed "$prefix/bin/huemint"
echo "installed into '$prefix' and started"
