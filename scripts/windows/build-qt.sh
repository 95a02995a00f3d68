#!/usr/bin/env bash
# Builds a static Qt for 64-bit Windows (Core, Gui, Widgets, Test, the windows platform
# plugin and the windowsvista style) from Debian's own qtbase source of the version
# installed here, cross-compiled with mingw-w64, and keeps it in a cache outside the
# clone, keyed by the Qt version and the configure options. A machine builds it once
# (about 25 minutes on 2 cores); later runs find it. Prints the Qt prefix as its last
# line.
#
# Usage: scripts/windows/build-qt.sh [--fetch]   (cache: $HUEMINT_QT_CACHE, or
#                                                 ${XDG_CACHE_HOME:-~/.cache}/huemint)
# --fetch only downloads and unpacks the source where Qt is not cached yet, so that the
# build that follows needs no package manager: the test command builds Qt while apt
# installs the rest.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../lib/common.sh"

ensure_packages "${WINDOWS_PACKAGES[@]}"

# Only what Huemint uses. wintab and iaccessible2 are not in Debian's tarball: tablet
# events are off, and accessibility goes through UI Automation, which needs neither.
# The parts of Widgets and Gui that Huemint does not use are left out too, a sixth of the
# build's objects. Fonts come from the system (DirectWrite), not FreeType.
options=(
    -release -static -static-runtime -xplatform win32-g++ -qt-host-path /usr
    -nomake examples -nomake tests
    -no-feature-network -no-feature-sql -no-feature-xml -no-feature-dbus -no-opengl
    -no-feature-printsupport -no-feature-concurrent
    -no-feature-tabletevent -no-feature-direct2d -no-feature-directwrite3 -no-feature-vulkan
    -no-icu -qt-zlib -qt-libpng -no-libjpeg -no-freetype -qt-harfbuzz -qt-pcre
    -qt-doubleconversion
)
unused=(
    # widgets and dialogs (the windowsvista style needs the tab bar, the dock widget, the
    # spin box, the table view, the text edit and the input dialog)
    calendarwidget colordialog columnview datawidgetmapper datetimeedit dial errormessage
    fontcombobox fontdialog keysequenceedit lcdnumber mdiarea progressdialog splashscreen
    tablewidget textbrowser toolbox treewidget undoview wizard graphicseffect graphicsview
    gestures scroller style-stylesheet syntaxhighlighter
    # documents, images and the rest
    textmarkdownreader textmarkdownwriter textodfwriter pdf picture movie gif jpeg
    imageformat_ppm undocommand undogroup undostack sessionmanager
    systemtrayicon sharedmemory systemsemaphore concatenatetablesproxymodel
    transposeproxymodel hijricalendar islamiccivilcalendar jalalicalendar
)
options+=("${unused[@]/#/-no-feature-}")
toolchain="$HUEMINT_ROOT/cmake/mingw-w64-x86_64.cmake"
# Debian keeps the host Qt's CMake packages under the multiarch folder.
cmake_options=(-G Ninja -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(gcc -dumpmachine)/cmake")

version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
key=$(printf '%s\n' "$version" "${options[@]}" "${cmake_options[@]}" | cat - "$toolchain" | sha256sum | cut -c1-12)
cache=${HUEMINT_QT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/huemint}
prefix="$cache/qt-${version%%+*}-mingw-w64-static-$key"

mkdir -p "$cache"
exec 9>"$cache/qt-build.lock"
flock 9   # a second run waits for the first build rather than starting its own
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

work="$cache/qt-build-$key"
# Debian's source of the installed version, fetched once; the deb-src entry is added
# where missing.
if [ ! -f "$work/src/.complete" ]; then
    rm -rf "$work"
    mkdir -p "$work"
    cd "$work"
    if ! apt-get source --print-uris "qt6-base=$version" 2>/dev/null | grep -q orig; then
        ensure_deb_src
    fi
    echo "build-qt: fetching qtbase $version source" >&2
    wait_for_apt apt-get source -qq --download-only "qt6-base=$version" >&2
    dpkg-source -x --no-check ./*.dsc src >/dev/null
    touch src/.complete
fi
if [ "${1:-}" = --fetch ]; then
    exit 0
fi

rm -rf "$work/build" "$prefix"
mkdir -p "$prefix/share/huemint"
# Qt's installed toolchain file loads ours by path, so a copy lives with Qt, not the clone.
cp "$toolchain" "$prefix/share/huemint/"
toolchain="$prefix/share/huemint/$(basename "$toolchain")"
cd "$work"

echo "build-qt: configuring (log: $work/configure.log)" >&2
mkdir build
cd build
if ! ../src/configure -prefix "$prefix" "${options[@]}" -- "${cmake_options[@]}" \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" >../configure.log 2>&1; then
    tail -40 ../configure.log >&2
    exit 1
fi
echo "build-qt: building, about 25 minutes on 2 cores (log: $work/build.log)" >&2
start=$SECONDS
if ! cmake --build . --parallel "$(nproc)" >../build.log 2>&1; then
    tail -40 ../build.log >&2
    exit 1
fi
cmake --install . >../install.log 2>&1
echo "build-qt: built in $(( (SECONDS - start) / 60 )) min, $(du -sh "$prefix" | cut -f1)" >&2
touch "$prefix/.complete"
cd "$cache"
rm -rf "$work"
echo "$prefix"
