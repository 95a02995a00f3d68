#pragma once
// Reading one colour as style sheets write it, for Paste Color: hex, the colour names
// and transparent, rgb(), rgba(), hsl(), hsla(), hwb(), lab(), lch(), oklab(), oklch()
// and color() in its predefined spaces (CSS Color 4); color-mix() and relative colours
// (CSS Color 5), and calc() in any component. Case-insensitive, with white space and
// comments around, and an optional trailing ";".
//
// Out-of-range values are clamped where CSS clamps them; a colour outside sRGB is brought
// into it by CSS Color 4's gamut mapping; each component and alpha round to the nearest
// whole 0..255, ties up. Where a colour is shown, Huemint shows it opaque (its .rgb).

#include "color/hex_color.h"

#include <optional>
#include <string>
#include <string_view>

namespace huemint::color {

// Nothing when the text is not one colour: currentcolor, system colours, var() and
// anything else a style sheet would reject.
std::optional<Rgba> ReadCssColor(std::u16string_view text);

// The same for a text of bytes, which is a colour only where every byte is ASCII: a line
// of UTF-8 read without decoding it first. Nothing for any other byte.
std::optional<Rgba> ReadCssColor(std::string_view ascii);

// Why a text is no colour where CSS Color 5's rules say more than that (a percentage out
// of range, an unknown colour space or channel keyword, an unfinished calc(), var()...):
// a clause in lower case; empty for a colour and for other texts.
std::string_view CssColorRefusal(std::u16string_view text);

inline constexpr std::string_view PasteColorTitle = "Paste Color";

// The forms Huemint reads, in two lines.
inline constexpr std::u16string_view ReadableForms =
    u"Huemint reads one CSS color: #rgb, #rrggbb or with alpha, a name such as hotpink,\r\n"
    u"rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), color(), color-mix() or rgb(from ...).";

// A text in quotes, made printable (control characters and halves of pairs as a mark) and
// cut short after 40 characters.
std::u16string ShownText(std::u16string_view text);

// Where the text that was read came from, which the message names.
enum class ColorSource { Clipboard, Entry };

// The lines for a text that is not a colour: the text, made printable and cut short,
// why where CssColorRefusal says, and the forms Huemint reads.
std::u16string NotAColorMessage(std::u16string_view text, ColorSource source = ColorSource::Clipboard);

}  // namespace huemint::color
