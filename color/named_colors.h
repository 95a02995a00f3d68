#pragma once
// The 148 colour names of style sheets (CSS Color 4), from aliceblue to yellowgreen.

#include "color/hex_color.h"

#include <optional>
#include <string_view>

namespace huemint::color {

std::optional<Rgb> FindNamedColor(std::string_view lowerCaseName);

// The name of exactly this colour, the first in alphabetical order where two name it
// (aqua, not cyan; darkgray, not darkgrey); empty where none does.
std::string_view NameOfColor(Rgb rgb);

}  // namespace huemint::color
