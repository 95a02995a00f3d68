#pragma once
// How a list, a menu or a button shows a colour: a small swatch, outlined so that it
// stands out from what is behind it whatever its colour.

#include "color/hex_color.h"

#include <QColor>
#include <QIcon>

namespace huemint::ui {

// The outline that reads on a list's or a menu's background.
QColor ListOutline();

QIcon SwatchIcon(color::Rgb rgb, const QColor& outline = ListOutline());

}  // namespace huemint::ui
