#include "platform/native_pointer.h"

#include "platform/x11/xcb_helpers.h"

#include <QGuiApplication>

namespace huemint::platform {
namespace {

// The toolkit's connection to the X server, when it runs on X11.
xcb_connection_t* Connection() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_window_t Root(xcb_connection_t* connection) { return x11::DefaultScreen(connection, 0)->root; }

}  // namespace

std::optional<QPoint> NativePointerPosition() {
    xcb_connection_t* connection = Connection();
    if (connection == nullptr) {
        return std::nullopt;
    }
    const x11::XcbPtr<xcb_query_pointer_reply_t> pointer(
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, Root(connection)), nullptr));
    if (!pointer || pointer->same_screen == 0) {
        return std::nullopt;
    }
    return QPoint(pointer->root_x, pointer->root_y);
}

bool WarpNativePointer(QPoint devicePixel) {
    xcb_connection_t* connection = Connection();
    if (connection == nullptr) {
        return false;
    }
    xcb_warp_pointer(connection, XCB_WINDOW_NONE, Root(connection), 0, 0, 0, 0,
                     static_cast<std::int16_t>(devicePixel.x()), static_cast<std::int16_t>(devicePixel.y()));
    xcb_flush(connection);
    return true;
}

}  // namespace huemint::platform
