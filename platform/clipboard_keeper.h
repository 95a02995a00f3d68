#pragma once
// Clip N Quit leaves the last result on the clipboard for other programs. Where the
// window system would drop the text with the program, a keeper takes it over first.

namespace huemint::platform {

// Call after the event loop has returned, while the application object still exists.
// Returns at once when there is nothing to hand on; otherwise when the keeper holds the
// text, so that the clipboard is never empty between the two.
void HandClipboardToKeeper();

}  // namespace huemint::platform
