#pragma once
// The screens copied once, for picking a colour on a frozen desktop where a program
// cannot read the screen live but the compositor copies it for it (platform/screen_copy.h),
// as the toolkit's screens. Nothing here talks to the compositor before the first capture.

#include "platform/screen_copy.h"

#include <QImage>
#include <QPoint>

#include <future>
#include <string>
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

// The same, with why there are none where the compositor offers screen copy but it
// failed (ScreenCopies::failure).
struct Capture {
    FrozenScreens screens;
    std::string failure;
};
Capture CaptureScreensOrFailure();

// Copies begun before the toolkit started, for the next CaptureScreens to take instead of
// copying (picking with no main window, where the frozen screens are the first window).
void TakeEarlyCopies(std::future<ScreenCopies> copies);

// The square of `size` pixels of `frozen` centred on `centre` (size odd), one image pixel
// to a device pixel; what lies beyond the screen is black, as on the live screen.
QImage ReadAround(const FrozenScreen& frozen, QPoint centre, int size);

}  // namespace huemint::platform
