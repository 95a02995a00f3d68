#pragma once
// Small pieces of plain xcb shared by the clipboard keeper, the program that starts it and
// the tests that check it.

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace huemint::platform::x11 {

struct FreeDeleter {
    void operator()(void* pointer) const { std::free(pointer); }
};

// Replies and events, which xcb hands over to be freed with free().
template <typename T>
using XcbPtr = std::unique_ptr<T, FreeDeleter>;

inline xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name) {
    const XcbPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

inline xcb_window_t SelectionOwner(xcb_connection_t* connection, xcb_atom_t selection) {
    const XcbPtr<xcb_get_selection_owner_reply_t> reply(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr));
    return reply ? reply->owner : xcb_window_t{XCB_WINDOW_NONE};
}

// The screen the connection was opened for, or the first one.
inline xcb_screen_t* DefaultScreen(xcb_connection_t* connection, int screenNumber) {
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int skip = screenNumber; skip > 0 && screens.rem > 1; --skip) {
        xcb_screen_next(&screens);
    }
    return screens.data;
}

// The type of an event, without the flag that marks events sent by other clients.
inline int EventType(const xcb_generic_event_t& event) { return event.response_type & 0x7F; }

}  // namespace huemint::platform::x11
