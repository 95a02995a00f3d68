// huemint-bench-scale [--runs N]: time to compute a colour's tonal scale with the WCAG
// ratio of each of its eleven steps against white and against black (22 ratios), for
// colours that take the scale its longest ways (saturated corners of sRGB, whose tints
// and shades leave it at most steps and need the search for the edge) and, beside them,
// a grey, which needs none. Prints the median over N runs of 1,000 scales each, in
// microseconds of CPU time per scale, which other programs sharing the cores do not
// lengthen as they do the time on the clock. The goal is under 1 ms. Plain C++.

#include "bench/support/cpu_runs.h"
#include "color/tonal_scale.h"

#include <cstdio>
#include <ctime>
#include <vector>

namespace {

using namespace huemint::color;

constexpr int kDefaultRuns = 200;
constexpr int kScalesPerRun = 1000;

struct Case {
    const char* name;
    Rgb color;
};

const Case kCases[] = {
    {"#0000FF blue", {0, 0, 255}},
    {"#FFFF00 yellow", {255, 255, 0}},
    {"#FF00FF magenta", {255, 0, 255}},
    {"#EC4899 pink", {0xEC, 0x48, 0x99}},
    {"#808080 grey", {128, 128, 128}},
};

}  // namespace

int main(int argc, char* argv[]) {
    const std::optional<int> given = huemint::bench::RunsArgument(argc, argv, kDefaultRuns, "huemint-bench-scale");
    if (!given) {
        return 2;
    }
    const int runs = *given;
    for (const Case& c : kCases) {
        std::vector<double> microseconds;
        double checksum = 0;  // keeps the scales from being optimised away
        for (int run = 0; run < runs; ++run) {
            const std::clock_t start = std::clock();
            for (int i = 0; i < kScalesPerRun; ++i) {
                for (const ScaleStep& step : TonalScale(c.color)) {
                    checksum += step.onWhite + step.onBlack;
                }
            }
            microseconds.push_back(1e6 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / kScalesPerRun);
        }
        std::printf("%-18s %7.2f us per scale with its 22 ratios (median of %d runs of %d; %d)\n", c.name,
                    huemint::bench::Median(microseconds), runs, kScalesPerRun,
                    static_cast<int>(checksum) % 10);
    }
    return 0;
}
