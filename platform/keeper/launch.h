#pragma once
// Starting a clipboard keeper, the small program that serves Clip N Quit's text once the
// program that set it has ended: huemint-clipboard-keeper on X11, and
// huemint-wayland-clipboard-keeper on Wayland compositors with data control.
//
// Both take the text (UTF-8) on their standard input and one argument that names what
// the clipboard holds now: the X11 window that owns it, or the marker type that Huemint's
// clipboard data carries on Wayland. A keeper takes the clipboard over only while it is
// still that, writes KeeperReady to its standard output, and lets go of its standard
// streams as the last step of detaching.

#include <string>
#include <string_view>

namespace huemint::platform::keeper {

inline constexpr char KeeperReady = 'K';

// The Wayland keeper's argument that has it take the clipboard whatever it holds: for a
// text the program could not set, having no window with the keys (a pick through the
// desktop's portal).
inline constexpr char kTakeNow[] = "--now";

// The keepers' file names, beside the program that starts them.
inline constexpr char X11KeeperFileName[] = "huemint-clipboard-keeper";
inline constexpr char WaylandKeeperFileName[] = "huemint-wayland-clipboard-keeper";

// Starts the keeper and waits, a few seconds at most, until it holds the clipboard and has
// detached. False when it could not start or did not take the clipboard over.
bool StartClipboardKeeper(const std::string& keeperPath, std::string_view text, const std::string& argument);

}  // namespace huemint::platform::keeper
