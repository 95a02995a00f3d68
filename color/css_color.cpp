#include "color/css_color.h"

#include "color/color_spaces.h"
#include "color/component_numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace huemint::color {
namespace {

// The sRGB transfer function undone, for each of the 256 component values.
const std::array<double, 256>& LinearComponents() {
    static const std::array<double, 256> table = [] {
        std::array<double, 256> linear{};
        for (std::size_t i = 0; i < linear.size(); ++i) {
            linear[i] = SrgbToLinear(static_cast<double>(i) / 255.0);
        }
        return linear;
    }();
    return table;
}

// numerator / denominator, both positive, to the nearest whole number, ties up.
int RoundedQuotient(int numerator, int denominator) { return (2 * numerator + denominator) / (2 * denominator); }

int RoundedUnits(double value, double unitsPerOne) { return static_cast<int>(std::lround(value * unitsPerOne)); }

std::string Printed(const char* format, auto... values) {
    std::array<char, 96> text{};  // room for any int, as the compiler checks
    std::snprintf(text.data(), text.size(), format, values...);
    return text.data();
}

// rgb() with the components apart by `separator`.
std::string CssRgb(Rgb rgb, const std::string& separator) {
    return "rgb(" + FormatPlainDecimal(rgb.red) + separator + FormatPlainDecimal(rgb.green) + separator +
           FormatPlainDecimal(rgb.blue) + ")";
}

}  // namespace

RoundedHsl ToRoundedHsl(Rgb rgb) {
    const int red = rgb.red;
    const int green = rgb.green;
    const int blue = rgb.blue;
    const int max = std::max({red, green, blue});
    const int min = std::min({red, green, blue});
    const int sum = max + min;
    const int delta = max - min;
    // Lightness is sum / 510; in whole percents 100 * sum / 510.
    RoundedHsl hsl{0, 0, RoundedQuotient(100 * sum, 510)};
    if (delta == 0) {
        return hsl;
    }
    hsl.saturation = RoundedQuotient(100 * delta, std::min(sum, 510 - sum));
    if (hsl.saturation == 0) {
        return hsl;
    }
    // Sixths of the circle, times delta, always positive: the hue is 60 * sixths / delta.
    int sixths = 0;
    if (max == red) {
        sixths = green - blue + (green < blue ? 6 * delta : 0);
    } else if (max == green) {
        sixths = blue - red + 2 * delta;
    } else {
        sixths = red - green + 4 * delta;
    }
    hsl.hue = RoundedQuotient(60 * sixths, delta) % 360;
    return hsl;
}

Oklab ToOklab(Rgb rgb) {
    const auto& linear = LinearComponents();
    const Vector lab = XyzToOklab(LinearSrgbToXyz({linear[rgb.red], linear[rgb.green], linear[rgb.blue]}));
    return {lab[0], lab[1], lab[2]};
}

std::array<double, 3> ToOklch(Rgb rgb) {
    const Oklab lab = ToOklab(rgb);
    return CartesianToPolar({lab.lightness, lab.a, lab.b});
}

RoundedOklch ToRoundedOklch(Rgb rgb) {
    const Oklab lab = ToOklab(rgb);
    RoundedOklch lch{RoundedUnits(lab.lightness, 10000.0), RoundedUnits(std::hypot(lab.a, lab.b), 1000.0), 0};
    if (lch.chroma == 0) {
        return lch;
    }
    double degrees = std::atan2(lab.b, lab.a) * 180.0 / std::numbers::pi;
    if (degrees < 0) {
        degrees += 360.0;
    }
    lch.hue = RoundedUnits(degrees, 10.0) % 3600;
    return lch;
}

std::string FormatLowerHexColor(Rgb rgb) {
    return Printed("#%02x%02x%02x", unsigned{rgb.red}, unsigned{rgb.green}, unsigned{rgb.blue});
}

std::string FormatCssRgb(Rgb rgb) { return CssRgb(rgb, " "); }

std::string FormatCssRgbWithCommas(Rgb rgb) { return CssRgb(rgb, ", "); }

std::string FormatHsl(Rgb rgb) {
    const RoundedHsl hsl = ToRoundedHsl(rgb);
    return Printed("hsl(%d %d%% %d%%)", hsl.hue, hsl.saturation, hsl.lightness);
}

std::string FormatOklch(Rgb rgb) {
    const RoundedOklch lch = ToRoundedOklch(rgb);
    return Printed("oklch(%d.%02d%% %d.%03d %d.%d)", lch.lightness / 100, lch.lightness % 100, lch.chroma / 1000,
                   lch.chroma % 1000, lch.hue / 10, lch.hue % 10);
}

std::array<std::string, 6> CopyAsTexts(Rgb rgb) {
    return {FormatHexColor(rgb.red, rgb.green, rgb.blue),
            FormatLowerHexColor(rgb),
            FormatCssRgb(rgb),
            FormatCssRgbWithCommas(rgb),
            FormatHsl(rgb),
            FormatOklch(rgb)};
}

}  // namespace huemint::color
