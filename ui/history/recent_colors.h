#pragma once
// Recent Colors, as the swatch's menu and Check Contrast list them: the last colours of
// the history, newest first, each with its swatch and #RRGGBB.

#include "color/hex_color.h"
#include "ui/history/color_memory.h"

#include <functional>

class QMenu;

namespace huemint::ui {

// Fills `menu` afresh with the history as it is now; choosing an item calls `chosen`
// with its colour. The menu is left empty when the history is.
void FillRecentColors(QMenu* menu, ColorMemory& memory, const std::function<void(color::Rgb)>& chosen);

}  // namespace huemint::ui
