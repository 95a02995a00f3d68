#pragma once
// The screens as the compositor copied them, without the toolkit (wlroots' screen copy,
// natively and through XWayland): so that picking without the main window can ask for the
// copy before the program loads the toolkit, and the compositor copies meanwhile. The
// picker takes the copies as frozen screens (platform/screen_capture.h). Nothing where the
// compositor offers no screen copy, where it fails, or where no Wayland compositor is
// there; nothing on systems without Wayland. Where the copy was offered but failed, the
// copies say why.

#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace huemint::platform {

// A place on the desktop, in the compositor's logical pixels.
struct DesktopPoint {
    int x = 0;
    int y = 0;
};

// One output as the compositor copied it: 32-bit words 0xFFRRGGBB, top row first, in the
// output's device pixels, in shared memory that goes with the last owner of `pixels`.
struct ScreenCopy {
    std::string output;                   // the output's name, where the compositor tells it
    std::optional<DesktopPoint> position;  // its place on the desktop, likewise
    int width = 0;
    int height = 0;
    int stride = 0;  // bytes from one row to the next
    std::shared_ptr<unsigned char> pixels;
};
struct ScreenCopies {
    std::vector<ScreenCopy> screens;
    // Why no screen was copied where the compositor offers screen copy ("the compositor
    // offers the screen only in a pixel format that Huemint cannot read: Y210"); empty
    // where it copied, or offers no screen copy at all.
    std::string failure;
};

// Copies every output, waiting a few frames at most.
ScreenCopies CopyScreens();

// The same on a thread of its own, begun at once.
std::future<ScreenCopies> StartCopyingScreens();

}  // namespace huemint::platform
