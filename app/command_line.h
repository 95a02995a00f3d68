#pragma once
// The command line, read before the toolkit starts: asking for help or the version, and
// starting where no window can be shown, need no display.

#include <optional>

namespace huemint::app {

// Answers --help and --version, rejects what the program does not take, and checks that a
// display can be reached. Gives the exit status where the program ends here, nothing
// where its window is to open. Qt's own options (-platform, -style, -display and the
// others) are left to the toolkit, which reads them from the same arguments.
std::optional<int> RunCommandLine(int argc, char* argv[]);

}  // namespace huemint::app
