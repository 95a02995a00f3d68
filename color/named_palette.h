#pragma once
// A palette of the user's: a name and colours, each with a name of its own ("brand-500",
// "Link"), kept as a GIMP palette, so that GIMP, Inkscape and Krita open it:
//
//     GIMP Palette
//     Name: Brand
//     Columns: 8
//     # A Huemint palette.
//     236  72 153	brand-500
//
// The rules over the list and its text; where the files are kept and how several programs
// share them is platform/palette_folder's. A colour may stand more than once, under other
// names; the changes find a colour by its colour and name, never by its place, so that a
// change made again to what another Huemint wrote meanwhile changes the same colour.

#include "color/hex_color.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace huemint::color {

struct PaletteColor {
    Rgb color;
    std::string name;
    friend bool operator==(const PaletteColor&, const PaletteColor&) = default;
};

class NamedPalette {
public:
    // The names a user gives are cut to this many bytes (whole characters), and a palette
    // takes no more colours than this, so that it stays far below the 1 MiB a reader takes.
    static constexpr std::size_t kNameLimit = 64;
    static constexpr std::size_t kColorLimit = 10000;

    NamedPalette() = default;
    explicit NamedPalette(std::string_view name) { SetName(name); }
    // As read from a file: kept as they stand, however many and however long.
    NamedPalette(std::string name, std::vector<PaletteColor> colors)
        : name_(std::move(name)), colors_(std::move(colors)) {}

    const std::string& Name() const { return name_; }
    const std::vector<PaletteColor>& Colors() const { return colors_; }

    // The name as CleanName makes it.
    void SetName(std::string_view name);
    // At the end, unless the same colour stands there under the same name, or the palette
    // is full; whether it was added.
    bool Add(Rgb color, std::string_view name = {});
    // The first colour with this colour and name; nothing where none is.
    void Remove(const PaletteColor& color);
    void Rename(const PaletteColor& color, std::string_view name);
    // To stand at `place` (0 the first; past the end, the last).
    void Move(const PaletteColor& color, std::size_t place);

    friend bool operator==(const NamedPalette&, const NamedPalette&) = default;

private:
    std::string name_;
    std::vector<PaletteColor> colors_;
};

// One line of text: control characters (tabs and line ends among them) become blanks,
// blanks around are left out, and it is cut to kNameLimit bytes at a character's end.
// The text is taken to be UTF-8.
std::string CleanName(std::string_view name);

std::string WriteNamedPalette(const NamedPalette& palette);
// As strictly as the history's file is read (color/palette_file.h): nothing where the
// text is not wholly a palette. A palette another program made reads too, as it stands.
std::optional<NamedPalette> ReadNamedPalette(std::string_view bytes);

}  // namespace huemint::color
