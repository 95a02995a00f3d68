#pragma once
// The history's file: a GIMP palette, which GIMP, Inkscape and Krita open as it is.
//
//     GIMP Palette
//     Name: Huemint history
//     Columns: 8
//     # Huemint's colour history, newest first; "pinned" after a colour's hex marks it pinned.
//     255  51 171	#FF33AB pinned
//       0 128   0	#008000
//
// Which colours are pinned is kept in the colour's name, which the palette format leaves
// free and the other programs show as it stands: a name whose last word is "pinned".
// docs/history-format.md describes the format for users.

#include "color/history.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace huemint::color {

// A larger file is not read at all: no history comes near it (History::kEntryLimit).
inline constexpr std::size_t kLargestPaletteFile = 1024 * 1024;

std::string WritePalette(const std::vector<HistoryEntry>& entries);

// Strict, so that a file damaged or not ours is set aside rather than overwritten:
// nothing when the text is not wholly a palette (no "GIMP Palette" first line, a line
// that is neither a colour, a comment, "Name:" nor "Columns:", a value outside 0..255),
// is cut short (its last line has no line end), holds a control character or invalid
// UTF-8, or is larger than kLargestPaletteFile. Line ends "\n" or "\r\n".
std::optional<std::vector<HistoryEntry>> ReadPalette(std::string_view bytes);

// The parts the importer shares.
// Valid UTF-8 without control characters other than tab, line feed and carriage return.
bool IsText(std::string_view bytes);
// The lines, each without its "\n" or "\r\n"; the text after the last line end, if
// any, is a last line.
std::vector<std::string_view> SplitLines(std::string_view text);
struct PaletteLine {
    enum Kind { Color, Other, Bad } kind;  // Other: blank, a comment, "Name:", "Columns:"
    HistoryEntry entry;                    // of a Color
    std::string_view name;                 // of a Color: the text after it, blanks around left out
};
// One line after the first: "R G B" in decimals 0..255, separated and optionally
// preceded by blanks, then optionally blanks and a name.
PaletteLine ReadPaletteLine(std::string_view line);
// A whole file, as strictly as ReadPalette reads it: the first "Name:" line's text and
// the colour lines, in order; nothing where ReadPalette reads nothing.
struct PaletteText {
    std::string_view name;
    std::vector<PaletteLine> colors;
};
std::optional<PaletteText> ReadPaletteText(std::string_view bytes);

}  // namespace huemint::color
