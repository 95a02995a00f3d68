#pragma once
// `huemint --pick`: the picker at once, without the main window, on whatever picker the
// desktop has; the colour goes to the clipboard and standard output, and stays on the
// clipboard after the program ends, as Clip N Quit leaves it.

#include "color/color_forms.h"

#include <string>

namespace huemint::app {

inline constexpr int kPickCancelled = 3;
inline constexpr int kCannotPick = 4;

// Picks once, on the running application object; the status: 0 for a colour,
// kPickCancelled, or kCannotPick with a line on standard error.
int PickColorAlone(const color::ColorForm& form, const std::string& program);

}  // namespace huemint::app
