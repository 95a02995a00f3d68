#include "color/css_color.h"

#include "color/component_numbers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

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

Vector Linear(Rgb rgb) {
    const auto& linear = LinearComponents();
    return {linear[rgb.red], linear[rgb.green], linear[rgb.blue]};
}

// The shortest decimal of each step / 255 that reads back as that step where a reader
// rounds step * 255 to the nearest whole, ties up, as every one does for sRGB's components
// and alpha: 0.5 for 128. The ties (0.1, 0.3, 0.5, 0.7 and 0.9 times 255) round up in
// doubles as well.
const std::array<std::string, 256>& StepTexts() {
    static const std::array<std::string, 256> table = [] {
        std::array<std::string, 256> texts;
        for (std::size_t step = 0; step < texts.size(); ++step) {
            const double exact = static_cast<double>(step) / 255.0;
            for (int decimals = 0; decimals <= 3; ++decimals) {
                const double scale = std::pow(10.0, decimals);
                const double written = std::round(exact * scale) / scale;
                if (std::floor(written * 255.0 + 0.5) == static_cast<double>(step) || decimals == 3) {
                    AppendShortDecimal(texts[step], written, decimals);
                    break;
                }
            }
        }
        return texts;
    }();
    return table;
}

// The text closed: " / alpha" (or `before` and alpha) where the colour is not opaque, and ")".
std::string Closed(std::string text, std::uint8_t alpha, std::string_view before = " / ") {
    if (alpha != 255) {
        text += before;
        text += AlphaText(alpha);
    }
    text.push_back(')');
    return text;
}

// `head` (as "hsl(" or "color(srgb "), then the numbers apart by blanks, those from
// `percentFrom` up to `percentTo` followed by %, closed.
std::string Function(std::string_view head, const FormNumbers& numbers, std::uint8_t alpha,
                     std::size_t percentFrom = 0, std::size_t percentTo = 0) {
    std::string text(head);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) {
            text.push_back(' ');
        }
        AppendShortDecimal(text, numbers[i].value, numbers[i].decimals);
        if (i >= percentFrom && i < percentTo) {
            text.push_back('%');
        }
    }
    return Closed(std::move(text), alpha);
}

// Lightness, chroma and hue with their decimals; hue 0 where the chroma rounds to 0.
FormNumbers Polar(const Vector& lch, const std::array<int, 3>& decimals) {
    const double scale = std::pow(10.0, decimals[1]);
    const bool grey = std::llround(lch[1] * scale) == 0;
    return {{{lch[0], decimals[0]},
             {grey ? 0 : lch[1], decimals[1]},
             {grey ? 0 : WrittenHue(lch[2], decimals[2]), decimals[2]}}};
}

FormNumbers ThreeOf(const Vector& values, const std::array<int, 3>& decimals) {
    return {{{values[0], decimals[0]}, {values[1], decimals[1]}, {values[2], decimals[2]}}};
}

std::string ThreeOf(std::string_view head, const Vector& values, int decimals, std::uint8_t alpha) {
    return Function(head, ThreeOf(values, {decimals, decimals, decimals}), alpha);
}

// The fewest decimals for each form with which every colour reads back, as
// tst_css_round_trips checks; with one fewer in any of the numbers, some colour reads back
// as another. hsl() and hwb() to a tenth, of a degree and of a percent; Lab's and LCh's
// numbers to a hundredth; OKLab's lightness to a hundredth of a percent and a and b to
// 0.00001; OKLCh's chroma to 0.00001 and its hue to a hundredth of a degree; display-p3 and
// srgb-linear to 0.0001, XYZ to 0.00001.
constexpr int kHslDecimals = 1;
constexpr std::array<int, 3> kLabDecimals = {2, 2, 2};
constexpr std::array<int, 3> kOklabDecimals = {2, 5, 5};
constexpr std::array<int, 3> kOklchDecimals = {2, 5, 2};
constexpr int kDisplayP3Decimals = 4;
constexpr int kSrgbLinearDecimals = 4;
constexpr int kXyzDecimals = 5;

// A component's digits at `at`; past them.
char* Component(char* at, std::uint8_t component) {
    if (component >= 100) {
        *at++ = static_cast<char>('0' + component / 100);
    }
    if (component >= 10) {
        *at++ = static_cast<char>('0' + component / 10 % 10);
    }
    *at++ = static_cast<char>('0' + component % 10);
    return at;
}

// rgb() or rgba() with the components apart by `separator`, and alpha after `before`.
// (Written into a buffer: --convert writes millions, and std::string's appends are calls
// into the library.)
std::string CssRgb(Rgba color, std::string_view head, std::string_view separator, std::string_view before) {
    std::array<char, 32> buffer;  // room for the longest, "rgba(255, 255, 255"
    char* at = std::copy(head.begin(), head.end(), buffer.data());
    at = Component(at, color.rgb.red);
    at = std::copy(separator.begin(), separator.end(), at);
    at = Component(at, color.rgb.green);
    at = std::copy(separator.begin(), separator.end(), at);
    at = Component(at, color.rgb.blue);
    std::string text(buffer.data(), at);
    return Closed(std::move(text), color.alpha, before);
}

}  // namespace

Oklab ToOklab(Rgb rgb) {
    const Vector lab = XyzToOklab(LinearSrgbToXyz(Linear(rgb)));
    return {lab[0], lab[1], lab[2]};
}

