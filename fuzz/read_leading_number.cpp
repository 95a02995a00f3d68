// ReadLeadingNumber, and the rules that take its value on: RoundToWhole, the two ways a
// number is written back into a box, and FormatHexColor.

#include "color/component_numbers.h"
#include "color/hex_color.h"
#include "fuzz/fuzz_input.h"

#include <cstdio>
#include <cstring>
#include <variant>

using namespace huemint::color;
using huemint::fuzz::Require;
using huemint::fuzz::SameNumber;
using huemint::fuzz::Widen;

namespace {

// The text with a blank, tab or line feed in front of every character and after the last.
std::u16string WithBlanksBetween(std::u16string_view text) {
    constexpr std::u16string_view kBlanks = u" \t\n";
    std::u16string spaced;
    for (std::size_t i = 0; i < text.size(); ++i) {
        spaced += kBlanks[i % kBlanks.size()];
        spaced += text[i];
    }
    spaced += u' ';
    return spaced;
}

// `whole` is a whole number nearest to `value`, a half going to the even neighbour;
// infinities stay.
bool IsRoundedToWhole(double value, double whole) {
    if (std::isinf(value)) {
        return whole == value;
    }
    if (std::isnan(whole) || whole != std::floor(whole)) {
        return false;
    }
    const double distance = std::fabs(whole - value);  // exact: the two are this close
    return distance < 0.5 || (distance == 0.5 && std::fmod(whole, 2.0) == 0.0);
}

void CheckRounding(double value, std::u16string_view text) {
    const double whole = RoundToWhole(value);
    Require(!std::isnan(whole), "RoundToWhole never gives NaN", text);
    Require(std::isnan(value) ? whole == 0.0 : IsRoundedToWhole(value, whole),
            "RoundToWhole gives the nearest whole number, halves to even", text);
    Require(SameNumber(RoundToWhole(whole), whole), "RoundToWhole keeps whole numbers", text);
}

// What the program writes into a box reads back as the number written.
void CheckWrittenTexts(double whole, std::u16string_view text) {
    if (whole >= -0x1p63 && whole < 0x1p63) {
        const std::string plain = FormatPlainDecimal(static_cast<long long>(whole));
        Require(SameNumber(ReadLeadingNumber(Widen(plain)), whole),
                "FormatPlainDecimal reads back as its value", text);
    }
    if (whole >= -32768.0 && whole <= 32767.0) {
        const std::string scroll = FormatScrollText(static_cast<std::int16_t>(whole));
        Require(SameNumber(ReadLeadingNumber(Widen(scroll)), whole),
                "FormatScrollText reads back as its value", text);
    }
}

// Any finite double written with 17 significant digits, exponent and all, reads back
// exactly: the reading rounds correctly, subnormals and the top of the range included.
void CheckSeventeenDigits(double value, std::u16string_view text) {
    if (!std::isfinite(value)) {
        return;
    }
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.17g", value);
    Require(ReadLeadingNumber(Widen(digits)) == value, "a double in 17 digits reads back as itself", text);
}

// To HEX's text for the value in all three components: upper case, and it parses back
// to the component RoundToComponent makes of the value.
void CheckHexColor(double value, std::u16string_view text) {
    const std::string hex = FormatHexColor(value, value, value);
    Require(hex.find_first_of("abcdef") == std::string::npos, "FormatHexColor writes upper case", text);
    const auto parsed = ParseHexColor(Widen(hex));
    const std::uint8_t component = RoundToComponent(value);
    Require(std::holds_alternative<Rgb>(parsed) && std::get<Rgb>(parsed) == Rgb{component, component, component},
            "FormatHexColor parses back to RoundToComponent of each component", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u16string text = huemint::fuzz::UnitsFromBytes(data, size);
    const double value = ReadLeadingNumber(text);
    Require(!std::isnan(value), "ReadLeadingNumber never gives NaN", text);
    Require(value != 0.0 || !std::signbit(value), "ReadLeadingNumber's zero is +0", text);
    Require(SameNumber(ReadLeadingNumber(WithBlanksBetween(text)), value),
            "blanks between the characters do not change ReadLeadingNumber", text);
    CheckRounding(value, text);
    CheckWrittenTexts(RoundToWhole(value), text);
    CheckSeventeenDigits(value, text);
    CheckHexColor(value, text);

    // The same bytes as a double reach what no text reads as: NaN, subnormals, any bit pattern.
    if (size >= sizeof(double)) {
        double raw = 0.0;
        std::memcpy(&raw, data, sizeof raw);
        CheckRounding(raw, text);
        CheckSeventeenDigits(raw, text);
        CheckHexColor(raw, text);
    }
    return 0;
}
