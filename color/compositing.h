#pragma once
// Translucent colours painted as a browser paints them: source-over, on sRGB's encoded
// values, each result rounded to the 8-bit steps a page is painted in. What Check
// Contrast measures is the painted pair, never the colours as given.

#include "color/hex_color.h"

namespace huemint::color {

inline constexpr Rgb kWhite{255, 255, 255};

// `top` over an opaque `bottom`: each component alpha · top + (1 − alpha) · bottom, to the
// nearest step, ties up.
Rgb Over(Rgba top, Rgb bottom);

// A translucent background lies over `under`, and the text over the result.
struct PaintedPair {
    Rgb text;
    Rgb background;
    friend bool operator==(const PaintedPair&, const PaintedPair&) = default;
};
PaintedPair Paint(Rgba text, Rgba background, Rgb under = kWhite);

}  // namespace huemint::color
