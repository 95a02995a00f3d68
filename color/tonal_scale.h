#pragma once
// A colour's tonal scale, the eleven steps 50 to 950 that style sheets name tints and
// shades by, and its harmonies; both in OKLCh. docs/palettes.md gives the targets.
//
// The scale: each step has a target lightness, falling from 97.1% at 50 to 27.1% at 950.
// The colour itself is the step whose target is nearest its lightness, byte for byte. The
// others take their target lightness, the colour's hue, and a chroma on a curve that
// peaks at 600, scaled so that the colour's own step sits on it; where that chroma would
// leave sRGB, the largest inside it at the same lightness and hue is taken.

#include "color/hex_color.h"

#include <array>
#include <string_view>
#include <vector>

namespace huemint::color {

struct ScaleStep {
    int name = 0;             // 50, 100, ... 950
    Rgb color;
    double onWhite = 1;       // WCAG 2 ratios
    double onBlack = 1;
    bool aaOnWhite = false;   // AA for normal text (4.5:1)
    bool aaOnBlack = false;
};

inline constexpr std::size_t kScaleSteps = 11;
inline constexpr std::array<int, kScaleSteps> kScaleStepNames = {50, 100, 200, 300, 400, 500,
                                                                 600, 700, 800, 900, 950};
// OKLCh lightness, 0..1, of each step.
inline constexpr std::array<double, kScaleSteps> kScaleLightness = {0.971, 0.936, 0.885, 0.808, 0.704, 0.637,
                                                                    0.577, 0.505, 0.444, 0.394, 0.271};
// The chroma curve, relative to its peak.
inline constexpr std::array<double, kScaleSteps> kScaleChroma = {0.06, 0.14, 0.27, 0.47, 0.78, 0.96,
                                                                 1.00, 0.88, 0.73, 0.58, 0.39};

// Which step `color` is: the index of the target lightness nearest its own (of two as
// near, the lighter).
std::size_t OwnStep(Rgb color);

std::array<ScaleStep, kScaleSteps> TonalScale(Rgb color);

enum class Harmony { Complementary, Analogous, Triadic, SplitComplementary, Tetradic };

// "complementary", "analogous", "triadic", "split", "tetradic".
std::string_view HarmonyName(Harmony harmony);
const Harmony* FindHarmony(std::string_view name);

// The colour itself first, then its turns in OKLCh hue: 180°; -30° and 30°; 120° and 240°;
// 150° and 210°; 90°, 180° and 270°. Each at the colour's lightness and chroma, the chroma
// lowered only where the turn leaves sRGB.
std::vector<Rgb> Harmonies(Rgb color, Harmony harmony);

}  // namespace huemint::color
