# Debian packages the two commands need, by purpose. Sourced by scripts/*.sh.

# Building and running the program.
BUILD_PACKAGES=(cmake ninja-build g++ libfmt-dev qt6-base-dev libgl-dev libxcb1-dev fonts-liberation fonts-dejavu-core)
# The Wayland clipboard keeper, which the package holds.
BUILD_PACKAGES+=(libwayland-dev)

# Showing it on a machine without a display, and taking its screenshot.
HEADLESS_PACKAGES=(xvfb xauth x11-utils)

# Running every test.
TEST_PACKAGES=(xvfb xauth xclip x11-xserver-utils dbus-daemon libxcb-xtest0-dev g++-mingw-w64-x86-64-posix wine wine64 clang libclang-rt-14-dev desktop-file-utils appstream dpkg-dev file lintian git adwaita-qt6 qt6-gtk-platformtheme libqt6svg6)

# The checks of the set-up's apt-get calls and of the documents' links.
TEST_PACKAGES+=(python3)

# The contrast grid's HTML page, loaded by headless Chromium.
TEST_PACKAGES+=(chromium)

# Compiling the GLSL form for code as a shader.
TEST_PACKAGES+=(glslang-tools)

# Compiling again, in the next run of the test command, only what changed.
TEST_PACKAGES+=(ccache)

# The Wayland tests: a headless Sway with XWayland, its virtual keyboard, clipboard and
# screenshot tools, and Qt's Wayland platform.
TEST_PACKAGES+=(sway xwayland x11-xserver-utils wtype wl-clipboard grim qt6-wayland libwayland-dev)
# The same in the compositors of Plasma and GNOME: KWin with its fake input protocol's
# definition, mutter, a session bus with the accessibility bus for finding windows and
# buttons, and xclip for the X programs there.
TEST_PACKAGES+=(kwin-wayland plasma-wayland-protocols mutter dbus-daemon at-spi2-core xclip)
# Picking through the desktops' own portals: GNOME Shell and its portal, KDE's portal with
# Qt 5's Wayland platform, which it runs on, and the portals' front end.
TEST_PACKAGES+=(gnome-shell xdg-desktop-portal xdg-desktop-portal-gnome xdg-desktop-portal-kde qtwayland5)

# The Windows side: Qt for Windows from Debian's source, Huemint.exe, the installer; and
# running them under Wine, driven from outside with XTEST, xclip and screen pixels. Wine's
# fonts stand in for Windows' (python3-fonttools makes its Microsoft Sans Serif).
WINDOWS_PACKAGES=(cmake ninja-build dpkg-dev perl libfmt-dev qt6-base-dev qt6-base-dev-tools g++-mingw-w64-x86-64-posix nsis zip)
WINE_PACKAGES=(wine wine64 fonts-wine python3-fonttools xvfb xclip xdotool imagemagick tesseract-ocr tesseract-ocr-eng)

# The start-up benchmark: a virtual X display, a session bus and the client library of
# the X DAMAGE extension; a headless Sway and Qt's Wayland platform for the native runs.
BENCH_PACKAGES=(xvfb xauth dbus-daemon libxcb-damage0-dev sway qt6-wayland mutter qt6-gtk-platformtheme)

# npm, to install from their lockfiles the tools that read the exports (tests/consumers/)
# and the colour libraries that made the reference tables; the consumers bring their own Node (22, which Style Dictionary 5 needs;
# Debian 12's is 18). Installed only where no npm is found: a Node from elsewhere brings
# its own npm, and Debian's would take its place.
NPM_PACKAGES=(nodejs npm)
