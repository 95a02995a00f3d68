#pragma once
// How well a colour stands out from another, as WCAG 2 measures it, and the choice of a
// colour that stands out enough: the layouts colour their texts and outlines against the
// user's desktop colour, which may be as dark or as light as they are.

#include "color/hex_color.h"

#include <vector>

namespace huemint::color {

// The least contrast at which a text reads (WCAG 2, 1.4.3, level AA) and at which a
// drawn outline is seen (1.4.11).
inline constexpr double kTextContrast = 4.5;
inline constexpr double kOutlineContrast = 3.0;

// Relative luminance of an sRGB colour, 0 for black to 1 for white.
double RelativeLuminance(Rgb color);

// (lighter + 0.05) / (darker + 0.05): 1 for a colour on itself, 21 for black on white.
double ContrastRatio(Rgb first, Rgb second);

// `specified` where it reaches `minimum` against every one of `backgrounds` (a face the
// style draws in several shades has one for each); otherwise black or white, whichever
// contrasts more with the background nearest it. Against one background one of the two
// always reaches 4.58.
Rgb ReadableColor(Rgb specified, const std::vector<Rgb>& backgrounds, double minimum);

}  // namespace huemint::color