Vector ToHsl(Rgb rgb) {
    const int red = rgb.red;
    const int green = rgb.green;
    const int blue = rgb.blue;
    const int max = std::max({red, green, blue});
    const int min = std::min({red, green, blue});
    const int sum = max + min;
    const int delta = max - min;
    if (delta == 0) {
        return {0, 0, 100.0 * sum / 510};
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
    return {60.0 * sixths / delta, 100.0 * delta / std::min(sum, 510 - sum), 100.0 * sum / 510};
}

std::array<double, 3> ToOklch(Rgb rgb) {
    const Oklab lab = ToOklab(rgb);
    return CartesianToPolar({lab.lightness, lab.a, lab.b});
}

Vector ToOklchPercent(Rgb rgb) {
    const Vector lch = ToOklch(rgb);
    return {100 * lch[0], lch[1], lch[2]};
}

double WrittenHue(double degrees, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::llround(degrees * scale) >= std::llround(360 * scale) ? 0 : degrees;
}

std::string_view AlphaText(std::uint8_t alpha) { return StepTexts()[alpha]; }

std::string FormatLowerHexColor(Rgba color) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    const std::array<std::uint8_t, 4> bytes = {color.rgb.red, color.rgb.green, color.rgb.blue, color.alpha};
    std::string text = "#";
    for (std::size_t i = 0; i < (color.Opaque() ? 3 : 4); ++i) {
        text.push_back(kDigits[bytes[i] >> 4]);
        text.push_back(kDigits[bytes[i] & 0xF]);
    }
    return text;
}

std::string FormatCssRgb(Rgba color) { return CssRgb(color, "rgb(", " ", " / "); }

std::string FormatCssRgbWithCommas(Rgba color) {
    return CssRgb(color, color.Opaque() ? "rgb(" : "rgba(", ", ", ", ");
}

FormNumbers NumbersOf(FunctionForm form, Rgb rgb) {
    switch (form) {
    case FunctionForm::Hsl: {
        const Vector hsl = ToHsl(rgb);
        return {{{WrittenHue(hsl[0], kHslDecimals), kHslDecimals}, {hsl[1], kHslDecimals}, {hsl[2], kHslDecimals}}};
    }
    case FunctionForm::Hwb: {
        const int max = std::max({rgb.red, rgb.green, rgb.blue});
        const int min = std::min({rgb.red, rgb.green, rgb.blue});
        return {{{WrittenHue(ToHsl(rgb)[0], kHslDecimals), kHslDecimals},
                 {100.0 * min / 255, kHslDecimals},
                 {100.0 * (255 - max) / 255, kHslDecimals}}};
    }
    case FunctionForm::Lab:
        return ThreeOf(XyzToLab(LinearSrgbToXyz(Linear(rgb))), kLabDecimals);
    case FunctionForm::Lch:
        return Polar(CartesianToPolar(XyzToLab(LinearSrgbToXyz(Linear(rgb)))), kLabDecimals);
    case FunctionForm::Oklab: {
        const Oklab lab = ToOklab(rgb);
        return ThreeOf({100 * lab.lightness, lab.a, lab.b}, kOklabDecimals);
    }
    case FunctionForm::Oklch:
        return Polar(ToOklchPercent(rgb), kOklchDecimals);
    case FunctionForm::DisplayP3:
        return ThreeOf(XyzToRgb(RgbSpace::DisplayP3, LinearSrgbToXyz(Linear(rgb))),
                       {kDisplayP3Decimals, kDisplayP3Decimals, kDisplayP3Decimals});
    }
    return {};
}

std::string FormatHsl(Rgba color) { return Function("hsl(", NumbersOf(FunctionForm::Hsl, color.rgb), color.alpha, 1, 3); }

std::string FormatHwb(Rgba color) { return Function("hwb(", NumbersOf(FunctionForm::Hwb, color.rgb), color.alpha, 1, 3); }

std::string FormatLab(Rgba color) { return Function("lab(", NumbersOf(FunctionForm::Lab, color.rgb), color.alpha, 0, 1); }

std::string FormatLch(Rgba color) { return Function("lch(", NumbersOf(FunctionForm::Lch, color.rgb), color.alpha, 0, 1); }

std::string FormatOklab(Rgba color) {
    return Function("oklab(", NumbersOf(FunctionForm::Oklab, color.rgb), color.alpha, 0, 1);
}

std::string FormatOklch(Rgba color) {
    return Function("oklch(", NumbersOf(FunctionForm::Oklch, color.rgb), color.alpha, 0, 1);
}

std::string FormatDisplayP3(Rgba color) {
    return Function("color(display-p3 ", NumbersOf(FunctionForm::DisplayP3, color.rgb), color.alpha);
}

std::string FormatSrgb(Rgba color) {
    std::string text = "color(srgb ";
    for (const std::uint8_t component : {color.rgb.red, color.rgb.green, color.rgb.blue}) {
        text += StepTexts()[component];
        text.push_back(' ');
    }
    text.pop_back();
    return Closed(std::move(text), color.alpha);
}

std::string FormatSrgbLinear(Rgba color) {
    return ThreeOf("color(srgb-linear ", Linear(color.rgb), kSrgbLinearDecimals, color.alpha);
}

std::string FormatXyz(Rgba color) {
    return ThreeOf("color(xyz-d65 ", LinearSrgbToXyz(Linear(color.rgb)), kXyzDecimals, color.alpha);
}

}  // namespace huemint::color
