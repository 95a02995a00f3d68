#pragma once
// Converting colours one line at a time, as `huemint --convert -` reads them: each line is
// one colour in any form Paste Color reads, in UTF-8, and gives one line in the chosen
// form. A line that gives none has a message instead, so that the caller can keep the
// lines paired. How the lines are read and written is the caller's.

#include "color/color_forms.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace huemint::color {

// The longest line read, in bytes without its end: a colour is a few dozen, and a longer
// line is refused unread rather than held whole.
inline constexpr std::size_t kMaxLineBytes = 4096;

inline constexpr std::string_view LineTooLongMessage = "the line is longer than 4 KiB";
inline constexpr std::string_view InvalidUtf8Message = "the line is not UTF-8 text";

// UTF-8 to UTF-16, strictly: no overlong forms, no surrogates, nothing past U+10FFFF.
// False on the first fault, with `out` then unspecified.
bool DecodeUtf8(std::string_view bytes, std::u16string& out);

// `"text" is not a color Huemint can read`, the text shown as Paste Color's message
// shows it, in UTF-8.
std::string NotAColorLine(std::u16string_view text);

enum class Converted {
    Written,    // the colour's text is in `out`
    NotAColor,  // a message in `out`: the text is no colour
    NoText,     // a message in `out`: the form has none for this colour (no name is it)
};

// The colour of `text` in `form`. `alphaDropped` is set where the colour is translucent and
// the form carries no alpha, which then writes the opaque colour.
Converted ConvertColor(std::u16string_view text, const ColorForm& form, std::string& out, bool& alphaDropped);

// Said once, on the first colour whose alpha a form drops.
std::string AlphaDroppedMessage(const ColorForm& form);

class LineConverter {
public:
    explicit LineConverter(const ColorForm& form) : form_(form) {}

    // One line without its line feed; a carriage return before it is dropped. True with
    // the colour's text in `out`, false with the message in `out`.
    bool Convert(std::string_view line, std::string& out);

    // Whether the last line converted had its alpha dropped by the form.
    bool AlphaDropped() const { return alphaDropped_; }

private:
    const ColorForm& form_;
    std::u16string text_;  // kept from line to line, so that a line allocates nothing
    bool alphaDropped_ = false;
};

}  // namespace huemint::color
