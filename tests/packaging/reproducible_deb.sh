#!/usr/bin/env bash
# reproducible_deb.sh SOURCE_DIR: builds the .deb of SOURCE_DIR's last commit twice, from
# two clones in folders of different path lengths, one after the other, the second with
# another umask, time zone and locale, and checks that the two packages are the same
# bytes. Both builds leave the tests out; lintian checks the package too.
set -euo pipefail
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
commit=$(git -C "$source" rev-parse HEAD)
# What Debian's tools would set: every time in the package is the last commit's.
SOURCE_DATE_EPOCH=$(git -C "$source" log -1 --format=%ct)
export SOURCE_DATE_EPOCH

# build_package FOLDER: clones the commit into FOLDER, builds it and packages it there.
build_package() {
    local folder=$1
    git clone --quiet --shared --no-checkout "$source" "$folder"
    git -C "$folder" checkout --quiet --detach "$commit"
    cmake -S "$folder" -B "$folder/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DHUEMINT_BUILD_TESTS=OFF >/dev/null
    cmake --build "$folder/build" -j 2 >/dev/null
    (cd "$folder/build" && cpack -G DEB >/dev/null)
}

build_package "$work/a"
(umask 0002 && TZ=Pacific/Kiritimati LC_ALL=C.UTF-8 build_package "$work/second build, in a longer path")
first=$(ls "$work"/a/build/huemint_*_amd64.deb)
second=$(ls "$work"/second*/build/huemint_*_amd64.deb)
if ! cmp "$first" "$second"; then
    echo "FAIL: two builds of $commit give different packages" >&2
    command -v diffoscope >/dev/null && diffoscope "$first" "$second" >&2
    exit 1
fi
lintian --fail-on error,warning "$first" ||
    { echo "FAIL: lintian finds errors or warnings in the Release package" >&2; exit 1; }
echo "two builds of $(git -C "$source" log -1 --format=%h) give the same $(basename "$first"): $(sha256sum "$first" | cut -c1-16)"
