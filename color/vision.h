#pragma once
// How a colour looks to people who see colour differently: protanopia, deuteranopia and
// tritanopia by the model of Machado, Oliveira and Fernandes (2009) at severity 1.0,
// applied to linear sRGB; achromatopsia as the grey of the colour's relative luminance.
// Each result is clamped to sRGB and rounded to 8-bit steps.

#include "color/hex_color.h"

#include <array>
#include <optional>
#include <string_view>

namespace huemint::color {

enum class Vision { Typical, Protanopia, Deuteranopia, Tritanopia, Achromatopsia };

// The four simulated, in the order they are shown.
inline constexpr std::array<Vision, 4> kSimulations = {Vision::Protanopia, Vision::Deuteranopia, Vision::Tritanopia,
                                                       Vision::Achromatopsia};

Rgb Simulate(Vision vision, Rgb color);

// "none", "protanopia", "deuteranopia", "tritanopia", "achromatopsia".
std::string_view VisionName(Vision vision);
std::optional<Vision> FindVision(std::string_view name);
// "none, protanopia, …", for messages.
inline constexpr std::string_view kVisionNames = "none, protanopia, deuteranopia, tritanopia, achromatopsia";

}  // namespace huemint::color
