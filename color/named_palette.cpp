/*
 * Edits a list of named colours and converts it to and from GIMP palette text. Names set by an
 * edit pass through CleanName, while names read from a file do not, so Remove, Rename and Move
 * compare with the name exactly as stored.
 */
#include "color/named_palette.h"

#include "color/palette_file.h"

#include <algorithm>
#include <cstdio>

namespace huemint::color {
namespace {

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string CleanName(std::string_view name) {
    std::string clean;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        clean += byte < 0x20 || byte == 0x7F ? ' ' : c;
    }
    const std::size_t first = clean.find_first_not_of(' ');
    clean.erase(0, first == std::string::npos ? clean.size() : first);
    if (clean.size() > NamedPalette::kNameLimit) {
        std::size_t end = NamedPalette::kNameLimit;
        // A continuation byte just past the cut means the cut splits a character, so end backs up
        // to its first byte: a three-byte character starting at byte 62 leaves 62 bytes.
        while (end > 0 && IsContinuationByte(clean[end])) {
            --end;
        }
        clean.resize(end);
    }
    // Trimmed after the cut, which can expose a blank; for an empty name npos + 1 wraps to 0 and
    // nothing is erased.
    clean.erase(clean.find_last_not_of(' ') + 1);
    return clean;
}

void NamedPalette::SetName(std::string_view name) { name_ = CleanName(name); }

bool NamedPalette::Add(Rgb color, std::string_view name) {
    PaletteColor added{color, CleanName(name)};
    // Compares the cleaned name, so one differing only in outer blanks is a duplicate.
    if (colors_.size() >= kColorLimit || std::find(colors_.begin(), colors_.end(), added) != colors_.end()) {
        return false;
    }
    colors_.push_back(std::move(added));
    return true;
}

void NamedPalette::Remove(const PaletteColor& color) {
    const auto found = std::find(colors_.begin(), colors_.end(), color);
    if (found != colors_.end()) {
        colors_.erase(found);
    }
}

void NamedPalette::Rename(const PaletteColor& color, std::string_view name) {
    const auto found = std::find(colors_.begin(), colors_.end(), color);
    if (found != colors_.end()) {
        found->name = CleanName(name);
    }
}

void NamedPalette::Move(const PaletteColor& color, std::size_t place) {
    const auto found = std::find(colors_.begin(), colors_.end(), color);
    if (found == colors_.end()) {
        return;
    }
    PaletteColor moved = std::move(*found);
    colors_.erase(found);
    // The place counts without the moved colour: A moved to 1 in A B C gives B A C. The limit uses
    // the size after the erase, so a large place appends.
    colors_.insert(colors_.begin() + static_cast<std::ptrdiff_t>(std::min(place, colors_.size())), std::move(moved));
}

std::string WriteNamedPalette(const NamedPalette& palette) {
    std::string text = "GIMP Palette\nName: " + palette.Name() + "\nColumns: 8\n# A Huemint palette.\n";
    for (const PaletteColor& each : palette.Colors()) {
        const Rgb c = each.color;
        char line[16];
        // Three bytes take at most 11 characters, so the line fits.
        std::snprintf(line, sizeof line, "%3d %3d %3d", c.red, c.green, c.blue);
        text += line;
        if (!each.name.empty()) {
            text += '\t' + each.name;
        }
        text += '\n';
    }
    return text;
}

std::optional<NamedPalette> ReadNamedPalette(std::string_view bytes) {
    const std::optional<PaletteText> text = ReadPaletteText(bytes);
    if (!text) {
        return std::nullopt;
    }
    std::vector<PaletteColor> colors;
    colors.reserve(text->colors.size());
    for (const PaletteLine& line : text->colors) {
        colors.push_back({line.entry.color, std::string(line.name)});
    }
    // This constructor applies no kColorLimit: a longer palette is kept whole, and Add then
    // refuses more.
    return NamedPalette(std::string(text->name), std::move(colors));
}

}  // namespace huemint::color
