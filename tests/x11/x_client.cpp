/*
 * Drives an X server through xcb from the test's side: it converts and owns selections, plays the
 * clipboard manager, looks up windows, paints the root window and fakes keyboard and pointer input
 * through XTEST. Requests only queue up in xcb until something flushes them or waits for a reply,
 * so successful input and painting end in the round trip of Sync. Convert, AnswerRequests and
 * ShowFocusedWindow draw from one event queue through NextEvent and drop the events they do not
 * look for. Typing goes from character to keysym, from keysym to keycode in the server's keyboard
 * map, and from there to fake presses and releases.
 */
#include "tests/x11/x_client.h"

#include <xcb/xtest.h>

#include <array>
#include <chrono>
#include <poll.h>
#include <thread>
#include <vector>

namespace huemint::test {
namespace {

using platform::x11::EventType;
using platform::x11::XcbPtr;
using Clock = std::chrono::steady_clock;

// The limit for one wait in NextEvent, not for a whole method: an unrelated event that arrives
// starts the next wait afresh.
constexpr int kAnswerTimeoutMs = 5000;
constexpr auto kWindowTimeout = std::chrono::seconds(20);

xcb_keysym_t KeysymOf(char key) {
    switch (key) {
        case '\t':
            return 0xFF09;
        case '\x1b':
            return 0xFF1B;
        default:
            return static_cast<unsigned char>(key);  // printable ASCII keysyms are the characters
    }
}

// Where a keysym lies on the keyboard: its key, and whether Shift is needed for it.
struct Key {
    xcb_keycode_t code;
    bool shifted;
};

std::optional<Key> FindKey(xcb_connection_t* connection, xcb_keysym_t keysym) {
    const xcb_setup_t* setup = xcb_get_setup(connection);
    // Both ends are inclusive, hence the 1: keycodes 8 to 255 give 248, which still fits the byte
    // the request takes.
    const auto count = static_cast<std::uint8_t>(setup->max_keycode - setup->min_keycode + 1);
    const XcbPtr<xcb_get_keyboard_mapping_reply_t> map(xcb_get_keyboard_mapping_reply(
        connection, xcb_get_keyboard_mapping(connection, setup->min_keycode, count), nullptr));
    if (!map) {
        return std::nullopt;
    }
    const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(map.get());
    const int perKey = map->keysyms_per_keycode;
    for (int key = 0; key < count; ++key) {
        // The map is a table of perKey columns for each keycode. Column 0 is the plain key and
        // column 1 the key with Shift; later columns need other modifiers, which Type cannot hold,
        // so they are left out. With 7 columns and a lowest keycode of 8, a match at index 211 is
        // key 30, column 1: keycode 38 with Shift.
        for (int column = 0; column < std::min(perKey, 2); ++column) {
            if (keysyms[key * perKey + column] == keysym) {
                return Key{static_cast<xcb_keycode_t>(setup->min_keycode + key), column == 1};
            }
        }
    }
    return std::nullopt;
}

// Only queues the press. The key stays down on the server until a matching Release, and the caller
// has to flush or sync.
void Press(xcb_connection_t* connection, xcb_keycode_t code) {
    xcb_test_fake_input(connection, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
}

void Release(xcb_connection_t* connection, xcb_keycode_t code) {
    xcb_test_fake_input(connection, XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
}

}  // namespace

// xcb_connect writes the preferred screen number into screen_, which is declared before
// connection_ so that its own initialiser does not overwrite that number. A failed connection is
// still an object and not null, so the error state has to be asked for; window_ then stays None.
XClient::XClient() : connection_(xcb_connect(nullptr, &screen_)) {
    if (IsConnected()) {
        window_ = CreateWindow();
    }
}

// Right for a failed connection too, which xcb also frees here. Closing makes the server destroy
// this client's windows and give up the selections they own.
XClient::~XClient() { xcb_disconnect(connection_); }

bool XClient::IsConnected() const { return xcb_connection_has_error(connection_) == 0; }

// Input-only and never mapped here: enough to own selections and to receive properties. Such a
// window must have depth 0 and no border. The request is not flushed, so another client may not
// find the window until a later call sends it.
xcb_window_t XClient::CreateWindow() {
    const xcb_window_t window = xcb_generate_id(connection_);
    xcb_create_window(connection_, 0, window, platform::x11::DefaultScreen(connection_, screen_)->root, 0, 0, 1, 1,
                      0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    return window;
}

void XClient::DestroyWindow(xcb_window_t window) {
    xcb_destroy_window(connection_, window);
    xcb_flush(connection_);
}

xcb_atom_t XClient::Atom(const char* name) const { return platform::x11::InternAtom(connection_, name); }

QByteArray XClient::AtomName(xcb_atom_t atom) const {
    const XcbPtr<xcb_get_atom_name_reply_t> reply(
        xcb_get_atom_name_reply(connection_, xcb_get_atom_name(connection_, atom), nullptr));
    return reply ? QByteArray(xcb_get_atom_name_name(reply.get()), xcb_get_atom_name_name_length(reply.get()))
                 : QByteArray();
}

// Setting an owner brings no reply, so the server is asked who owns the selection now; that
// question also sends the request.
bool XClient::Own(const char* selection) {
    const xcb_atom_t atom = Atom(selection);
    xcb_set_selection_owner(connection_, window_, atom, XCB_CURRENT_TIME);
    return platform::x11::SelectionOwner(connection_, atom) == window_;
}

xcb_window_t XClient::ClipboardOwner() const {
    return platform::x11::SelectionOwner(connection_, Atom("CLIPBOARD"));
}

// The owner is to put the data into this one property of the requestor, so a second request for
// the same window reuses the place of the first.
void XClient::Request(const char* target, xcb_window_t requestor) {
    xcb_convert_selection(connection_, requestor, Atom("CLIPBOARD"), Atom(target), Atom("HUEMINT_TEST_TRANSFER"),
                          XCB_CURRENT_TIME);
    xcb_flush(connection_);
}

std::optional<XClient::Converted> XClient::Convert(const char* target) {
    Request(target, window_);
    while (const XcbPtr<xcb_generic_event_t> event = NextEvent(kAnswerTimeoutMs)) {
        if (EventType(*event) != XCB_SELECTION_NOTIFY) {
            continue;
        }
        const auto* notify = reinterpret_cast<const xcb_selection_notify_event_t*>(event.get());
        // An owner refuses by naming no property. That is an answer, so it comes back as a value
        // of type None, unlike the empty optional for no answer.
        if (notify->property == XCB_ATOM_NONE) {
            return Converted{XCB_ATOM_NONE, {}};
        }
        // Reads and deletes the property in one step, leaving it free for the next conversion. The
        // length counts 4-byte units, so UINT32_MAX / 4 asks for the whole value while the size in
        // bytes still fits 32 bits.
        const XcbPtr<xcb_get_property_reply_t> property(xcb_get_property_reply(
            connection_,
            xcb_get_property(connection_, 1, window_, notify->property, XCB_GET_PROPERTY_TYPE_ANY, 0, UINT32_MAX / 4),
            nullptr));
        if (!property) {
            return std::nullopt;
        }
        return Converted{property->type, QByteArray(static_cast<const char*>(xcb_get_property_value(property.get())),
                                                    xcb_get_property_value_length(property.get()))};
    }
    return std::nullopt;
}

// Waits for no request: a timeout of 0 takes only what has already arrived, so a test calls this
// again until the count is what it expects.
int XClient::AnswerRequests(Manager manager) {
    int answered = 0;
    while (const XcbPtr<xcb_generic_event_t> event = NextEvent(0)) {
        if (EventType(*event) != XCB_SELECTION_REQUEST) {
            continue;
        }
        const xcb_selection_request_event_t request =
            *reinterpret_cast<const xcb_selection_request_event_t*>(event.get());
        // The text is read before the answer goes out, because the program that asked may exit as
        // soon as it hears that its clipboard is saved. The clipboard's owner must therefore go on
        // serving requests while it waits. A refusal or a timeout leaves the saved text empty.
        if (manager == Manager::Saving) {
            const std::optional<Converted> saved = Convert("UTF8_STRING");
            savedText_ = saved ? saved->data : QByteArray();
        }
        xcb_selection_notify_event_t notify{};
        notify.response_type = XCB_SELECTION_NOTIFY;
        notify.time = request.time;
        notify.requestor = request.requestor;
        notify.selection = request.selection;
        notify.target = request.target;
        // Naming the requested property back reports success; None reports a refusal. The other
        // fields repeat the request so that the requestor can match the answer to it.
        notify.property = manager == Manager::Saving ? request.property : xcb_atom_t{XCB_ATOM_NONE};
        xcb_send_event(connection_, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&notify));
        // NextEvent does not flush, so without this the answer could stay in the buffer while the
        // requestor waits for it.
        xcb_flush(connection_);
        ++answered;
    }
    return answered;
}

// Waits in two stages, for the focus event and then for the window manager's own record, so it
// needs a manager that keeps _NET_ACTIVE_WINDOW. The window is left mapped on success and lasts
// until the connection closes.
bool XClient::ShowFocusedWindow() {
    const xcb_window_t window = xcb_generate_id(connection_);
    // A background the server paints: XWayland shows a window to the compositor with its
    // first picture, and wlroots compositors map no window before that.
    const xcb_screen_t* screen = platform::x11::DefaultScreen(connection_, screen_);
    // The values must stand in the order of their mask bits, background pixel before event mask.
    // Asking for focus events at creation, before the window is mapped, means that the first one
    // cannot be missed.
    const std::array<std::uint32_t, 2> values{screen->white_pixel, XCB_EVENT_MASK_FOCUS_CHANGE};
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 200, 100, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK,
                      values.data());
    // It takes input, as its hints say; some window managers focus no window without them.
    const std::array<std::uint32_t, 9> hints{1, 1};  // InputHint, input
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32,
                        hints.size(), hints.data());
    xcb_map_window(connection_, window);
    xcb_flush(connection_);
    bool focused = false;
    while (!focused) {
        const XcbPtr<xcb_generic_event_t> event = NextEvent(kAnswerTimeoutMs);
        if (!event) {
            return false;
        }
        focused = EventType(*event) == XCB_FOCUS_IN;
    }
    // The X focus comes before the window manager counts the window as active, and KWin
    // passes an X program's copy on to Wayland programs only while an X window is active:
    // a copy made in between is never passed on. The manager names its active window on
    // the root window once it counts it so.
    const xcb_window_t root = platform::x11::DefaultScreen(connection_, screen_)->root;
    const xcb_atom_t activeAtom = Atom("_NET_ACTIVE_WINDOW");
    for (const auto deadline = Clock::now() + std::chrono::milliseconds(kAnswerTimeoutMs); Clock::now() < deadline;
         std::this_thread::sleep_for(std::chrono::milliseconds(20))) {
        const XcbPtr<xcb_get_property_reply_t> active(xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, root, activeAtom, XCB_ATOM_WINDOW, 0, 1), nullptr));
        // A root without the property still gives a reply, of length 0, so the length is checked
        // before the value is read.
        if (active && xcb_get_property_value_length(active.get()) == sizeof(xcb_window_t) &&
            *static_cast<const xcb_window_t*>(xcb_get_property_value(active.get())) == window) {
            return true;
        }
    }
    return false;
}

