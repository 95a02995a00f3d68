// huemint-clipboard-keeper: serves a text on the X11 clipboard after the program that set
// it has ended, until another program takes the clipboard or the X server goes away.
// How it is started: platform/keeper/launch.h. Plain xcb, so that it starts fast and
// needs no more than the X11 support the program already has.

#include "platform/keeper/keeper_process.h"
#include "platform/x11/xcb_helpers.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace {

using namespace huemint::platform::x11;
using huemint::platform::keeper::Texts;

struct Atoms {
    xcb_atom_t clipboard;
    xcb_atom_t targets;
    xcb_atom_t utf8String;
    xcb_atom_t text;
};

// A server timestamp, which the selection rules ask for in place of CurrentTime: the time
// of an empty append to a property of our own window.
xcb_timestamp_t ServerTime(xcb_connection_t* connection, xcb_window_t window) {
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, nullptr);
    xcb_flush(connection);
    while (const XcbPtr<xcb_generic_event_t> event{xcb_wait_for_event(connection)}) {
        if (EventType(*event) == XCB_PROPERTY_NOTIFY) {
            return reinterpret_cast<const xcb_property_notify_event_t*>(event.get())->time;
        }
    }
    return XCB_CURRENT_TIME;
}

// Only from the window named: had another program taken the clipboard meanwhile, its text
// is the newer one. The server grab makes the check and the take-over one step.
bool TakeOver(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t clipboard, xcb_window_t previousOwner) {
    const xcb_timestamp_t now = ServerTime(connection, window);
    xcb_grab_server(connection);
    if (SelectionOwner(connection, clipboard) == previousOwner) {
        xcb_set_selection_owner(connection, window, clipboard, now);
    }
    xcb_ungrab_server(connection);
    return SelectionOwner(connection, clipboard) == window;
}

// Writes the converted text into the requestor's property; false for targets not served.
// A requestor that has gone only causes an error event, which the keeper ignores: nothing
// here waits for the requestor.
bool Store(xcb_connection_t* connection, const Atoms& atoms, const Texts& texts, xcb_window_t requestor,
           xcb_atom_t target, xcb_atom_t property) {
    const auto put = [&](xcb_atom_t type, const std::string& bytes) {
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, requestor, property, type, 8,
                            static_cast<std::uint32_t>(bytes.size()), bytes.data());
        return true;
    };
    if (target == atoms.targets) {
        const std::array<xcb_atom_t, 4> offered{atoms.targets, atoms.utf8String, XCB_ATOM_STRING, atoms.text};
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, requestor, property, XCB_ATOM_ATOM, 32,
                            static_cast<std::uint32_t>(offered.size()), offered.data());
        return true;
    }
    if (target == atoms.utf8String) {
        return put(atoms.utf8String, texts.utf8);
    }
    if (target == XCB_ATOM_STRING || target == atoms.text) {
        return put(XCB_ATOM_STRING, texts.latin1);
    }
    return false;
}

void Answer(xcb_connection_t* connection, const Atoms& atoms, const Texts& texts,
            const xcb_selection_request_event_t& request) {
    // Old requestors name no property; the target's atom serves as one then.
    const xcb_atom_t property = request.property == XCB_ATOM_NONE ? request.target : request.property;
    xcb_selection_notify_event_t notify{};
    notify.response_type = XCB_SELECTION_NOTIFY;
    notify.time = request.time;
    notify.requestor = request.requestor;
    notify.selection = request.selection;
    notify.target = request.target;
    if (Store(connection, atoms, texts, request.requestor, request.target, property)) {
        notify.property = property;  // left at None, it tells the requestor the target is refused
    }
    xcb_send_event(connection, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&notify));
    xcb_flush(connection);
}

void Serve(xcb_connection_t* connection, const Atoms& atoms, const Texts& texts) {
    // No event comes once the connection is lost.
    while (const XcbPtr<xcb_generic_event_t> event{xcb_wait_for_event(connection)}) {
        if (EventType(*event) == XCB_SELECTION_CLEAR) {
            return;  // another program has the clipboard now
        }
        if (EventType(*event) == XCB_SELECTION_REQUEST) {
            Answer(connection, atoms, texts, *reinterpret_cast<const xcb_selection_request_event_t*>(event.get()));
        }
    }
}

int Keep(xcb_window_t previousOwner, const Texts& texts) {
    int screenNumber = 0;
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(xcb_connect(nullptr, &screenNumber),
                                                                                   &xcb_disconnect);
    if (xcb_connection_has_error(connection.get()) != 0) {
        return 1;
    }
    xcb_connection_t* c = connection.get();
    const Atoms atoms{InternAtom(c, "CLIPBOARD"), InternAtom(c, "TARGETS"), InternAtom(c, "UTF8_STRING"),
                      InternAtom(c, "TEXT")};

    const xcb_window_t window = xcb_generate_id(c);
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c, 0, window, DefaultScreen(c, screenNumber)->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
    if (!TakeOver(c, window, atoms.clipboard, previousOwner)) {
        return 1;
    }
    huemint::platform::keeper::ReportReady();
    Serve(c, atoms, texts);
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2 || !huemint::platform::keeper::Detach()) {
        return 2;
    }
    char* end = nullptr;
    const unsigned long previousOwner = std::strtoul(argv[1], &end, 10);
    std::optional<std::string> text = huemint::platform::keeper::ReadText();
    if (*end != '\0' || previousOwner == 0 || previousOwner > UINT32_MAX || !text) {
        return 2;
    }
    return Keep(static_cast<xcb_window_t>(previousOwner), Texts(std::move(*text)));
}
