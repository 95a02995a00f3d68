#!/usr/bin/env bash
# reproducible_deb.sh SOURCE_DIR BUILD_DIR: checks that the .deb of BUILD_DIR, the
# Release build of SOURCE_DIR that the test command has just made (its own preset, with
# the tests left out), is the same bytes as the one a packager builds from a `git
# archive` tarball of the same code (plain cmake, build, cpack, no .git): in a folder of
# another path length, with SOURCE_DATE_EPOCH empty, which counts as unset, another umask,
# time zone and locale. lintian checks the package too.
set -euo pipefail
source=$1
build=$2
. "$(dirname "${BASH_SOURCE[0]}")/one_commit.sh"

(cd "$build" && rm -f huemint_*_amd64.deb && cpack >/dev/null)

# build_package FOLDER: the README's recipe, in FOLDER.
build_package() {
    local folder=$1
    cmake -S "$folder" -B "$folder/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DHUEMINT_BUILD_TESTS=OFF >/dev/null
    cmake --build "$folder/build" -j 2 >/dev/null
    (cd "$folder/build" && cpack >/dev/null)
}

tarball="$work/huemint-source.tar"
git -C "$source" archive --format=tar --prefix=huemint/ -o "$tarball" "$commit"
mkdir "$work/from a tarball, in a longer path"
tar -xf "$tarball" -C "$work/from a tarball, in a longer path"
(umask 0002 && SOURCE_DATE_EPOCH= TZ=Pacific/Kiritimati LC_ALL=C.UTF-8 build_package "$work/from a tarball"*/huemint)

first=$(ls "$build"/huemint_*_amd64.deb)
second=$(ls "$work"/from*/huemint/build/huemint_*_amd64.deb)
if ! cmp "$first" "$second"; then
    echo "FAIL: the packages of $commit from $build and from a tarball differ" >&2
    command -v diffoscope >/dev/null && diffoscope "$first" "$second" >&2
    exit 1
fi
lintian --fail-on error,warning "$first" ||
    { echo "FAIL: lintian finds errors or warnings in the Release package" >&2; exit 1; }
echo "$build and a tarball of $(git -C "$source" log -1 --format=%h) give the same $(basename "$first"): $(sha256sum "$first" | cut -c1-16)"
