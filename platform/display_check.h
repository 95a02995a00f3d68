#pragma once
// Whether the program can show a window at all, asked before the toolkit starts, which
// would abort where it finds no display.

#include <QString>

namespace huemint::platform {

// On Linux: a Wayland compositor is named, or the X server that `x11Display` names
// (DISPLAY when it is empty) accepts a connection. Elsewhere the desktop is always there.
bool CanReachDisplay(const QString& x11Display);

}  // namespace huemint::platform
