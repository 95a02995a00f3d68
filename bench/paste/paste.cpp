// huemint-bench-paste [--runs N]: time to read one CSS colour and bring it into sRGB, as
// Paste Color does with the clipboard's text, for colours of color() far outside sRGB
// (the gamut mapping's longest searches) and, beside them, an ordinary one. Prints the
// median over N runs of 1,000 reads each, in microseconds of CPU time per read, which
// other programs sharing the cores do not lengthen as they do the time on the clock;
// fails when a text is not read as a colour. Plain C++: no window, no clipboard.

#include "color/css_color_parser.h"

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace huemint::color;

constexpr int kDefaultRuns = 200;
constexpr int kReadsPerRun = 1000;

const char16_t* const kTexts[] = {
    u"color(prophoto-rgb 0 1 0)",    // ProPhoto's green, beyond the visible colours
    u"color(rec2020 0 1 0 / 50%)",   // Rec. 2020's green
    u"color(xyz-d65 0.2 0.9 0.05)",  // an imaginary green, far beyond sRGB
    u"color(display-p3 1 0 0)",      // display-p3's red, just beyond sRGB
    u"rgb(255 51 171 / 40%)",        // inside sRGB: no mapping
};

}  // namespace

int main(int argc, char* argv[]) {
    int runs = kDefaultRuns;
    if (argc == 3 && std::strcmp(argv[1], "--runs") == 0) {
        runs = std::max(1, std::atoi(argv[2]));
    } else if (argc != 1) {
        std::fprintf(stderr, "usage: huemint-bench-paste [--runs N]\n");
        return 2;
    }
    for (const char16_t* text : kTexts) {
        std::vector<double> microseconds;
        unsigned checksum = 0;  // keeps the reads from being optimised away
        for (int run = 0; run < runs; ++run) {
            const std::clock_t start = std::clock();
            for (int i = 0; i < kReadsPerRun; ++i) {
                const std::optional<Rgba> rgb = ReadCssColor(text);
                if (!rgb) {
                    std::fprintf(stderr, "not read as a colour\n");
                    return 1;
                }
                checksum += static_cast<unsigned>(rgb->rgb.red + rgb->rgb.green + rgb->rgb.blue + rgb->alpha);
            }
            microseconds.push_back(1e6 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / kReadsPerRun);
        }
        std::nth_element(microseconds.begin(), microseconds.begin() + runs / 2, microseconds.end());
        const std::optional<Rgb> rgb = ReadCssColor(text)->rgb;
        std::string shown(text, text + std::char_traits<char16_t>::length(text));
        std::printf("%-30s -> #%02X%02X%02X  %.2f us per read (median of %d runs of %d; %u)\n", shown.c_str(),
                    rgb->red, rgb->green, rgb->blue, microseconds[static_cast<std::size_t>(runs / 2)], runs,
                    kReadsPerRun, checksum % 10);
    }
    return 0;
}
