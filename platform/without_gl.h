#pragma once
// Huemint paints every window with the CPU into shared memory and has no OpenGL widget.
// Qt's Wayland platform nevertheless loads its EGL buffer integration as the first window
// shows, only to ask it whether Qt may draw the window's frame itself: that loads the GL
// driver (where no GPU is, Mesa's with its LLVM rasteriser, some 50 MiB) and doubles the
// time to the first window. Qt is told that no integration is wanted; where the compositor
// draws no frames (GNOME's), the program draws its own title bars instead (ui/frame/).

namespace huemint::platform {

// Made once the application object exists, before the first window shows; ended once it
// has shown, when Qt has made its choice for the program's life. Meanwhile, on Qt's own
// Wayland platform, and where the user has not chosen an integration
// (QT_WAYLAND_CLIENT_BUFFER_INTEGRATION), the choice is made through that variable; it is
// gone again before any other program can be started, so that none inherits it.
class WithoutGl {
public:
    WithoutGl();
    ~WithoutGl();
    WithoutGl(const WithoutGl&) = delete;
    WithoutGl& operator=(const WithoutGl&) = delete;

    // Whether the windows need title bars of the program's own: the compositor draws no
    // frames, Qt draws none without the integration, and the user did not ask Qt for none
    // (QT_WAYLAND_DISABLE_WINDOWDECORATION).
    bool WindowsNeedOwnFrames() const { return ownFrames_; }

private:
    bool engaged_ = false;
    bool ownFrames_ = false;
};

}  // namespace huemint::platform
