/*
 * Derives a lightness scale and hue harmonies from one sRGB colour by working in OKLCh. TonalScale
 * asks OwnStep which step the input takes, then scales the chroma curve from there; Harmonies adds
 * the angles of HarmonyTable to the hue. Computed colours of both go through AtOklch, which fits
 * them into sRGB.
 */
#include "color/tonal_scale.h"

#include "color/contrast.h"
#include "color/css_color.h"
#include "color/gamut_map.h"

#include <cmath>

namespace huemint::color {
namespace {

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};

struct HarmonyTurns {
    Harmony harmony;
    std::string_view name;
    std::vector<double> degrees;
};

// Built on first use and kept until the program ends, so the pointers FindHarmony returns into it
// stay valid.
const std::array<HarmonyTurns, 5>& HarmonyTable() {
    static const std::array<HarmonyTurns, 5> table = {{
        {Harmony::Complementary, "complementary", {180}},
        {Harmony::Analogous, "analogous", {-30, 30}},
        {Harmony::Triadic, "triadic", {120, 240}},
        {Harmony::SplitComplementary, "split", {150, 210}},
        {Harmony::Tetradic, "tetradic", {90, 180, 270}},
    }};
    return table;
}

// Adding 360 before fmod keeps small negative turns in range: hue 10 turned by -30 is -20, which
// becomes 340.
Rgb AtOklch(double lightness, double chroma, double hue) {
    return EncodedToRgb(ReduceChromaIntoSrgb({lightness, chroma, std::fmod(hue + 360.0, 360.0)}));
}

}  // namespace

std::size_t OwnStep(Rgb color) {
    const double lightness = ToOklch(color)[0];
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < kScaleSteps; ++i) {
        // The strict comparison keeps the earlier index on a tie.
        if (std::abs(kScaleLightness[i] - lightness) < std::abs(kScaleLightness[nearest] - lightness)) {
            nearest = i;
        }
    }
    return nearest;
}

std::array<ScaleStep, kScaleSteps> TonalScale(Rgb color) {
    const std::array<double, 3> lch = ToOklch(color);
    const std::size_t own = OwnStep(color);
    // With own step 500 and chroma 0.192, peak is 0.192 / 0.96 = 0.2, so step 50 asks for 0.2 *
    // 0.06 = 0.012. The curve has no zero to divide by.
    const double peak = lch[1] / kScaleChroma[own];
    std::array<ScaleStep, kScaleSteps> steps{};
    for (std::size_t i = 0; i < kScaleSteps; ++i) {
        ScaleStep& step = steps[i];
        step.name = kScaleStepNames[i];
        step.color = i == own ? color : AtOklch(kScaleLightness[i], peak * kScaleChroma[i], lch[2]);
        step.onWhite = ContrastRatio(step.color, kWhite);
        step.onBlack = ContrastRatio(step.color, kBlack);
        step.aaOnWhite = step.onWhite >= kTextContrast;
        step.aaOnBlack = step.onBlack >= kTextContrast;
    }
    return steps;
}

std::string_view HarmonyName(Harmony harmony) {
    for (const HarmonyTurns& turns : HarmonyTable()) {
        if (turns.harmony == harmony) {
            return turns.name;
        }
    }
    return {};
}

const Harmony* FindHarmony(std::string_view name) {
    for (const HarmonyTurns& turns : HarmonyTable()) {
        if (turns.name == name) {
            return &turns.harmony;
        }
    }
    return nullptr;
}

std::vector<Rgb> Harmonies(Rgb color, Harmony harmony) {
    const std::array<double, 3> lch = ToOklch(color);
    std::vector<Rgb> colors = {color};
    for (const HarmonyTurns& turns : HarmonyTable()) {
        if (turns.harmony == harmony) {
            for (const double degrees : turns.degrees) {
                colors.push_back(AtOklch(lch[0], lch[1], lch[2] + degrees));
            }
        }
    }
    return colors;
}

}  // namespace huemint::color
