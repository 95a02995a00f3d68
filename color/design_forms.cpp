/*
 * Writes a colour's bytes as hsv() or cmyk() text: each formatter derives its numbers from the
 * largest component, and one shared helper rounds them, joins them and adds the units.
 */
#include "color/design_forms.h"

#include "color/component_numbers.h"
#include "color/css_color.h"

#include <algorithm>
#include <initializer_list>

namespace huemint::color {
namespace {

// `text` (the head), then each value as a tenth, with `unit` behind all but the first `bare` ones.
std::string Tenths(std::string text, std::initializer_list<double> values, std::size_t bare) {
    std::size_t i = 0;
    for (const double value : values) {
        if (i > 0) {
            text.push_back(' ');
        }
        AppendShortDecimal(text, value, 1);
        if (i++ >= bare) {
            text.push_back('%');
        }
    }
    text.push_back(')');
    return text;
}

}  // namespace

FormNumbers HsvNumbers(Rgb rgb) {
    const int max = std::max({rgb.red, rgb.green, rgb.blue});
    const int min = std::min({rgb.red, rgb.green, rgb.blue});
    // For 255, 51, 171 the saturation is 100 * (255 - 51) / 255 = 80; black, whose largest
    // component is 0, gets 0 instead of a division by zero.
    return {{{WrittenHue(ToHsl(rgb)[0], 1), 1}, {max == 0 ? 0.0 : 100.0 * (max - min) / max, 1}, {100.0 * max / 255, 1}}};
}

std::string FormatHsv(Rgb rgb) {
    const FormNumbers hsv = HsvNumbers(rgb);
    return Tenths("hsv(", {hsv[0].value, hsv[1].value, hsv[2].value}, 1);
}

std::string FormatCmyk(Rgb rgb) {
    const int max = std::max({rgb.red, rgb.green, rgb.blue});
    if (max == 0) {
        return "cmyk(0% 0% 0% 100%)";
    }
    // Measured against the largest component, not 255, so that one's ink is 0 and the darkness
    // goes into the last number.
    const auto ink = [max](int component) { return 100.0 * (max - component) / max; };
    return Tenths("cmyk(", {ink(rgb.red), ink(rgb.green), ink(rgb.blue), 100.0 * (255 - max) / 255}, 0);
}

}  // namespace huemint::color
