#pragma once
// How the history shows a colour: a small swatch, outlined so that it stands out from the
// list or menu behind it whatever its colour, and its #RRGGBB.

#include "color/hex_color.h"

#include <QIcon>
#include <QString>

namespace huemint::ui {

QIcon SwatchIcon(color::Rgb rgb);
QString HexText(color::Rgb rgb);  // "#FF33AB"

}  // namespace huemint::ui
