#pragma once
// The forms a colour is written in on the command line, by short name: To HEX's and To
// RGB's texts and every one of Copy As, each exactly as the window writes it.

#include "color/hex_color.h"

#include <array>
#include <string>
#include <string_view>

namespace huemint::color {

struct ColorForm {
    std::string_view name;
    std::string (*format)(Rgb rgb);
};

// hex (To HEX, the default), rgb (To RGB), then the Copy As forms after the first, which
// is hex's own: css-hex, css-rgb, css-rgb-legacy, hsl, oklch.
const std::array<ColorForm, 7>& ColorForms();

// The form of that name (as listed, lower case); nothing for another name.
const ColorForm* FindColorForm(std::string_view name);

// "hex, rgb, css-hex, ...", for the usage error.
std::string ColorFormNames();

}  // namespace huemint::color
