#pragma once
// `huemint --pick`: the picker at once, without the main window, on whatever picker the
// desktop has; each colour goes to the clipboard and standard output, and stays on the
// clipboard after the program ends, as Clip N Quit leaves it.

#include "color/color_forms.h"

#include <string>

namespace huemint::app {

inline constexpr int kPickCancelled = 3;
inline constexpr int kCannotPick = 4;

// Picks, on the running application object: once, or several times with Shift, each
// colour printed and copied at once. `average` the side of the square averaged, 0 for
// the one kept. The status: 0 for a colour, kPickCancelled, or kCannotPick with a line
// on standard error.
int PickColorAlone(const color::ColorForm& form, const std::string& program, int average = 0);

}  // namespace huemint::app
