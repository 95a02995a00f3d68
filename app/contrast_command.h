#pragma once
// `huemint --contrast` and `--contrast-grid`: Check Contrast's result and the contrast
// grid on the command line, with no display and no window, for a build or a design-token
// pipeline to check its colours by the exit status.

#include "color/contrast_grid.h"

#include <optional>
#include <string>
#include <string_view>

namespace huemint::app {

inline constexpr int kFailsLevel = 1;

// What every pair is checked with.
struct ContrastOptions {
    color::Rgb under = color::kWhite;
    std::optional<color::ContrastLevel> level;  // without one, every pair passes
    color::Vision vision = color::Vision::Typical;
};

// One pair, Copy Result's line printed; 0 where it reaches the level, kFailsLevel where
// not, 2 where a colour cannot be read.
int CheckContrastPair(std::u16string_view text, std::u16string_view background, const ContrastOptions& options,
                      const std::string& program);

// Every line of standard input, "TEXT on BACKGROUND" or "TEXT on BACKGROUND over UNDER",
// to Copy Result's line; bad lines as --convert's. Its status is 1 where a pair fails
// the level or a line is bad.
int CheckContrastLines(const ContrastOptions& options, const std::string& program);

enum class GridExport { Markdown, Csv, Html };
std::optional<GridExport> FindGridExport(std::string_view name);  // markdown, csv, html

// The grid of the palette file at `path`, printed as `as`; 2 where it cannot be read.
int PrintContrastGrid(const std::string& path, GridExport as, color::Vision vision, const std::string& program);

}  // namespace huemint::app
