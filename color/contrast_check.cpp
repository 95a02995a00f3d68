#include "color/contrast_check.h"

#include "color/color_spaces.h"
#include "color/contrast.h"
#include "color/css_color.h"
#include "color/gamut_map.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace huemint::color {
namespace {

constexpr std::int64_t kSteps = 1'000'000;  // the lightnesses tried: millionths

Rgb AtLightness(const Vector& lch, double lightness) {
    return MapToRgb(PolarToCartesian({lightness, lch[1], lch[2]}));
}

double Lightness(std::int64_t step) { return static_cast<double>(step) / static_cast<double>(kSteps); }

// The passing step nearest `from` on the way to `to`, which passes. The ratio grows the
// farther the lightness moves from the background's on either side, so past the first
// step that passes, every one does, and halving finds it.
template <typename Passes>
std::int64_t NearestStep(std::int64_t from, std::int64_t to, const Passes& passes) {
    if (passes(from)) {
        return from;
    }
    std::int64_t failing = from;
    std::int64_t passing = to;
    while (std::llabs(passing - failing) > 1) {
        const std::int64_t middle = failing + (passing - failing) / 2;
        (passes(middle) ? passing : failing) = middle;
    }
    return passing;
}

}  // namespace

double MinimumRatio(ContrastLevel level) {
    switch (level) {
        case ContrastLevel::NormalAA: return 4.5;
        case ContrastLevel::NormalAAA: return 7.0;
        case ContrastLevel::LargeAA: return 3.0;
        case ContrastLevel::LargeAAA: return 4.5;
        case ContrastLevel::Graphics: return 3.0;
    }
    return 0;
}

int CutHundredths(double ratio) {
    // ratio * 100 is rounded to the nearest double, which may reach the next whole
    // number from below; the rounding's error, exact through the fused multiply-add,
    // tells.
    const double product = ratio * 100;
    const double error = std::fma(ratio, 100, -product);
    double whole = std::floor(product);
    if (whole == product && error < 0) {
        whole -= 1;
    }
    return static_cast<int>(whole);
}

std::string FormatRatio(double ratio) {
    const int hundredths = CutHundredths(ratio);
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%d.%02d:1", hundredths / 100, hundredths % 100);
    return text.data();
}

Rgb WithLightness(Rgb color, double lightness) { return AtLightness(ToOklch(color), lightness); }

std::optional<Suggestion> NearestPassingText(Rgb text, Rgb background, double minimum) {
    const Vector lch = ToOklch(text);
    if (ContrastRatio(text, background) >= minimum) {
        return Suggestion{text, lch[0]};
    }
    const auto passes = [&](std::int64_t step) {
        return ContrastRatio(AtLightness(lch, Lightness(step)), background) >= minimum;
    };
    // Black and white end the two ways; one that does not pass there passes nowhere on it.
    const auto below = static_cast<std::int64_t>(std::floor(lch[0] * kSteps));
    const std::int64_t above = below + 1;
    std::optional<std::int64_t> darker;
    std::optional<std::int64_t> lighter;
    if (below >= 0 && passes(0)) {
        darker = NearestStep(below, 0, passes);
    }
    if (above <= kSteps && passes(kSteps)) {
        lighter = NearestStep(above, kSteps, passes);
    }
    if (!darker && !lighter) {
        return std::nullopt;
    }
    std::int64_t chosen = darker ? *darker : *lighter;
    if (darker && lighter && Lightness(*lighter) - lch[0] < lch[0] - Lightness(*darker)) {
        chosen = *lighter;
    }
    return Suggestion{AtLightness(lch, Lightness(chosen)), Lightness(chosen)};
}

ContrastCheck CheckContrast(Rgb text, Rgb background) {
    ContrastCheck check{text, background, ContrastRatio(text, background), {}, {}, {}};
    for (std::size_t i = 0; i < kContrastLevels.size(); ++i) {
        check.passes[i] = check.ratio >= MinimumRatio(kContrastLevels[i]);
    }
    check.nearestAA = NearestPassingText(text, background, MinimumRatio(ContrastLevel::NormalAA));
    check.nearestAAA = NearestPassingText(text, background, MinimumRatio(ContrastLevel::NormalAAA));
    return check;
}

std::string ContrastResultLine(const ContrastCheck& check) {
    const auto result = [&](ContrastLevel level) {
        return check.passes[static_cast<std::size_t>(level)] ? std::string("pass") : std::string("fail");
    };
    const auto hex = [](Rgb color) { return FormatHexColor(color.red, color.green, color.blue); };
    return hex(check.text) + " on " + hex(check.background) + ": " + FormatRatio(check.ratio) +
           " \u2014 AA normal text: " + result(ContrastLevel::NormalAA) +
           "; AAA: " + result(ContrastLevel::NormalAAA) + "; large text AA: " + result(ContrastLevel::LargeAA) +
           ", AAA: " + result(ContrastLevel::LargeAAA) + "; UI: " + result(ContrastLevel::Graphics);
}

}  // namespace huemint::color
