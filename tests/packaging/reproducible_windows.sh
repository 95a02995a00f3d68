#!/usr/bin/env bash
# reproducible_windows.sh SOURCE_DIR: builds Huemint.exe, the portable zip and the
# installer of SOURCE_DIR's last commit twice, from two clones in folders of different
# path lengths, one after the other (so at other times, and the second with another
# umask, time zone and locale), and checks that each is the same bytes both times.
# Needs HUEMINT_QT_WINDOWS, the Qt for Windows that scripts/windows/build-qt.sh prints.
set -euo pipefail
source=$1
: "${HUEMINT_QT_WINDOWS:?the Qt for Windows, as scripts/windows/build-qt.sh prints it}"
. "$(dirname "${BASH_SOURCE[0]}")/one_commit.sh"

# build FOLDER: clones the commit into FOLDER and builds the Windows artefacts there.
build() {
    local folder=$1
    clone_commit "$folder"
    (cd "$folder" && cmake --preset windows -DHUEMINT_BUILD_TESTS=OFF >/dev/null &&
        cmake --build --preset windows -j 2 >/dev/null)
}

build "$work/a"
sleep 1  # another second for every time a build might take
(umask 0002 && TZ=Pacific/Kiritimati LC_ALL=C.UTF-8 build "$work/second build, in a longer path")
version=$(sed -n 's/^project(Huemint VERSION \([0-9.]*\).*/\1/p' "$source/CMakeLists.txt")
for artefact in Huemint.exe "Huemint-$version-windows-x64.zip" "Huemint-$version-setup.exe"; do
    first="$work/a/build/windows/$artefact"
    second="$work/second build, in a longer path/build/windows/$artefact"
    if ! cmp "$first" "$second"; then
        echo "FAIL: two builds of $commit give different $artefact" >&2
        command -v diffoscope >/dev/null && diffoscope "$first" "$second" >&2
        exit 1
    fi
    echo "two builds of $(git -C "$source" log -1 --format=%h) give the same $artefact: $(sha256sum "$first" | cut -c1-16)"
done
