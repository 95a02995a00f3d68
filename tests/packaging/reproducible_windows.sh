#!/usr/bin/env bash
# reproducible_windows.sh SOURCE_DIR BUILD_DIR: checks that Huemint.exe, Huemint.com, the zip
# and the installer in BUILD_DIR, the Windows build of SOURCE_DIR that the test command
# has just made, are the same bytes when the same code is built again from a clone in a
# folder of another path length, later, with another umask, time zone and locale.
# Needs HUEMINT_QT_WINDOWS, the Qt for Windows that scripts/windows/build-qt.sh prints.
set -euo pipefail
source=$1
build=$2
: "${HUEMINT_QT_WINDOWS:?the Qt for Windows, as scripts/windows/build-qt.sh prints it}"
. "$(dirname "${BASH_SOURCE[0]}")/one_commit.sh"

again="$work/built again, in a longer path"
clone_commit "$again"
(umask 0002 && export TZ=Pacific/Kiritimati LC_ALL=C.UTF-8 && cd "$again" &&
    cmake --preset windows -DHUEMINT_BUILD_TESTS=OFF >/dev/null && cmake --build --preset windows -j 2 >/dev/null)
version=$(sed -n 's/^project(Huemint VERSION \([0-9.]*\).*/\1/p' "$source/CMakeLists.txt")
for artefact in Huemint.exe Huemint.com "Huemint-$version-windows-x64.zip" "Huemint-$version-setup.exe"; do
    first="$build/$artefact"
    second="$again/build/windows/$artefact"
    if ! cmp "$first" "$second"; then
        echo "FAIL: $build and a clone's build of $commit give different $artefact" >&2
        command -v diffoscope >/dev/null && diffoscope "$first" "$second" >&2
        exit 1
    fi
    echo "$build and a clone's build of $(git -C "$source" log -1 --format=%h) give the same $artefact: $(sha256sum "$first" | cut -c1-16)"
done
