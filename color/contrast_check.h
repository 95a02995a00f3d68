#pragma once
// Check Contrast's rules: how well a text colour reads on a background colour as WCAG 2
// measures it (color/contrast.h's ratio, with the 0.04045 threshold of the current
// text), the ratio as shown, which levels it meets, and the nearest text colour that
// meets AA and AAA for normal text.
//
// Translucent colours are painted first (color/compositing.h), and the painted pair is
// measured; the four simulated visions (color/vision.h) are measured on the painted pair
// as each sees it.
//
// What it does not do: APCA or any other measure than WCAG 2's ratio (APCA's licence
// limits its use); font sizes other than the two of the levels; suggestions for the
// background.
//
// Shown ratios are cut to hundredths, never rounded up: #595959 on black is 2.998:1,
// shown as 2.99:1, and fails 3:1. Each level is decided on the unrounded ratio, and as
// every threshold is a whole number of hundredths, the cut figure meets a threshold
// exactly when the ratio does: what is shown never contradicts a result.

#include "color/compositing.h"
#include "color/hex_color.h"
#include "color/vision.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace huemint::color {

// The levels, in the order they are shown and copied.
enum class ContrastLevel { NormalAA, NormalAAA, LargeAA, LargeAAA, Graphics };
inline constexpr std::array<ContrastLevel, 5> kContrastLevels = {
    ContrastLevel::NormalAA, ContrastLevel::NormalAAA, ContrastLevel::LargeAA, ContrastLevel::LargeAAA,
    ContrastLevel::Graphics};

// 4.5 and 7 for normal text (1.4.3, 1.4.6), 3 and 4.5 for large text (18 pt, or 14 pt
// bold), 3 for user-interface components and graphics (1.4.11).
double MinimumRatio(ContrastLevel level);

// The command line's names of the levels: aa, aaa, aa-large, aaa-large, ui.
std::optional<ContrastLevel> FindContrastLevel(std::string_view name);

// The ratio cut to whole hundredths, never rounded up: 2.998 gives 299.
int CutHundredths(double ratio);

// "4.54:1", cut as above.
std::string FormatRatio(double ratio);

// The colour with the OKLCh hue and chroma of `color` and this OKLCh lightness (0..1),
// its chroma lowered only where it would leave sRGB, by Paste Color's gamut mapping.
Rgb WithLightness(Rgb color, double lightness);

// The text colour nearest in OKLCh lightness to `text` that reaches `minimum` on the
// opaque `background`, painted with the text's own alpha: `text` itself where it does;
// nothing where no lightness does. The lightnesses tried are the millionths of 0..1; of
// two as near, the darker is taken.
struct Suggestion {
    Rgb color;             // the text's colour; its alpha is the text's
    double lightness = 0;  // where it was found: `text`'s own lightness where it passes
};
std::optional<Suggestion> NearestPassingText(Rgba text, Rgb background, double minimum);
inline std::optional<Suggestion> NearestPassingText(Rgb text, Rgb background, double minimum) {
    return NearestPassingText(Rgba{text}, background, minimum);
}

// The painted pair as someone with a simulated vision sees it.
struct SimulatedContrast {
    Vision vision = Vision::Typical;
    Rgb text;
    Rgb background;
    double ratio = 1;
    bool passesAA = false;  // normal text
};

// Everything Check Contrast shows for one pair of colours.
struct ContrastCheck {
    Rgb text;        // painted, as measured: the given text where both are opaque
    Rgb background;  // painted
    double ratio = 1;
    std::array<bool, kContrastLevels.size()> passes{};  // in the order of kContrastLevels
    std::optional<Suggestion> nearestAA;                // AA for normal text
    std::optional<Suggestion> nearestAAA;               // AAA for normal text
    Rgba givenText;
    Rgba givenBackground;
    Rgb under = kWhite;  // what lies under a translucent background
    std::array<SimulatedContrast, kSimulations.size()> simulated{};  // in the order of kSimulations
};
ContrastCheck CheckContrast(Rgba text, Rgba background, Rgb under = kWhite);
inline ContrastCheck CheckContrast(Rgb text, Rgb background) { return CheckContrast(Rgba{text}, Rgba{background}); }

// Whether the pair as `vision` sees it reaches `level`.
bool Passes(const ContrastCheck& check, ContrastLevel level, Vision vision = Vision::Typical);

// Copy Result's line, in UTF-8: "#767676 on #FFFFFF: 4.54:1 — AA normal text: pass;
// AAA: fail; large text AA: pass, AAA: pass; UI: pass". A translucent pair is named as
// given, with what lies under a translucent background, then as painted:
// "#00000099 on #FFFFFF80 over #000000, painted #333333 on #808080: 3.19:1 — …". Under a
// simulation, the levels are those of the pair as seen: "#FF0000 on #000000, seen with
// protanopia as #6D5F00 on #000000: 3.28:1 — AA normal text: fail; …".
std::string ContrastResultLine(const ContrastCheck& check, Vision vision = Vision::Typical);

}  // namespace huemint::color
