#pragma once
// The screens copied once, for picking a colour on a frozen desktop where a program
// cannot read the screen live but the compositor copies it for it (wlroots' screen copy,
// natively and through XWayland). Nothing here talks to the compositor before the first
// capture.

#include <QImage>
#include <QPoint>

#include <vector>

class QScreen;

namespace huemint::platform {

// One screen as it was: its image in the compositor's device pixels, which may be finer
// than the toolkit's (through XWayland a scaled output shows the toolkit logical pixels).
struct FrozenScreen {
    QScreen* screen = nullptr;
    QImage image;  // Format_RGB32, top row first
};
using FrozenScreens = std::vector<FrozenScreen>;

// Every screen the compositor copied; nothing where it offers no screen copy, where it
// fails, or where no Wayland compositor is there, so that another picker picks.
FrozenScreens CaptureScreens();

// Begins the copy on a thread of its own, for the next CaptureScreens to take: before the
// toolkit starts, so that the compositor copies while the toolkit starts (picking with no
// main window, where the frozen screens are the first window).
void StartCapturingScreens();

// The square of `size` pixels of `frozen` centred on `centre` (size odd), one image pixel
// to a device pixel; what lies beyond the screen is black, as on the live screen.
QImage ReadAround(const FrozenScreen& frozen, QPoint centre, int size);

}  // namespace huemint::platform
