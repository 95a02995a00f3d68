#pragma once
// Starting the clipboard keeper, the small program that serves the clipboard text on X11
// once the program that set it has ended.
//
// The keeper takes the text (UTF-8) on its standard input and, as its one argument, the
// window that owns the clipboard now. It takes the clipboard over from that window only,
// writes KeeperReady to its standard output, and lets go of its standard streams as the
// last step of detaching.

#include <cstdint>
#include <string>
#include <string_view>

namespace huemint::platform::x11 {

inline constexpr char KeeperReady = 'K';

// The keeper's file name, beside the program that starts it.
inline constexpr char KeeperFileName[] = "huemint-clipboard-keeper";

// Starts the keeper and waits, a few seconds at most, until it holds the clipboard and has
// detached. False when it could not start or did not take the clipboard over.
bool StartClipboardKeeper(const std::string& keeperPath, std::string_view text, std::uint32_t ownerWindow);

}  // namespace huemint::platform::x11
