#pragma once
// Who draws the frames of windows on a Wayland desktop: the compositor, where it offers
// server-side decorations (xdg-decoration: Sway and the other wlroots compositors, KWin),
// or each program (GNOME's compositor, Weston).

namespace huemint::platform {

// Whether the compositor that WAYLAND_DISPLAY names offers to draw the frames of windows,
// asked on a short connection of our own; false where it does not answer at once, and
// without Wayland.
bool CompositorDrawsWindowFrames();

}  // namespace huemint::platform
