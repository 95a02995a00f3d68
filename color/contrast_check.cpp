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

const SimulatedContrast* SeenWith(const ContrastCheck& check, Vision vision) {
    for (const SimulatedContrast& seen : check.simulated) {
        if (seen.vision == vision) {
            return &seen;
        }
    }
    return nullptr;
}

std::string Hex(Rgb color) { return FormatHexRgba(Rgba{color}); }

}  // namespace

std::optional<ContrastLevel> FindContrastLevel(std::string_view name) {
    constexpr std::array<std::string_view, kContrastLevels.size()> kNames = {"aa", "aaa", "aa-large", "aaa-large",
                                                                            "ui"};
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) {
            return kContrastLevels[i];
        }
    }
    return std::nullopt;
}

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

std::optional<Suggestion> NearestPassingText(Rgba text, Rgb background, double minimum) {
    const Vector lch = ToOklch(text.rgb);
    const auto reaches = [&](Rgb color) {
        return ContrastRatio(Over({color, text.alpha}, background), background) >= minimum;
    };
    if (reaches(text.rgb)) {
        return Suggestion{text.rgb, lch[0]};
    }
    const auto passes = [&](std::int64_t step) { return reaches(AtLightness(lch, Lightness(step))); };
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

ContrastCheck CheckContrast(Rgba text, Rgba background, Rgb under) {
    const PaintedPair painted = Paint(text, background, under);
    ContrastCheck check;
    check.text = painted.text;
    check.background = painted.background;
    check.ratio = ContrastRatio(painted.text, painted.background);
    check.givenText = text;
    check.givenBackground = background;
    check.under = under;
    for (std::size_t i = 0; i < kContrastLevels.size(); ++i) {
        check.passes[i] = check.ratio >= MinimumRatio(kContrastLevels[i]);
    }
    check.nearestAA = NearestPassingText(text, painted.background, MinimumRatio(ContrastLevel::NormalAA));
    check.nearestAAA = NearestPassingText(text, painted.background, MinimumRatio(ContrastLevel::NormalAAA));
    for (std::size_t i = 0; i < kSimulations.size(); ++i) {
        SimulatedContrast& seen = check.simulated[i];
        seen.vision = kSimulations[i];
        seen.text = Simulate(seen.vision, painted.text);
        seen.background = Simulate(seen.vision, painted.background);
        seen.ratio = ContrastRatio(seen.text, seen.background);
        seen.passesAA = seen.ratio >= MinimumRatio(ContrastLevel::NormalAA);
    }
    return check;
}

bool Passes(const ContrastCheck& check, ContrastLevel level, Vision vision) {
    const SimulatedContrast* seen = SeenWith(check, vision);
    return (seen != nullptr ? seen->ratio : check.ratio) >= MinimumRatio(level);
}

std::string ContrastResultLine(const ContrastCheck& check, Vision vision) {
    const auto result = [&](ContrastLevel level) {
        return Passes(check, level, vision) ? std::string("pass") : std::string("fail");
    };
    std::string pair = Hex(check.text) + " on " + Hex(check.background);
    if (!check.givenText.Opaque() || !check.givenBackground.Opaque()) {
        pair = FormatHexRgba(check.givenText) + " on " + FormatHexRgba(check.givenBackground) +
               (check.givenBackground.Opaque() ? "" : " over " + Hex(check.under)) + ", painted " + pair;
    }
    double ratio = check.ratio;
    if (const SimulatedContrast* seen = SeenWith(check, vision)) {
        pair += ", seen with " + std::string(VisionName(vision)) + " as " + Hex(seen->text) + " on " +
                Hex(seen->background);
        ratio = seen->ratio;
    }
    return pair + ": " + FormatRatio(ratio) +
           " \u2014 AA normal text: " + result(ContrastLevel::NormalAA) +
           "; AAA: " + result(ContrastLevel::NormalAAA) + "; large text AA: " + result(ContrastLevel::LargeAA) +
           ", AAA: " + result(ContrastLevel::LargeAAA) + "; UI: " + result(ContrastLevel::Graphics);
}

}  // namespace huemint::color
