#!/usr/bin/env bash
# debian_package.sh BUILD_DIR: builds the .deb, checks what it holds and what it
# depends on, has lintian check it, and starts the program unpacked from it.
set -euo pipefail
build=$1
source "$(dirname "$0")/start_installed.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$build" && cpack -G DEB -B "$work" >/dev/null)
package=$(ls "$work"/huemint_*_amd64.deb)
contents=$(dpkg-deb --contents "$package")
for file in ./usr/bin/huemint ./usr/share/applications/org.huemint.Huemint.desktop \
            ./usr/share/icons/hicolor/48x48/apps/org.huemint.Huemint.png \
            ./usr/share/man/man1/huemint.1.gz ./usr/share/man/man1/huemint-clipboard-keeper.1.gz \
            ./usr/share/doc/huemint/copyright ./usr/share/doc/huemint/changelog.gz; do
    grep -qF "$file" <<<"$contents" || { echo "FAIL: $file is not in the package" >&2; exit 1; }
done
depends=$(dpkg-deb --field "$package" Depends)
grep -q 'libqt6widgets6' <<<"$depends" ||
    { echo "FAIL: the package does not depend on Qt's widgets library" >&2; exit 1; }
grep -qE '(^|, )qt6-wayland(,|$)' <<<"$depends" ||
    { echo "FAIL: the package does not depend on Qt's Wayland platform, qt6-wayland" >&2; exit 1; }
# What a distribution's archive asks of a package: not one lintian error or warning.
lintian --fail-on error,warning --display-info --info "$package" ||
    { echo "FAIL: lintian finds errors or warnings in $(basename "$package")" >&2; exit 1; }
dpkg-deb --extract "$package" "$work/root"
start_installed "$work/root/usr/bin/huemint"
echo "$(basename "$package") holds the program and starts"
