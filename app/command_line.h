#pragma once
// The command line, read before the toolkit starts: asking for help or the version,
// converting colours, and starting where no window can be shown, need no display.

#include "color/color_forms.h"

#include <QString>

#include <variant>

namespace huemint::app {

inline constexpr int kUsageError = 2;  // as getopt-based programs exit on a wrong argument

// The main window, as with no option.
struct OpenMainWindow {};
// `--pick`: the picker alone, its colour written in `form`.
struct PickColor {
    const color::ColorForm* form = nullptr;
};
using Start = std::variant<OpenMainWindow, PickColor>;

// The program's file name, as its messages begin.
QString ProgramName(int argc, char* argv[]);

// Answers --help and --version, converts (--convert), rejects what the program does not
// take, and checks that a display can be reached. Gives the exit status where the
// program ends here, or what it starts. Qt's own options (-platform, -style, -display and
// the others) are left to the toolkit, which reads them from the same arguments.
std::variant<int, Start> RunCommandLine(int argc, char* argv[]);

}  // namespace huemint::app
