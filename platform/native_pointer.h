#pragma once
// The pointer in the windowing system's own pixels, where the system tells it: finer than
// the toolkit's logical position at scale factors above 1. Used by screen_pixels.cpp.

#include <QPoint>

#include <optional>

namespace huemint::platform {

// The pointer's position on the desktop in device pixels; nothing where not known.
std::optional<QPoint> NativePointerPosition();
// Puts the pointer on a device pixel of the desktop; false where that cannot be done.
bool WarpNativePointer(QPoint devicePixel);

}  // namespace huemint::platform
