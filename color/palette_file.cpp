#include "color/palette_file.h"

#include <cstdio>

namespace huemint::color {
namespace {

constexpr std::string_view kHeader = "GIMP Palette";
constexpr std::string_view kPinned = "pinned";
constexpr std::string_view kNameField = "Name:";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Up to three decimal digits, 0..255, after blanks; nothing past the digits is taken.
std::optional<std::uint8_t> TakeComponent(std::string_view& line) {
    while (!line.empty() && IsBlank(line.front())) {
        line.remove_prefix(1);
    }
    int value = 0;
    std::size_t digits = 0;
    while (digits < line.size() && line[digits] >= '0' && line[digits] <= '9') {
        value = value * 10 + (line[digits] - '0');
        if (++digits > 3) {
            return std::nullopt;
        }
    }
    if (digits == 0 || value > 255) {
        return std::nullopt;
    }
    line.remove_prefix(digits);
    return static_cast<std::uint8_t>(value);
}

// The length of the UTF-8 sequence that starts `bytes`, 0 when it is not a valid one:
// no overlong forms, no surrogates, nothing past U+10FFFF.
std::size_t Utf8Length(std::string_view bytes) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return 1;
    }
    const std::size_t length = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
    if (length == 0 || bytes.size() < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return 0;
        }
    }
    const unsigned char second = byte(1);
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) || (lead == 0xF0 && second < 0x90) ||
        (lead == 0xF4 && second > 0x8F)) {
        return 0;
    }
    return length;
}

}  // namespace

bool IsText(std::string_view bytes) {
    while (!bytes.empty()) {
        const unsigned char c = static_cast<unsigned char>(bytes.front());
        if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7F) {
            return false;
        }
        const std::size_t length = Utf8Length(bytes);
        if (length == 0) {
            return false;
        }
        bytes.remove_prefix(length);
    }
    return true;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

PaletteLine ReadPaletteLine(std::string_view line) {
    const std::string_view trimmed = TrimBlanks(line);
    if (trimmed.empty() || trimmed.starts_with('#') || trimmed.starts_with("Name:") ||
        trimmed.starts_with("Columns:")) {
        return {PaletteLine::Other, {}, {}};
    }
    std::string_view rest = trimmed;
    const std::optional<std::uint8_t> red = TakeComponent(rest);
    const std::optional<std::uint8_t> green = red ? TakeComponent(rest) : std::nullopt;
    const std::optional<std::uint8_t> blue = green ? TakeComponent(rest) : std::nullopt;
    if (!blue || (!rest.empty() && !IsBlank(rest.front()))) {
        return {PaletteLine::Bad, {}, {}};
    }
    // The name's last word marks a pinned colour.
    const std::string_view name = TrimBlanks(rest);
    const bool pinned = name.ends_with(kPinned) &&
                        (name.size() == kPinned.size() || IsBlank(name[name.size() - kPinned.size() - 1]));
    return {PaletteLine::Color, {Rgb{*red, *green, *blue}, pinned}, name};
}

std::string WritePalette(const std::vector<HistoryEntry>& entries) {
    std::string text =
        "GIMP Palette\n"
        "Name: Huemint history\n"
        "Columns: 8\n"
        "# Huemint's colour history, newest first; \"pinned\" after a colour's hex marks it pinned.\n";
    for (const HistoryEntry& entry : entries) {
        const Rgb c = entry.color;
        char line[40];
        std::snprintf(line, sizeof line, "%3d %3d %3d\t#%02X%02X%02X%s\n", c.red, c.green, c.blue, c.red, c.green,
                      c.blue, entry.pinned ? " pinned" : "");
        text += line;
    }
    return text;
}

std::optional<PaletteText> ReadPaletteText(std::string_view bytes) {
    if (bytes.size() > kLargestPaletteFile || !bytes.ends_with('\n') || !IsText(bytes)) {
        return std::nullopt;
    }
    const std::vector<std::string_view> lines = SplitLines(bytes);
    if (lines.front() != kHeader) {
        return std::nullopt;
    }
    PaletteText text;
    bool named = false;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const PaletteLine line = ReadPaletteLine(lines[i]);
        if (line.kind == PaletteLine::Bad) {
            return std::nullopt;
        }
        if (line.kind == PaletteLine::Color) {
            text.colors.push_back(line);
        } else if (const std::string_view trimmed = TrimBlanks(lines[i]); !named && trimmed.starts_with(kNameField)) {
            named = true;
            text.name = TrimBlanks(trimmed.substr(kNameField.size()));
        }
    }
    return text;
}

std::optional<std::vector<HistoryEntry>> ReadPalette(std::string_view bytes) {
    const std::optional<PaletteText> text = ReadPaletteText(bytes);
    if (!text) {
        return std::nullopt;
    }
    std::vector<HistoryEntry> entries;
    entries.reserve(text->colors.size());
    for (const PaletteLine& line : text->colors) {
        entries.push_back(line.entry);
    }
    return entries;
}

}  // namespace huemint::color
