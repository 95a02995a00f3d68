/*
 * Simulates colour vision on 8-bit sRGB colours and maps the kinds of vision to their names and
 * back. The three matrix cases share Through, which decodes to linear light, multiplies and
 * encodes again; achromatopsia encodes a single luminance for all three components. Typical vision
 * returns the colour untouched.
 */
#include "color/vision.h"

#include "color/color_spaces.h"
#include "color/contrast.h"

#include <algorithm>
#include <cmath>

namespace huemint::color {
namespace {

// The paper's matrices for severity 1.0, on linear RGB.
constexpr Matrix kProtanopia = {{{0.152286, 1.052583, -0.204868},
                                 {0.114503, 0.786281, 0.099216},
                                 {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix kDeuteranopia = {{{0.367322, 0.860646, -0.227968},
                                   {0.280085, 0.672501, 0.047413},
                                   {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kTritanopia = {{{1.255528, -0.076749, -0.178779},
                                 {-0.078411, 0.930809, 0.147602},
                                 {0.004733, 0.691367, 0.303900}}};

// In the order of Vision's enumerators: VisionName indexes by the enumerator and FindVision casts
// a position back, so both lists must change together.
constexpr std::array<std::string_view, 5> kNames = {"none", "protanopia", "deuteranopia", "tritanopia",
                                                    "achromatopsia"};

// Clamping comes first because the matrices can leave 0..1: pure green through kProtanopia gives
// red 1.052583 and blue -0.048116, which become 255 and 0.
std::uint8_t Encoded(double linear) {
    return static_cast<std::uint8_t>(std::lround(255 * LinearToSrgb(std::clamp(linear, 0.0, 1.0))));
}

// Each matrix row sums to 1 within rounding, so greys stay grey.
Rgb Through(const Matrix& matrix, Rgb color) {
    const Vector linear = Multiply(matrix, {SrgbToLinear(color.red / 255.0), SrgbToLinear(color.green / 255.0),
                                            SrgbToLinear(color.blue / 255.0)});
    return {Encoded(linear[0]), Encoded(linear[1]), Encoded(linear[2])};
}

}  // namespace

Rgb Simulate(Vision vision, Rgb color) {
    switch (vision) {
        case Vision::Typical: return color;
        case Vision::Protanopia: return Through(kProtanopia, color);
        case Vision::Deuteranopia: return Through(kDeuteranopia, color);
        case Vision::Tritanopia: return Through(kTritanopia, color);
        case Vision::Achromatopsia: {
            // Luminance is linear, so it needs the same encoding as a component.
            const std::uint8_t grey = Encoded(RelativeLuminance(color));
            return {grey, grey, grey};
        }
    }
    return color;
}

std::string_view VisionName(Vision vision) { return kNames[static_cast<std::size_t>(vision)]; }

std::optional<Vision> FindVision(std::string_view name) {
    const auto found = std::find(kNames.begin(), kNames.end(), name);
    if (found == kNames.end()) {
        return std::nullopt;
    }
    return static_cast<Vision>(found - kNames.begin());
}

}  // namespace huemint::color
