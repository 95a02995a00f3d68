#pragma once
// The contrast grid: every colour of a palette as text on every other as background,
// each pair measured as Check Contrast measures it (painted, then as a simulated vision
// sees it), with the best level it reaches; and its three exports.

#include "color/contrast_check.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace huemint::color {

// A grid of 50 colours has 2,450 pairs, as many as a window or a page shows readably.
inline constexpr std::size_t kGridColorLimit = 50;

// Which pairs are shown: all, those that pass AA for normal text, those that pass AA for
// large text.
enum class GridFilter { All, PassesAA, PassesLargeAA };

// The best level a pair reaches, for normal text: AAA (7:1), AA (4.5:1), AA for large
// text only (3:1), or none.
enum class GridMark { AAA, AA, LargeAA, Fails };
// "AAA", "AA", "AA large", "fails".
std::string_view MarkText(GridMark mark);

struct GridCell {
    Rgb text;        // the colours the cell is drawn in: painted, and as the vision sees them
    Rgb background;
    double ratio = 1;
    GridMark mark = GridMark::Fails;
    bool shown = false;  // false on the diagonal and where the filter hides the pair
    // "4.54:1 AA"
    std::string Label() const;
};

struct ContrastGrid {
    std::vector<Rgba> colors;  // as given, named as FormatHexRgba writes them; a translucent background lies over white
    Vision vision = Vision::Typical;
    GridFilter filter = GridFilter::All;
    std::vector<GridCell> cells;  // row by row: a row for each text, a column for each background

    const GridCell& At(std::size_t text, std::size_t background) const {
        return cells[text * colors.size() + background];
    }
};

// The colours of a palette file, each once, in their order: a GIMP palette (as
// color/palette_file.h reads it), or any text of CSS colours, such as a style sheet or a
// list, where each hex colour, colour function and colour name is one, but not a word
// before a colon (a property), after a dot (a class) or in a comment. Nothing, with the
// message, where the file is no text, a damaged palette, holds no colour or more than
// kGridColorLimit.
std::optional<std::vector<Rgba>> ReadGridColors(std::string_view bytes, std::string& message);

// At most kGridColorLimit colours.
ContrastGrid ComputeGrid(std::vector<Rgba> colors, Vision vision = Vision::Typical,
                         GridFilter filter = GridFilter::All);

// The exports, in UTF-8. Markdown: a table, the texts down and the backgrounds across,
// "—" on the diagonal and nothing where the filter hides the pair. CSV (RFC 4180, CRLF):
// a row for each pair shown, "text,background,drawn_text,drawn_background,ratio,result".
// HTML: a standalone page, each cell drawn in its two colours, its ratio and mark in
// words, so that a failing pair reads as failing without its colours.
std::string GridMarkdown(const ContrastGrid& grid);
std::string GridCsv(const ContrastGrid& grid);
std::string GridHtml(const ContrastGrid& grid);

}  // namespace huemint::color
