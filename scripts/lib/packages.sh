# Debian packages the two commands need, by purpose. Sourced by scripts/*.sh.

# Building and running the program.
BUILD_PACKAGES=(cmake ninja-build g++ qt6-base-dev libgl-dev libxcb1-dev fonts-liberation fonts-dejavu-core)

# Showing it on a machine without a display, and taking its screenshot.
HEADLESS_PACKAGES=(xvfb xauth x11-utils)

# Running every test.
TEST_PACKAGES=(xvfb xauth xclip libxcb-xtest0-dev g++-mingw-w64-x86-64-posix wine wine64 clang libclang-rt-14-dev desktop-file-utils appstream dpkg-dev file)

# The start-up benchmark: a virtual X display, a session bus and the client library of
# the X DAMAGE extension.
BENCH_PACKAGES=(xvfb xauth dbus-daemon libxcb-damage0-dev)
