// X11 serves a selection from its owner's connection, so the text goes when the program
// goes. A clipboard manager, where one runs and confirms that it has saved the text,
// keeps it; otherwise the X11 keeper takes the clipboard. On Wayland the compositor
// serves the selection from its owner too; a compositor with data control lets the
// Wayland keeper take it over, and one without keeps the text itself (GNOME) or leaves
// keeping it to a manager of its own.
//
// Through XWayland the compositor carries the clipboard between its X and Wayland
// programs, but not every one carries an X owner's text to Wayland programs once that
// owner's window has lost the focus (KWin does not), so an X11 keeper would serve X
// programs alone. Where the compositor offers data control, the Wayland keeper takes the
// text over, and the compositor serves it to both kinds; elsewhere the X11 path stays.

#include "platform/clipboard_keeper.h"

#include "platform/keeper/launch.h"
#include "platform/x11/clipboard_manager.h"
#include "platform/x11/xcb_helpers.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>

#include <string>

namespace huemint::platform {
namespace {

bool StartKeeper(const char* fileName, const QByteArray& text, const std::string& argument) {
    const QString path = QCoreApplication::applicationDirPath() + u'/' + QString::fromLatin1(fileName);
    return keeper::StartClipboardKeeper(QFile::encodeName(path).toStdString(), text.toStdString(), argument);
}

bool OnWayland() { return QGuiApplication::platformName().startsWith(u"wayland"); }

void LetGoOfSelection() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard->ownsSelection()) {
        clipboard->clear(QClipboard::Selection);
    }
}

void HandToX11Keeper(xcb_connection_t* connection, const QByteArray& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    // The toolkit's own hand-over as it quits waits seconds for a manager that does not
    // answer; once ours is done, it is left nothing to hand over.
    if (x11::SaveToClipboardManager(connection)) {
        clipboard->clear(QClipboard::Clipboard);
    } else if (const xcb_window_t owner = x11::SelectionOwner(connection, x11::InternAtom(connection, "CLIPBOARD"));
               StartKeeper(keeper::X11KeeperFileName, text, std::to_string(owner))) {
        x11::AwaitClipboardTaken();
    }
    LetGoOfSelection();
}

// The Wayland keeper holds the text now, and the compositor hands it to X programs as the
// clipboard's new owner; a compositor that has not taken it over yet must not find this
// program's text there once it has ended.
void HandToWaylandKeeperThroughXWayland() {
    x11::AwaitClipboardTaken();
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard->ownsClipboard()) {
        clipboard->clear(QClipboard::Clipboard);
    }
    LetGoOfSelection();
}

}  // namespace

bool KeepWithoutWindow(const QString& text) {
    if (StartKeeper(keeper::WaylandKeeperFileName, text.toUtf8(), keeper::kTakeNow)) {
        return true;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    bool kept = false;
    if (xcb_connection_has_error(connection) == 0) {
        // Taken over from whoever holds X's clipboard now: the bridge of the compositor
        // where a Wayland program copied last.
        const xcb_window_t owner = x11::SelectionOwner(connection, x11::InternAtom(connection, "CLIPBOARD"));
        kept = owner != XCB_NONE && StartKeeper(keeper::X11KeeperFileName, text.toUtf8(), std::to_string(owner));
    }
    xcb_disconnect(connection);
    return kept;
}

QString ClipboardMarkerType() {
    return QStringLiteral("application/x-huemint-owner-%1").arg(QCoreApplication::applicationPid());
}

void HandClipboardToKeeper() {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    // Only while the clipboard holds this program's text; the data is then its own, and
    // reading it asks no other program.
    if (!clipboard->ownsClipboard() || !clipboard->mimeData()->hasFormat(ClipboardMarkerType())) {
        return;
    }
    const QByteArray text = clipboard->text().toUtf8();
    if (text.isEmpty()) {
        return;
    }
    const auto startWaylandKeeper = [&text] {
        return StartKeeper(keeper::WaylandKeeperFileName, text, ClipboardMarkerType().toStdString());
    };
    if (OnWayland()) {
        startWaylandKeeper();
    } else if (const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        // The Wayland keeper gives up at once where no compositor or no data control is there.
        if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") && startWaylandKeeper()) {
            HandToWaylandKeeperThroughXWayland();
        } else {
            HandToX11Keeper(x11->connection(), text);
        }
    }
}

}  // namespace huemint::platform
