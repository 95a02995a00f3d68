#pragma once
// What a start-up measurer gives of one run of a program, however it sees the window.

#include <chrono>
#include <string>
#include <vector>

namespace huemint::bench {

struct Sample {
    double firstPaintMs = 0;
    double residentMiB = 0;  // VmRSS once idle
    double peakMiB = 0;      // VmHWM at the same moment
};

// How long a program may take to paint, and how often a measurer looks whether it has died
// meanwhile.
constexpr std::chrono::seconds kPaintTimeout{30};
constexpr std::chrono::milliseconds kEndCheckInterval{50};

class FirstPaintProbe {
public:
    virtual ~FirstPaintProbe() = default;
    // Runs `command` once, measures it `idle` after its first paint and ends it. Throws
    // std::runtime_error when it does not paint a window.
    virtual Sample Measure(const std::vector<std::string>& command, std::chrono::milliseconds idle) = 0;
};

}  // namespace huemint::bench
