#pragma once
// Huemint paints every window with the CPU into shared memory and has no OpenGL widget.
// Qt's Wayland platform nevertheless loads its EGL buffer integration as the first window
// shows, only to ask it whether Qt may draw the window's frame itself: that loads the GL
// driver (where no GPU is, Mesa's with its LLVM rasteriser, some 50 MiB) and doubles the
// time to the first window. Where the compositor draws the frames, that answer is not
// needed, and Qt is told that no integration is wanted.

namespace huemint::platform {

// Made once the application object exists, before the first window shows; ended once it
// has shown, when Qt has made its choice for the program's life. Meanwhile, on Qt's own
// Wayland platform with a compositor that draws the frames, and where the user has not
// chosen an integration (QT_WAYLAND_CLIENT_BUFFER_INTEGRATION), the choice is made through
// that variable; it is gone again before any other program can be started, so that none
// inherits it.
class WithoutGl {
public:
    WithoutGl();
    ~WithoutGl();
    WithoutGl(const WithoutGl&) = delete;
    WithoutGl& operator=(const WithoutGl&) = delete;

private:
    bool engaged_ = false;
};

}  // namespace huemint::platform
