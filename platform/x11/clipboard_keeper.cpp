// X11 serves a selection from its owner's connection, so the text goes when the program
// goes. A clipboard manager, where one runs, saves it: Qt hands the text over as the
// application object is destroyed. Without one, the keeper program takes the clipboard.
// Wayland compositors keep the text themselves or through their own managers.

#include "platform/clipboard_keeper.h"

#include "platform/x11/keeper_launch.h"
#include "platform/x11/xcb_helpers.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>

namespace huemint::platform {
namespace {

// X gives every client a range of resource ids of its own.
bool IsWindowOf(xcb_connection_t* connection, xcb_window_t window) {
    const xcb_setup_t* setup = xcb_get_setup(connection);
    return window != XCB_WINDOW_NONE && (window & ~setup->resource_id_mask) == setup->resource_id_base;
}

}  // namespace

void HandClipboardToKeeper() {
    const auto* native = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (native == nullptr) {
        return;
    }
    xcb_connection_t* connection = native->connection();
    const xcb_window_t owner = x11::SelectionOwner(connection, x11::InternAtom(connection, "CLIPBOARD"));
    if (!IsWindowOf(connection, owner) ||
        x11::SelectionOwner(connection, x11::InternAtom(connection, "CLIPBOARD_MANAGER")) != XCB_WINDOW_NONE) {
        return;
    }
    const QByteArray text = QGuiApplication::clipboard()->text().toUtf8();
    if (text.isEmpty()) {
        return;
    }
    const QString keeper = QCoreApplication::applicationDirPath() + u'/' + QString::fromLatin1(x11::KeeperFileName);
    x11::StartClipboardKeeper(QFile::encodeName(keeper).toStdString(), text.toStdString(), owner);
}

}  // namespace huemint::platform
