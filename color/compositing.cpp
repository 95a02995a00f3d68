#include "color/compositing.h"

namespace huemint::color {
namespace {

// In whole numbers, so that the rounding is exact: (a·t + (255 − a)·b) / 255, to the
// nearest, ties up.
std::uint8_t Mix(std::uint8_t top, std::uint8_t bottom, std::uint8_t alpha) {
    const unsigned sum = unsigned{alpha} * top + (255u - alpha) * bottom;
    return static_cast<std::uint8_t>((2 * sum + 255) / 510);
}

}  // namespace

Rgb Over(Rgba top, Rgb bottom) {
    return {Mix(top.rgb.red, bottom.red, top.alpha), Mix(top.rgb.green, bottom.green, top.alpha),
            Mix(top.rgb.blue, bottom.blue, top.alpha)};
}

PaintedPair Paint(Rgba text, Rgba background, Rgb under) {
    const Rgb painted = Over(background, under);
    return {Over(text, painted), painted};
}

}  // namespace huemint::color
