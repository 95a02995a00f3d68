#pragma once
// Exporting the history's colours as a file, and finding the colours in a file to import.

#include "color/color_forms.h"
#include "color/history.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace huemint::color {

enum class ExportForm {
    GimpPalette,          // as the history's own file
    CssCustomProperties,  // ":root {\n  --color-1: #ff33ab;\n}\n"
    PlainText,            // "#FF33AB\n" a line, or in `lineForm`
};

// `lineForm` is the form of PlainText's lines, To HEX's by default.
std::string ExportColors(const std::vector<HistoryEntry>& entries, ExportForm form,
                         const ColorForm& lineForm = ColorForms().front());

enum class ImportRefusal { TooLarge, NotText };

struct ImportResult {
    std::vector<Rgb> colors;      // in the order they appear
    std::vector<int> badLines;    // 1-based numbers of the lines skipped
    std::optional<ImportRefusal> refused;  // set: nothing was read
};

// A GIMP palette (first line "GIMP Palette") by its colour lines; any other text by every
// colour that Paste Color reads (ReadCssColor) found in it, several on a line or one, in
// order. A line is skipped as bad when it holds what is written as a colour but does not
// read: a "#" with hexadecimal digits of a wrong count, a colour function that does not
// read, or a line of one word that is not a colour. Refused: over kLargestPaletteFile,
// or not text (a NUL or another control character, invalid UTF-8).
ImportResult ImportColors(std::string_view bytes);

// The message after an import that skipped lines: how many, and the first few numbers.
std::string SkippedLinesMessage(const std::vector<int>& badLines);
// The message for a file refused.
std::string RefusedImportMessage(ImportRefusal refusal);

}  // namespace huemint::color
