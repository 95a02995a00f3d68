#include "color/area_average.h"

namespace huemint::color {
namespace {

// sum / count rounded to the nearest whole number, halves up, in whole numbers only.
std::uint8_t RoundedMean(std::uint64_t sum, int count) {
    const auto n = static_cast<std::uint64_t>(count);
    return static_cast<std::uint8_t>((2 * sum + n) / (2 * n));
}

}  // namespace

void AreaAverage::Add(Rgb pixel) {
    red_ += pixel.red;
    green_ += pixel.green;
    blue_ += pixel.blue;
    ++count_;
}

Rgb AreaAverage::Mean() const {
    if (count_ == 0) {
        return {};
    }
    return {RoundedMean(red_, count_), RoundedMean(green_, count_), RoundedMean(blue_, count_)};
}

}  // namespace huemint::color