// Looks only at direct children of the root, where a window stays when no window manager puts it
// inside a frame. The process is matched by the id the program itself wrote on its window.
std::optional<xcb_window_t> XClient::WaitForWindowOf(qint64 process, xcb_window_t other) {
    const xcb_window_t root = platform::x11::DefaultScreen(connection_, screen_)->root;
    const xcb_atom_t pidAtom = Atom("_NET_WM_PID");
    for (const auto deadline = Clock::now() + kWindowTimeout; Clock::now() < deadline;
         std::this_thread::sleep_for(std::chrono::milliseconds(50))) {
        const XcbPtr<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root), nullptr));
        if (!tree) {
            return std::nullopt;
        }
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            const XcbPtr<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(
                connection_, xcb_get_window_attributes(connection_, children[i]), nullptr));
            const XcbPtr<xcb_get_property_reply_t> pid(xcb_get_property_reply(
                connection_, xcb_get_property(connection_, 0, children[i], pidAtom, XCB_ATOM_CARDINAL, 0, 1),
                nullptr));
            // A window can vanish between the listing and these questions; its replies are then
            // null and it is passed over. A window without the property has length 0.
            if (children[i] != other && attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE && pid &&
                xcb_get_property_value_length(pid.get()) == 4 &&
                *static_cast<const std::uint32_t*>(xcb_get_property_value(pid.get())) == process) {
                return children[i];
            }
        }
    }
    return std::nullopt;
}

