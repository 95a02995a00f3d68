#pragma once
// Clip N Quit leaves the last result on the clipboard for other programs. Where the
// window system would drop the text with the program, a keeper takes it over first.

#include <QString>

namespace huemint::platform {

// A type that the program's own clipboard data carries beside the text, so that a keeper
// can tell from the clipboard's types alone that it still holds this program's text.
// Empty where no keeper needs it.
QString ClipboardMarkerType();

// Call after the event loop has returned, while the application object still exists.
// Returns at once when there is nothing to hand on; otherwise when the keeper holds the
// text, so that the clipboard is never empty between the two.
void HandClipboardToKeeper();

// For a colour picked through the desktop's portal by a program on Wayland that shows no
// window: the compositor takes the clipboard only from a client with the keys, so a
// keeper takes the text at once. The Wayland keeper, where the compositor offers data
// control (KWin, wlroots); else the X11 keeper on XWayland's clipboard, which GNOME's
// compositor carries to Wayland programs. False where neither took the clipboard.
bool KeepWithoutWindow(const QString& text);

}  // namespace huemint::platform
