#pragma once
// The terminal a command-line answer goes to. A Windows program with windows has no
// console of its own, so that none flashes up when it starts from Explorer; started from
// cmd or PowerShell, it writes to theirs.

namespace huemint::platform {

// On Windows, where the standard streams lead nowhere, connects them to the console of
// the program that started this one, if it has one; streams redirected to a file or a
// pipe stay as they are. Elsewhere the streams are the terminal's already.
void UseParentConsole();

}  // namespace huemint::platform
