// `huemint --contrast -`'s lines and `--contrast-grid`'s files: any bytes, read or not,
// without a crash or a sanitizer report. Each line read as a pair gives a ratio from 1 to
// 21 whose shown figure meets a level exactly when the pair passes it, as seen and under
// each simulation; a file read as a grid holds 1 to 50 colours, each once, and its CSV
// has a row for each pair shown.

#include "color/contrast_grid.h"
#include "color/contrast_lines.h"
#include "color/palette_file.h"
#include "fuzz/fuzz_input.h"

#include <algorithm>
#include <string>

using namespace huemint::color;
using huemint::fuzz::Require;

namespace {

bool ShownMatchesLevels(const ContrastCheck& check, Vision vision, double ratio) {
    for (const ContrastLevel level : kContrastLevels) {
        const bool shownMeets = CutHundredths(ratio) >= static_cast<int>(MinimumRatio(level) * 100);
        if (shownMeets != Passes(check, level, vision)) {
            return false;
        }
    }
    return ratio >= 1 && ratio <= 21;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::u16string shown(data, data + size);  // each byte a unit, for the report

    ContrastLineChecker checker(kWhite, Vision::Protanopia);
    std::string out;
    for (const std::string_view line : SplitLines(bytes)) {
        const std::optional<ContrastCheck> check = checker.Check(line, out);
        Require(!out.empty(), "every line gives a result or a message", shown);
        if (!check) {
            continue;
        }
        Require(ShownMatchesLevels(*check, Vision::Typical, check->ratio), "the shown ratio agrees with the levels",
                shown);
        for (const SimulatedContrast& seen : check->simulated) {
            Require(ShownMatchesLevels(*check, seen.vision, seen.ratio),
                    "the shown ratio agrees with the levels under each simulation", shown);
        }
    }

    std::string message;
    const std::optional<std::vector<Rgba>> colors = ReadGridColors(bytes, message);
    Require(colors.has_value() == message.empty(), "a grid or a message", shown);
    if (colors) {
        Require(!colors->empty() && colors->size() <= kGridColorLimit, "1 to 50 colours", shown);
        std::vector<Rgba> once = *colors;
        Require(std::unique(once.begin(), once.end()) == once.end(), "each colour once", shown);
        const ContrastGrid grid = ComputeGrid(*colors, Vision::Deuteranopia, GridFilter::PassesLargeAA);
        const auto pairs = std::count_if(grid.cells.begin(), grid.cells.end(), [](const GridCell& c) { return c.shown; });
        const std::string csv = GridCsv(grid);
        Require(std::count(csv.begin(), csv.end(), '\n') == pairs + 1, "a CSV row for each pair shown", shown);
        Require(!GridMarkdown(grid).empty() && !GridHtml(grid).empty(), "the exports write", shown);
    }
    return 0;
}
