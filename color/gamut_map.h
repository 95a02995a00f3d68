#pragma once
// Bringing a colour into sRGB as CSS Color 4 asks browsers to on an sRGB screen: keep
// its OKLCh lightness and hue, and lower its chroma until clipping it into sRGB changes
// it by less than a just-noticeable difference.

#include "color/color_spaces.h"
#include "color/hex_color.h"

#include <cstdint>

namespace huemint::color {

// `oklab` is any colour in OKLab; the result is gamma-encoded sRGB, each component
// within 0..1.
Vector MapToSrgb(const Vector& oklab);

// A gamma-encoded component as a byte: limited to 0..1, then the nearest of 0..255, ties up.
std::uint8_t EncodedToByte(double encoded);

// MapToSrgb, each component made a byte so: the colour Paste Color reads for `oklab`.
Rgb MapToRgb(const Vector& oklab);

// The colour of this OKLCh lightness (0..1) and hue with the chroma asked, or, where that
// leaves sRGB, the largest chroma inside it at the same lightness and hue (to within
// kChromaStep below it): no clip at the end, so the hue stays. Gamma-encoded sRGB, each
// component within 0..1.
inline constexpr double kChromaStep = 1e-6;
Vector ReduceChromaIntoSrgb(const Vector& oklch);

// A gamma-encoded colour within 0..1 as bytes, each by EncodedToByte.
Rgb EncodedToRgb(const Vector& encoded);

}  // namespace huemint::color
