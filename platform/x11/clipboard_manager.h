#pragma once
// Handing the clipboard to an X11 clipboard manager at exit, with the toolkit still running
// to answer the manager's requests.

#include <xcb/xcb.h>

namespace huemint::platform::x11 {

// Asks the owner of CLIPBOARD_MANAGER to save the clipboard (SAVE_TARGETS) and waits a
// little while for its answer. True only when it has read the clipboard and answers that
// it has saved it: a window may own CLIPBOARD_MANAGER without being a manager, refuse, or
// never answer.
bool SaveToClipboardManager(xcb_connection_t* connection);

// Lets the toolkit see, within a moment, that another client has taken the clipboard
// from it, so that it does not try to hand it over again as it quits.
void AwaitClipboardTaken();

}  // namespace huemint::platform::x11