// Translates the window's own (0, 0) to root coordinates, which holds however deeply the window is
// nested. Nothing comes back when the window no longer exists.
std::optional<std::pair<int, int>> XClient::PositionOf(xcb_window_t window) {
    const xcb_window_t root = platform::x11::DefaultScreen(connection_, screen_)->root;
    const XcbPtr<xcb_translate_coordinates_reply_t> position(xcb_translate_coordinates_reply(
        connection_, xcb_translate_coordinates(connection_, window, root, 0, 0), nullptr));
    if (!position) {
        return std::nullopt;
    }
    return std::pair<int, int>{position->dst_x, position->dst_y};
}

// "aB" becomes press and release of a, then Shift down, press and release of b, Shift up. A
// character without a key ends the typing with false, after the keys before it were queued. True
// means the server took the input, not that the program has handled it yet.
bool XClient::Type(xcb_window_t window, std::string_view keys) {
    const std::optional<Key> shift = FindKey(connection_, keysym::kShift);
    xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
    for (const char character : keys) {
        const std::optional<Key> key = FindKey(connection_, KeysymOf(character));
        if (!key || !shift) {
            return false;
        }
        if (key->shifted) {
            Press(connection_, shift->code);
        }
        Press(connection_, key->code);
        Release(connection_, key->code);
        if (key->shifted) {
            Release(connection_, shift->code);
        }
    }
    return Sync();
}

