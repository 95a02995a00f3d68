#pragma once
// The forms of design tools that style sheets do not read: hsv() (the HSB of colour
// pickers) and cmyk() by the naive device formula, which knows no ink or paper and so is
// no print colour. Huemint writes them and does not read them back. Each number to a
// tenth, without trailing zeros; a grey's hue is 0.

#include "color/css_color.h"
#include "color/hex_color.h"

#include <string>

namespace huemint::color {

// HSV's hue in degrees, saturation and value in percent, each to a tenth.
FormNumbers HsvNumbers(Rgb rgb);

std::string FormatHsv(Rgb rgb);   // "hsv(324.7 80% 100%)"
std::string FormatCmyk(Rgb rgb);  // "cmyk(0% 80% 32.9% 0%)"

}  // namespace huemint::color
