#include "color/color_export.h"

#include "color/css_color.h"
#include "color/css_color_parser.h"
#include "color/palette_file.h"

#include <algorithm>
#include <array>

namespace huemint::color {
namespace {

constexpr std::size_t kLineNumbersShown = 5;

constexpr std::array<std::string_view, 10> kColorFunctions = {"rgb", "rgba",  "hsl",   "hsla", "hwb",
                                                              "lab", "lch",   "oklab", "oklch", "color"};

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsNameChar(char c) { return IsAsciiLetter(c) || IsDigit(c) || c == '-' || c == '_'; }
bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return lower;
}

std::optional<Rgb> Read(std::string_view ascii) {
    const std::optional<Rgba> rgba = ReadCssColor(std::u16string(ascii.begin(), ascii.end()));
    return rgba ? std::optional<Rgb>(rgba->rgb) : std::nullopt;
}

// Every colour on one line of text, in order; false when something written as a colour
// does not read.
bool ScanLine(std::string_view line, std::vector<Rgb>& colors) {
    const std::size_t found = colors.size();
    bool bad = false;
    std::size_t words = 0;
    bool punctuation = false;
    for (std::size_t i = 0; i < line.size();) {
        std::size_t end = i + 1;
        if (line[i] == '#') {
            while (end < line.size() && IsNameChar(line[end])) {
                ++end;
            }
            const std::string_view digits = line.substr(i + 1, end - i - 1);
            if (const std::optional<Rgb> rgb = Read(line.substr(i, end - i))) {
                colors.push_back(*rgb);
            } else {
                bad = bad || (!digits.empty() && std::all_of(digits.begin(), digits.end(), IsHexDigit));
            }
            ++words;
        } else if (IsAsciiLetter(line[i]) || line[i] == '_' || line[i] == '-') {
            while (end < line.size() && IsNameChar(line[end])) {
                ++end;
            }
            const std::string name = Lower(line.substr(i, end - i));
            const bool function = end < line.size() && line[end] == '(';
            if (function && std::find(kColorFunctions.begin(), kColorFunctions.end(), name) != kColorFunctions.end()) {
                const std::size_t close = line.find(')', end);
                const std::optional<Rgb> rgb =
                    close == std::string_view::npos ? std::nullopt : Read(line.substr(i, close + 1 - i));
                if (rgb) {
                    colors.push_back(*rgb);
                    end = close + 1;
                }
                bad = bad || !rgb;
            } else if (!function && name != "transparent") {  // transparent is no colour to keep
                if (const std::optional<Rgb> rgb = Read(name)) {
                    colors.push_back(*rgb);
                }
            }
            // Other functions are read inside: linear-gradient(red, #fff) holds two colours.
            ++words;
        } else if (IsDigit(line[i])) {
            while (end < line.size() && IsNameChar(line[end])) {
                ++end;  // a number and its unit, not a name
            }
            ++words;
        } else if (line[i] != ' ' && line[i] != '\t' && line[i] != ';' && line[i] != ',') {
            punctuation = true;  // "}" or "a {" is no line of one word
        }
        i = end;
    }
    return !bad && !(words == 1 && !punctuation && colors.size() == found);
}

}  // namespace

std::string ExportColors(const std::vector<HistoryEntry>& entries, ExportForm form, const ColorForm& lineForm) {
    if (form == ExportForm::GimpPalette) {
        return WritePalette(entries);
    }
    const bool css = form == ExportForm::CssCustomProperties;
    std::string text = css ? ":root {\n" : "";
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Rgb c = entries[i].color;
        text += css ? "  --color-" + std::to_string(i + 1) + ": " + FormatLowerHexColor(Rgba{c}) + ";\n"
                    : lineForm.format(Rgba{c}) + "\n";
    }
    return css ? text + "}\n" : text;
}

ImportResult ImportColors(std::string_view bytes) {
    if (bytes.size() > kLargestPaletteFile) {
        return {{}, {}, ImportRefusal::TooLarge};
    }
    if (!IsText(bytes)) {
        return {{}, {}, ImportRefusal::NotText};
    }
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        bytes.remove_prefix(3);  // the byte order mark some editors write
    }
    ImportResult result;
    const std::vector<std::string_view> lines = SplitLines(bytes);
    const bool palette = !lines.empty() && lines.front() == "GIMP Palette";
    for (std::size_t i = palette ? 1 : 0; i < lines.size(); ++i) {
        bool read = true;
        if (palette) {
            const PaletteLine line = ReadPaletteLine(lines[i]);
            read = line.kind != PaletteLine::Bad;
            if (line.kind == PaletteLine::Color) {
                result.colors.push_back(line.entry.color);
            }
        } else {
            read = ScanLine(lines[i], result.colors);
        }
        if (!read) {
            result.badLines.push_back(static_cast<int>(i + 1));
        }
    }
    return result;
}

std::string SkippedLinesMessage(const std::vector<int>& badLines) {
    const std::size_t count = badLines.size();
    std::string message = std::to_string(count) + (count == 1 ? " line was" : " lines were") +
                          " skipped, as Huemint could not read a color there: line";
    message += count == 1 ? " " : "s ";
    for (std::size_t i = 0; i < count && i < kLineNumbersShown; ++i) {
        message += (i == 0 ? "" : ", ") + std::to_string(badLines[i]);
    }
    if (count > kLineNumbersShown) {
        message += " and " + std::to_string(count - kLineNumbersShown) + " more";
    }
    return message + ".";
}

std::string RefusedImportMessage(ImportRefusal refusal) {
    const std::string_view why = refusal == ImportRefusal::TooLarge
                                     ? "The file is larger than 1 MiB."
                                     : "The file is not text: it holds bytes that no text file holds.";
    return std::string(why) +
           "\r\nHuemint imports colors from a GIMP palette or from a text file.\r\nNothing was imported.";
}

}  // namespace huemint::color
