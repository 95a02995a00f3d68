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
    int average = 0;  // `--average`: the side of the square averaged; 0: the one kept
};
// `--convert`: `text` (`-`: each line of standard input) written in `form`, without the toolkit.
struct ConvertColors {
    const color::ColorForm* form = nullptr;
    QString text;
};
using Start = std::variant<OpenMainWindow, PickColor, ConvertColors>;

// The program's file name, as its messages begin.
QString ProgramName(int argc, char* argv[]);

// Answers --help and --version, rejects what the program does not take, runs the
// commands that print without the toolkit (--contrast, --contrast-grid, --scale,
// --harmony, --palette) and, for what needs one, checks that a display can be reached.
// Gives the exit status where the program ends here, or what it starts. Qt's own options (-platform, -style, -display and
// the others) are left to the toolkit, which reads them from the same arguments.
std::variant<int, Start> ReadCommandLine(int argc, char* argv[]);

}  // namespace huemint::app
