#pragma once
// A colour as CSS Color 5 works on it before it is shown: its components in one of the
// colour spaces of style sheets, unbounded, each possibly missing (none), with its alpha.
// color-mix() interpolates these and relative colours take their channels from them.

#include "color/color_spaces.h"
#include "color/hex_color.h"

#include <array>
#include <optional>
#include <string_view>

namespace huemint::color {

enum class CssSpace { Srgb, SrgbLinear, DisplayP3, A98Rgb, ProPhotoRgb, Rec2020, XyzD65, XyzD50, Lab, Lch, Oklab, Oklch, Hsl, Hwb };

// The names color-mix() takes after `in` (with xyz for xyz-d65), and color() takes for
// its RGB and XYZ spaces.
std::optional<CssSpace> FindCssSpace(std::string_view lowerCaseName);

// The polar spaces, whose hue is their component HueIndex.
bool IsPolar(CssSpace space);
std::size_t HueIndex(CssSpace space);

struct SpacedColor {
    CssSpace space = CssSpace::Srgb;
    // In the units of the space's channel keywords in relative colours, except sRGB's,
    // which are 0..1 here as in color(srgb): HSL and HWB a hue in degrees and 0..100,
    // Lab and LCh lightness 0..100, OKLab and OKLCh lightness 0..1.
    Vector components{};
    std::array<bool, 3> missing{};
    double alpha = 1;
    bool alphaMissing = false;
};

// The same colour in `to`, missing components as 0. With `forMixing`, as color-mix()
// converts its colours: a component missing before is missing in its counterpart after
// (red in r and x, lightness, colourfulness, hue, a, b), and a hue that does not count
// (no chroma, no saturation, or whiteness and blackness filling it) is missing.
SpacedColor ConvertColor(const SpacedColor& color, CssSpace to, bool forMixing = false);

// The colour shown: brought into sRGB by CSS Color 4's gamut mapping where it is outside,
// each component and alpha the nearest of 0..255, ties up.
Rgba ToRgba(const SpacedColor& color);

}  // namespace huemint::color
