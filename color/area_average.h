#pragma once
// The colour of an area picked off the screen: the mean of its pixels' 8-bit encoded
// values, channel by channel, rounded to the nearest value, halves up. The encoded values
// are averaged as they are, not as light: this is what a pick of one pixel of a finer,
// blurred copy of the area would read, and what other pickers report.

#include "color/hex_color.h"

#include <cstdint>

namespace huemint::color {

class AreaAverage {
public:
    void Add(Rgb pixel);
    int Count() const { return count_; }
    // Black where nothing was added.
    Rgb Mean() const;

private:
    std::uint64_t red_ = 0;
    std::uint64_t green_ = 0;
    std::uint64_t blue_ = 0;
    int count_ = 0;
};

}  // namespace huemint::color