bool XClient::PressKey(xcb_keysym_t keysym) {
    const std::optional<Key> key = FindKey(connection_, keysym);
    // A keysym that needs Shift is refused, since the bare key would give another character;
    // PressKeys can hold Shift explicitly.
    if (!key || key->shifted) {
        return false;
    }
    Press(connection_, key->code);
    Release(connection_, key->code);
    return Sync();
}

bool XClient::PressKeys(std::initializer_list<xcb_keysym_t> keysyms) {
    std::vector<xcb_keycode_t> held;
    for (const xcb_keysym_t keysym : keysyms) {
        const std::optional<Key> key = FindKey(connection_, keysym);
        // Stops pressing but goes on to the releases below, so the keys already pressed get their
        // release too. For three keysyms with the last one missing, held has 2 entries, and the
        // size check at the end gives false.
        if (!key) {
            break;
        }
        Press(connection_, key->code);
        held.push_back(key->code);
    }
    for (auto code = held.rbegin(); code != held.rend(); ++code) {
        Release(connection_, *code);
    }
    return held.size() == keysyms.size() && Sync();
}

bool XClient::MovePointer(int x, int y) {
    const xcb_window_t root = platform::x11::DefaultScreen(connection_, screen_)->root;
    // A detail of 0 makes the coordinates absolute, and naming the root ties them to this client's
    // screen.
    xcb_test_fake_input(connection_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root, static_cast<std::int16_t>(x),
                        static_cast<std::int16_t>(y), 0);
    return Sync();
}

