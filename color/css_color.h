#pragma once
// The colour texts of today's style sheets (CSS Color 4) for one 8-bit sRGB colour, as
// the swatch's Copy As menu lists them. Formatting only: no parsing, no alpha, no colour
// spaces other than sRGB in and HSL and OKLCh out, no gamut mapping (every 8-bit sRGB
// colour is inside sRGB), and no shortest-number serialization: each number has a fixed
// count of decimals, so the texts of one colour line up.
//
// Rounding follows CSS Color 4's precision: hue to a whole degree in hsl() and to one
// decimal in oklch(), saturation and lightness to whole percents, OKLab lightness to a
// hundredth of a percent, chroma to a thousandth. Ties round up. A colour whose rounded
// saturation or chroma is 0 is shown as a grey, with hue 0, so that rounding never gives
// a grey a hue.

#include "color/hex_color.h"

#include <array>
#include <string>
#include <string_view>

namespace huemint::color {

// Whole degrees 0..359 and whole percents, computed exactly from the components.
struct RoundedHsl {
    int hue = 0;
    int saturation = 0;
    int lightness = 0;
    friend bool operator==(const RoundedHsl&, const RoundedHsl&) = default;
};
RoundedHsl ToRoundedHsl(Rgb rgb);

// OKLab as CSS Color 4 computes it from sRGB (through CIE XYZ, D65); lightness 0..1.
struct Oklab {
    double lightness = 0;
    double a = 0;
    double b = 0;
};
Oklab ToOklab(Rgb rgb);
// The same as OKLCh: lightness 0..1, chroma, hue in degrees 0..360.
std::array<double, 3> ToOklch(Rgb rgb);

// In the units of the text: hundredths of a percent, thousandths, tenths of a degree
// (0..3599).
struct RoundedOklch {
    int lightness = 0;
    int chroma = 0;
    int hue = 0;
    friend bool operator==(const RoundedOklch&, const RoundedOklch&) = default;
};
RoundedOklch ToRoundedOklch(Rgb rgb);

std::string FormatLowerHexColor(Rgb rgb);       // "#ff33ab"
std::string FormatCssRgb(Rgb rgb);              // "rgb(255 51 171)"
std::string FormatCssRgbWithCommas(Rgb rgb);    // "rgb(255, 51, 171)"
std::string FormatHsl(Rgb rgb);                 // "hsl(325 100% 60%)"
std::string FormatOklch(Rgb rgb);               // "oklch(67.66% 0.254 350.6)"

// Copy As has no conversion to go back to when another program holds the clipboard.
inline constexpr std::string_view CopyAsBusyMessage =
    "Another program is holding the clipboard.\r\n"
    "Choose the color in Copy As again to copy it.";

// Every form the Copy As menu offers, in its order, To HEX's own form first.
std::array<std::string, 6> CopyAsTexts(Rgb rgb);

}  // namespace huemint::color
