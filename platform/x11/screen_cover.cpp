// On X11, through XWayland too, where the compositor puts a full-screen window where it
// likes: a window outside the window manager stays where it is placed, and no one gives
// it the X focus, so it grabs the keyboard.

#include "platform/screen_cover.h"

#include <QGuiApplication>
#include <QWidget>

namespace huemint::platform {
namespace {

bool OnX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

}  // namespace

void ShowCoveringScreen(QWidget& window) {
    if (OnX11()) {
        window.setWindowFlag(Qt::X11BypassWindowManagerHint);
        window.show();
    } else {
        window.showFullScreen();  // on the output of its screen
    }
}

void GiveKeys(QWidget& window) {
    window.activateWindow();
    if (OnX11()) {
        window.grabKeyboard();
    }
}

}  // namespace huemint::platform
