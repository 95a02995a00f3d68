#pragma once
// The hexadecimal colour entry and the two colour texts the conversions produce, and
// the fixed texts of their messages. Checks and formatting only: which box is read,
// what is shown and what reaches the clipboard is the window's.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace huemint::color {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// A colour with its opacity, for the forms that carry one: alpha 0 (transparent) to 255
// (opaque), in the same 8-bit steps as the components.
struct Rgba {
    Rgb rgb;
    std::uint8_t alpha = 255;
    bool Opaque() const { return alpha == 255; }
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

enum class HexRejection {
    WrongForm,         // answered with HexFormatPrompt
    InvalidCharacter,  // answered with InvalidHexCharacterMessage
};

// Accepts exactly six hexadecimal digits (either case), or "#" and six digits.
// Checked in this order: length 6 or 7 (in UTF-16 code units, so a character outside
// the basic multilingual plane counts twice), a leading "#" when 7, no "#" at all when 6,
// then each of the six body characters against "0123456789abcdefABCDEF".
std::variant<Rgb, HexRejection> ParseHexColor(std::u16string_view entry);

// "RGB(255,51,171)": plain decimals, no blanks.
std::string FormatRgbColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue);

// "#FF33AB": each component as read (RoundToComponent makes it a byte), two upper-case
// digits each.
std::string FormatHexColor(double red, double green, double blue);

// "#FF33AB", or "#FF33AB80" where the colour is translucent, as style sheets write it.
std::string FormatHexRgba(Rgba color);

enum class Component { Red, Green, Blue };

// "You must enter a vlalue between 0 and 255 for RED." and its two twins.
std::string ComponentRangeMessage(Component component);

// Message lines are joined by carriage return and line feed.
inline constexpr std::string_view HuemintTipTitle = "Huemint Tip...";

inline constexpr std::string_view HexFormatPrompt =
    "Hex value should be 6 characters long, unless you prepend the value with a \"#\".\r\n"
    "In other words, enter in the format of...\r\n"
    "xxxxxx\r\n"
    "OR\r\n"
    "#xxxxxx";

inline constexpr std::string_view InvalidHexCharacterMessage =
    "You may have entered an invalid character.\r\n"
    "Hex character values range [0-9] and [a-f] or [A-F]\r\n"
    "\r\n"
    "Try again with a value such as #FF33ab.";

inline constexpr std::string_view ConversionProblemWarning =
    "There is a conversion problem...\r\n"
    "Could you check if your HEX entry is correct?";

// To HEX has no failure handler of its own to fall back on when the clipboard is held
// by another program; this says what happened and what to do.
inline constexpr std::string_view ClipboardBusyMessage =
    "Another program is holding the clipboard.\r\n"
    "Click To HEX again to copy the value.";

}  // namespace huemint::color
