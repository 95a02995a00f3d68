#include "platform/x11/clipboard_manager.h"

#include "platform/x11/xcb_helpers.h"

#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>

#include <functional>
#include <optional>

namespace huemint::platform::x11 {
namespace {

// A manager saves a text within milliseconds; one that has not answered by then is
// taken for none, and the keeper keeps the text.
constexpr int kManagerTimeoutMs = 1000;
constexpr int kClearTimeoutMs = 1000;

// What the manager does while it saves: it reads the clipboard from its owner, which the
// toolkit answers, and then answers our own window, which is caught before the toolkit
// sees it.
class SaveAnswer final : public QAbstractNativeEventFilter {
public:
    SaveAnswer(xcb_window_t requestor, xcb_atom_t clipboard) : requestor_(requestor), clipboard_(clipboard) {}

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) override {
        if (eventType != "xcb_generic_event_t") {
            return false;
        }
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if (EventType(*event) == XCB_SELECTION_REQUEST) {
            read_ = read_ || reinterpret_cast<const xcb_selection_request_event_t*>(event)->selection == clipboard_;
            return false;  // the toolkit answers it
        }
        if (EventType(*event) != XCB_SELECTION_NOTIFY ||
            reinterpret_cast<const xcb_selection_notify_event_t*>(event)->requestor != requestor_) {
            return false;
        }
        // A manager that says it saved the clipboard without reading it has not: the
        // window managers of XWayland answer so at once and keep nothing.
        saved = reinterpret_cast<const xcb_selection_notify_event_t*>(event)->property != XCB_ATOM_NONE && read_;
        return true;
    }

    std::optional<bool> saved;

private:
    xcb_window_t requestor_;
    xcb_atom_t clipboard_;
    bool read_ = false;
};

// Runs the toolkit's events, which answer the manager's requests for the clipboard's
// contents, until `done` or the time is up.
void ProcessEventsUntil(const std::function<bool()>& done, int timeoutMs) {
    // The timer's own event ends the wait for events, so the time is up exactly when it fires.
    bool timeUp = false;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&timeUp] { timeUp = true; });
    timer.start(timeoutMs);
    while (!done() && !timeUp) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
    }
}

}  // namespace

bool SaveToClipboardManager(xcb_connection_t* connection) {
    const xcb_atom_t manager = InternAtom(connection, "CLIPBOARD_MANAGER");
    if (SelectionOwner(connection, manager) == XCB_WINDOW_NONE) {
        return false;
    }
    const xcb_window_t requestor = xcb_generate_id(connection);
    xcb_create_window(connection, 0, requestor, DefaultScreen(connection, 0)->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    SaveAnswer answer(requestor, InternAtom(connection, "CLIPBOARD"));
    QAbstractEventDispatcher::instance()->installNativeEventFilter(&answer);
    xcb_convert_selection(connection, requestor, manager, InternAtom(connection, "SAVE_TARGETS"),
                          InternAtom(connection, "HUEMINT_SAVE_TARGETS"), XCB_CURRENT_TIME);
    xcb_flush(connection);
    ProcessEventsUntil([&answer] { return answer.saved.has_value(); }, kManagerTimeoutMs);
    QAbstractEventDispatcher::instance()->removeNativeEventFilter(&answer);
    xcb_destroy_window(connection, requestor);
    xcb_flush(connection);
    return answer.saved.value_or(false);
}

void AwaitClipboardTaken() {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    ProcessEventsUntil([clipboard] { return !clipboard->ownsClipboard(); }, kClearTimeoutMs);
}

}  // namespace huemint::platform::x11
