// The history's file and the import: any bytes, read or not, without a crash or a
// sanitizer report; a palette read is written and read back the same, and imported as
// the same colours without a bad line; an import names each bad line once, in order,
// and reads nothing from bytes too many or not text.

#include "color/color_export.h"
#include "color/palette_file.h"
#include "fuzz/fuzz_input.h"

#include <algorithm>
#include <string>

using namespace huemint::color;
using huemint::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::u16string shown(data, data + size);  // each byte a unit, for the report
    const std::optional<std::vector<HistoryEntry>> read = ReadPalette(bytes);
    const ImportResult imported = ImportColors(bytes);

    if (read) {
        Require(ReadPalette(WritePalette(*read)) == read, "a palette read is written and read back the same", shown);
        std::vector<Rgb> colors;
        for (const HistoryEntry& entry : *read) {
            colors.push_back(entry.color);
        }
        Require(imported.colors == colors && imported.badLines.empty(), "a palette read imports its colours", shown);
    }
    const std::optional<ImportRefusal> refusal = bytes.size() > kLargestPaletteFile ? std::optional(ImportRefusal::TooLarge)
                                                 : !IsText(bytes) ? std::optional(ImportRefusal::NotText)
                                                                  : std::nullopt;
    Require(imported.refused == refusal, "refused when too large or not text, and only then", shown);
    Require(!imported.refused || imported.colors.empty(), "a refused file gives no colour", shown);
    const int lines = int(SplitLines(bytes).size());
    Require(std::is_sorted(imported.badLines.begin(), imported.badLines.end()) &&
                std::adjacent_find(imported.badLines.begin(), imported.badLines.end()) == imported.badLines.end() &&
                (imported.badLines.empty() || (imported.badLines.front() >= 1 && imported.badLines.back() <= lines)),
            "each bad line named once, in order, among the file's lines", shown);
    return 0;
}
