#pragma once
// The 148 colour names of style sheets (CSS Color 4), from aliceblue to yellowgreen.

#include "color/hex_color.h"

#include <optional>
#include <string_view>

namespace huemint::color {

std::optional<Rgb> FindNamedColor(std::string_view lowerCaseName);

}  // namespace huemint::color
