#pragma once
// Reading one colour as style sheets write it (CSS Color 4), for Paste Color: hex,
// the colour names and transparent, rgb(), rgba(), hsl(), hsla(), hwb(), lab(), lch(),
// oklab(), oklch() and color() in its predefined spaces. Case-insensitive, with white
// space and comments around, and an optional trailing ";".
//
// Out-of-range values are clamped where CSS clamps them; a colour outside sRGB is brought
// into it by CSS Color 4's gamut mapping; each component and alpha round to the nearest
// whole 0..255, ties up. Where a colour is shown, Huemint shows it opaque (its .rgb).

#include "color/hex_color.h"

#include <optional>
#include <string>
#include <string_view>

namespace huemint::color {

// Nothing when the text is not one colour: currentcolor, system colours, color-mix(),
// relative colours, calc() and anything else a style sheet would reject.
std::optional<Rgba> ReadCssColor(std::u16string_view text);

inline constexpr std::string_view PasteColorTitle = "Paste Color";

// The forms Huemint reads, in two lines.
inline constexpr std::u16string_view ReadableForms =
    u"Huemint reads one CSS color: #rgb or #rrggbb, a name such as hotpink,\r\n"
    u"or rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch() or color().";

// A text in quotes, made printable (control characters and halves of pairs as a mark) and
// cut short after 40 characters.
std::u16string ShownText(std::u16string_view text);

// Where the text that was read came from, which the message names.
enum class ColorSource { Clipboard, Entry };

// The lines for a text that is not a colour: the text, made printable and cut short,
// and the forms Huemint reads.
std::u16string NotAColorMessage(std::u16string_view text, ColorSource source = ColorSource::Clipboard);

}  // namespace huemint::color
