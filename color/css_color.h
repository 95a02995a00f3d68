#pragma once
// The colour texts of today's style sheets (CSS Color 4) for one 8-bit sRGB colour and its
// alpha, as Copy As and `--convert` write them. Formatting only: no parsing and no gamut
// mapping (every 8-bit sRGB colour is inside sRGB and display-p3).
//
// Every text reads back through Huemint's own reader (ReadCssColor) as exactly the colour
// it was written from, for each of the 16,777,216 colours (tst_css_round_trips checks all
// of them). Each form's numbers have a fixed count of decimals, the fewest with which every
// colour reads back so; color(srgb) and alpha take the fewest for each number. Trailing
// zeros are left out, and no number is written as -0, NaN or with an exponent.
//
// A colour without a hue (a grey, or one whose chroma rounds to 0 in lch() or oklch()) is
// written with hue 0, never `none`, which older readers refuse.
//
// Alpha: an opaque colour is written as before, without it; any other as ` / 0.5` in the
// functions, `#ff33ab80` in hex, and `rgba(255, 51, 171, 0.5)` in the comma form, with the
// fewest decimals that read back as the same of the 256 steps.

#include "color/color_spaces.h"
#include "color/hex_color.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace huemint::color {

// OKLab as CSS Color 4 computes it from sRGB (through CIE XYZ, D65); lightness 0..1.
struct Oklab {
    double lightness = 0;
    double a = 0;
    double b = 0;
};
Oklab ToOklab(Rgb rgb);
// The same as OKLCh: lightness 0..1, chroma, hue in degrees 0..360.
std::array<double, 3> ToOklch(Rgb rgb);

// Unrounded, in the units of the texts: the hue in degrees 0..360 (0 for a grey),
// saturation and lightness in percent; OKLCh's lightness in percent, chroma, hue.
Vector ToHsl(Rgb rgb);
Vector ToOklchPercent(Rgb rgb);

// `degrees` as a text's hue with `decimals`: 0 where it would round to 360.
double WrittenHue(double degrees, int decimals);

// One number of a form's text, unrounded, with the decimals the text writes it with.
struct FormNumber {
    double value = 0;
    int decimals = 0;
};
using FormNumbers = std::array<FormNumber, 3>;

// The three numbers of each function form, in the units of its text (percent where it
// writes %; Lab's lightness 0..100, OKLab's and OKLCh's in percent too), hues as written:
// 0 where they would round to 360, and 0 where the chroma rounds to 0.
enum class FunctionForm { Hsl, Hwb, Lab, Lch, Oklab, Oklch, DisplayP3 };
FormNumbers NumbersOf(FunctionForm form, Rgb rgb);

// The fewest decimals of alpha / 255 that read back as `alpha`: "0.5" for 128.
std::string_view AlphaText(std::uint8_t alpha);

std::string FormatLowerHexColor(Rgba color);     // "#ff33ab", "#ff33ab80"
std::string FormatCssRgb(Rgba color);            // "rgb(255 51 171)", "rgb(255 51 171 / 0.5)"
std::string FormatCssRgbWithCommas(Rgba color);  // "rgb(255, 51, 171)", "rgba(255, 51, 171, 0.5)"
std::string FormatHsl(Rgba color);               // "hsl(324.7 100% 60%)"
std::string FormatHwb(Rgba color);               // "hwb(324.7 20% 0%)"
std::string FormatLab(Rgba color);               // "lab(60.35% 75.93 -13.9)", D50
std::string FormatLch(Rgba color);               // "lch(60.35% 77.19 349.63)"
std::string FormatOklab(Rgba color);             // "oklab(67.66% 0.25046 -0.04166)"
std::string FormatOklch(Rgba color);             // "oklch(67.66% 0.2539 350.56)"
std::string FormatDisplayP3(Rgba color);         // "color(display-p3 0.9204 0.3304 0.6519)"
std::string FormatSrgb(Rgba color);              // "color(srgb 1 0.2 0.671)"
std::string FormatSrgbLinear(Rgba color);        // "color(srgb-linear 1 0.0331 0.4072)"
std::string FormatXyz(Rgba color);               // "color(xyz-d65 0.49223 0.28198 0.42096)"

// Copy As has no conversion to go back to when another program holds the clipboard.
inline constexpr std::string_view CopyAsBusyMessage =
    "Another program is holding the clipboard.\r\n"
    "Choose the color in Copy As again to copy it.";

}  // namespace huemint::color
