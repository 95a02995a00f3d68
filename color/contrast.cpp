#include "color/contrast.h"

#include <algorithm>
#include <cmath>

namespace huemint::color {
namespace {

// An sRGB component (0..255) made linear.
double Linear(std::uint8_t component) {
    const double c = component / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};

// The contrast with the background nearest in luminance, where a text reads worst.
double LeastContrast(Rgb color, const std::vector<Rgb>& backgrounds) {
    double least = 21.0;
    for (const Rgb& background : backgrounds) {
        least = std::min(least, ContrastRatio(color, background));
    }
    return least;
}

}  // namespace

double RelativeLuminance(Rgb color) {
    return 0.2126 * Linear(color.red) + 0.7152 * Linear(color.green) + 0.0722 * Linear(color.blue);
}

double ContrastRatio(Rgb first, Rgb second) {
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

Rgb ReadableColor(Rgb specified, const std::vector<Rgb>& backgrounds, double minimum) {
    if (LeastContrast(specified, backgrounds) >= minimum) {
        return specified;
    }
    return LeastContrast(kBlack, backgrounds) >= LeastContrast(kWhite, backgrounds) ? kBlack : kWhite;
}

}  // namespace huemint::color
