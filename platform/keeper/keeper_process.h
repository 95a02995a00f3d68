#pragma once
// What every clipboard keeper program does around its own protocol: it detaches from its
// starter, reads the text, reports that it holds the clipboard, and serves the text in
// the forms the clipboard offers. How a keeper is started: launch.h.

#include <cstddef>
#include <optional>
#include <string>

namespace huemint::platform::keeper {

// Texts this long still fit into one X property change and into one pipe's buffer, so
// that serving them never waits on the program that pastes.
inline constexpr std::size_t MaxTextBytes = 65536;

// The keeper outlives its starter: it leaves the starter's session, and with it any
// terminal, its working folder and every descriptor it did not hand over on purpose.
bool Detach();

// The text on standard input; nothing when it is empty, too long or unreadable.
std::optional<std::string> ReadText();

// Tells the starter that the clipboard is the keeper's now and lets go of the standard
// streams, standard output last: closing the starter's socket tells it the keeper is done.
void ReportReady();

// The text in UTF-8, and in Latin-1 for the old STRING and TEXT forms.
struct Texts {
    explicit Texts(std::string text);
    std::string utf8;
    std::string latin1;
};

}  // namespace huemint::platform::keeper
