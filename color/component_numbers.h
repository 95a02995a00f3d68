#pragma once
// How component texts are read as numbers, how numbers become whole, how they are
// written back, and how three components make a colour value.
//
// Texts come in as UTF-16, the form the toolkit's text boxes hold, so the window code
// hands them over without re-encoding. Every function is total: any text, of any
// length and content, gets a defined answer without throwing.

#include <cstdint>
#include <string>
#include <string_view>

namespace huemint::color {

// The value of the number at the start of `text`, or 0 when it does not start with one.
// Blanks, tabs and line feeds are skipped wherever they stand. Accepted: an optional
// sign, then either a decimal (digits with at most one full stop, whatever the process
// locale, and an optional exponent E or e with sign and digits) or a radix form (&H with
// hexadecimal digits, &O with octal digits, either case). Reading stops at the first
// character that cannot continue the number. Only ASCII digits are digits.
// Beyond the double range a decimal reads as +/-infinity, below it as 0; a radix form
// too long for a double reads as infinity. Zero is always +0.
double ReadLeadingNumber(std::u16string_view text);

// The nearest whole number, halves going to the even neighbour (2.5 -> 2, 3.5 -> 4).
// Values that are already whole, infinities and magnitudes of 2^52 or more included,
// come back unchanged; NaN gives 0.
double RoundToWhole(double value);

// RoundToWhole, then limited to 0..255. For callers that have checked the range already
// and need the component as a byte.
std::uint8_t RoundToComponent(double value);

// The digits of `value`, with a minus sign when negative; no blanks, no leading zeros.
std::string FormatPlainDecimal(long long value);

// `value` rounded to `decimals` places (0 to 9), ties away from zero, appended to `out`
// without trailing zeros or a lone point: 0.5, 12, -0.0703. Never "-0", an exponent, or
// NaN: a value that rounds to 0, or is not finite, is written "0".
void AppendShortDecimal(std::string& out, double value, int decimals);

// How a scroll bar writes its value into its box: one leading position for the sign,
// a blank for zero and positive values (0 -> " 0", 255 -> " 255"), a minus otherwise.
std::string FormatScrollText(std::int16_t value);

// red + 256 * green + 65536 * blue; the top byte is 0.
std::int32_t MakeColorValue(std::uint8_t red, std::uint8_t green, std::uint8_t blue);

}  // namespace huemint::color
