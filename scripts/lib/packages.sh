# Debian packages the two commands need, by purpose. Sourced by scripts/*.sh.

# Building and running the program.
BUILD_PACKAGES=(cmake ninja-build g++ qt6-base-dev libgl-dev fonts-liberation fonts-dejavu-core)

# Showing it on a machine without a display, and taking its screenshot.
HEADLESS_PACKAGES=(xvfb xauth x11-utils)

# Running every test.
TEST_PACKAGES=(xvfb xauth xclip)