// Clicks wherever the pointer is at that moment, so MovePointer comes first.
bool XClient::Click(std::uint8_t button) {
    xcb_test_fake_input(connection_, XCB_BUTTON_PRESS, button, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
    xcb_test_fake_input(connection_, XCB_BUTTON_RELEASE, button, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
    return Sync();
}

bool XClient::ClickWith(std::uint8_t button, xcb_keysym_t held) {
    const std::optional<Key> key = FindKey(connection_, held);
    if (!key) {
        return false;
    }
    Press(connection_, key->code);
    xcb_test_fake_input(connection_, XCB_BUTTON_PRESS, button, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
    xcb_test_fake_input(connection_, XCB_BUTTON_RELEASE, button, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
    Release(connection_, key->code);
    return Sync();
}

std::uint32_t XClient::PatternColor(int x, int y) {
    // Red and green the low bytes of x and y, blue their high nibbles: distinct up to 4096.
    const auto ux = static_cast<std::uint32_t>(x);
    const auto uy = static_cast<std::uint32_t>(y);
    // For x = 300 (0x12C) and y = 513 (0x201), red is 0x2C, green 0x01 and blue 0x12, together
    // 0x2C0112. From 4096 on, the high part of x would spill into green and that of y into the
    // bits of x.
    return ((ux & 0xFF) << 16) | ((uy & 0xFF) << 8) | ((ux >> 8) << 4) | (uy >> 8);
}

bool XClient::PaintPattern() { return PaintPattern(PatternColor); }

bool XClient::PaintPattern(const std::function<std::uint32_t(int, int)>& color) {
    const xcb_screen_t* screen = platform::x11::DefaultScreen(connection_, screen_);
    const int width = screen->width_in_pixels;
    const int height = screen->height_in_pixels;
    const xcb_pixmap_t pattern = xcb_generate_id(connection_);
    xcb_create_pixmap(connection_, screen->root_depth, pattern, screen->root, screen->width_in_pixels,
                      screen->height_in_pixels);
    const xcb_gcontext_t context = xcb_generate_id(connection_);
    xcb_create_gc(connection_, context, pattern, 0, nullptr);
    // One 32-bit value for each pixel, so the root's depth must be one the server stores in 32
    // bits, as is usual for depth 24.
    std::vector<std::uint32_t> row(static_cast<std::size_t>(width));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            row[static_cast<std::size_t>(x)] = color(x, y);
        }
        // Sent row by row to keep requests small: a row of 640 pixels is 2560 bytes, while a whole
        // 640x480 picture is 1228800, more than the 262140 bytes of an ordinary request.
        xcb_put_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, pattern, context, screen->width_in_pixels, 1, 0,
                      static_cast<std::int16_t>(y), 0, screen->root_depth,
                      static_cast<std::uint32_t>(row.size() * sizeof(std::uint32_t)),
                      reinterpret_cast<const std::uint8_t*>(row.data()));
    }
    xcb_change_window_attributes(connection_, screen->root, XCB_CW_BACK_PIXMAP, &pattern);
    // A new background shows only where the window is next painted, so the root is cleared at
    // once; width and height 0 reach to its edges.
    xcb_clear_area(connection_, 0, screen->root, 0, 0, 0, 0);
    xcb_free_gc(connection_, context);
    // The server keeps the picture for as long as the root uses it as background; only the
    // client's id goes here.
    xcb_free_pixmap(connection_, pattern);
    return Sync();
}

// A round trip: the server has taken every request when it answers.
bool XClient::Sync() {
    const XcbPtr<xcb_get_input_focus_reply_t> focus(
        xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    // Null means the connection failed. Errors of earlier requests do not show here; xcb puts them
    // into the event queue.
    return focus != nullptr;
}

XcbPtr<xcb_generic_event_t> XClient::NextEvent(int timeoutMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        // xcb's own queue comes first: waiting for a reply may already have read events off the
        // socket, and poll would then wait for data that has come. It also lets a timeout of 0
        // fetch what is there.
        if (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            return XcbPtr<xcb_generic_event_t>(event);
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        // The deadline is fixed at entry, so waking for something other than an event does not
        // prolong the wait. Null stands for both a timeout and a broken connection.
        if (left <= 0 || !IsConnected()) {
            return nullptr;
        }
        pollfd readable{xcb_get_file_descriptor(connection_), POLLIN, 0};
        poll(&readable, 1, static_cast<int>(left));
    }
}

}  // namespace huemint::test
