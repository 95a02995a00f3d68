#include "platform/display_check.h"

#include <QtGlobal>

#include <xcb/xcb.h>

namespace huemint::platform {

bool CanReachDisplay(const QString& x11Display) {
    // A Wayland socket is the compositor's to judge, and Qt's to report on.
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        return true;
    }
    const QByteArray name = x11Display.isEmpty() ? qgetenv("DISPLAY") : x11Display.toLocal8Bit();
    if (name.isEmpty()) {
        return false;
    }
    // A local connection takes a fraction of a millisecond; the toolkit opens its own.
    xcb_connection_t* connection = xcb_connect(name.constData(), nullptr);
    const bool reached = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return reached;
}

}  // namespace huemint::platform
