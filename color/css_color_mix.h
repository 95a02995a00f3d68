#pragma once
// color-mix() of two colours, as CSS Color 5 and today's browsers compute it.

#include "color/spaced_color.h"

#include <optional>
#include <string_view>

namespace huemint::color {

enum class HueMethod { Shorter, Longer, Increasing, Decreasing };

std::optional<HueMethod> FindHueMethod(std::string_view lowerCaseName);

// Each colour's percentage as written (0..100), or nothing where none is.
struct MixPart {
    SpacedColor color;
    std::optional<double> percentage;
};

// The mix in `space`: the percentages made to add up to 100% (a sum below that lowers the
// alpha; a sum of 0 is transparent, as Chromium has it), both colours converted with their
// missing components carried, premultiplied by alpha, and the hue taken round the circle
// the way `hue` says.
SpacedColor MixColors(const MixPart& first, const MixPart& second, CssSpace space, HueMethod hue);

}  // namespace huemint::color
