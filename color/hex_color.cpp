#include "color/hex_color.h"

#include "color/component_numbers.h"

#include <array>
#include <cstdio>

namespace huemint::color {
namespace {

constexpr std::u16string_view kHexDigits = u"0123456789abcdefABCDEF";

std::uint8_t DigitValue(char16_t digit) {
    const auto index = kHexDigits.find(digit);
    return static_cast<std::uint8_t>(index < 16 ? index : index - 6);
}

std::uint8_t PairValue(std::u16string_view body, std::size_t at) {
    return static_cast<std::uint8_t>(16 * DigitValue(body[at]) + DigitValue(body[at + 1]));
}

}  // namespace

std::variant<Rgb, HexRejection> ParseHexColor(std::u16string_view entry) {
    const std::size_t length = entry.size();
    if (length < 6 || length > 7) {
        return HexRejection::WrongForm;
    }
    if (length == 7 && entry.front() != u'#') {
        return HexRejection::WrongForm;
    }
    if (length == 6 && entry.find(u'#') != std::u16string_view::npos) {
        return HexRejection::WrongForm;
    }
    const std::u16string_view body = entry.substr(length - 6);
    for (const char16_t c : body) {
        if (kHexDigits.find(c) == std::u16string_view::npos) {
            return HexRejection::InvalidCharacter;
        }
    }
    return Rgb{PairValue(body, 0), PairValue(body, 2), PairValue(body, 4)};
}

std::string FormatRgbColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return "RGB(" + FormatPlainDecimal(red) + "," + FormatPlainDecimal(green) + "," +
           FormatPlainDecimal(blue) + ")";
}

std::string FormatHexColor(double red, double green, double blue) {
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), "#%02X%02X%02X", unsigned{RoundToComponent(red)},
                  unsigned{RoundToComponent(green)}, unsigned{RoundToComponent(blue)});
    return text.data();
}

std::string ComponentRangeMessage(Component component) {
    constexpr std::array<std::string_view, 3> kNames = {"RED", "GREEN", "BLUE"};
    return "You must enter a vlalue between 0 and 255 for " +
           std::string(kNames[static_cast<std::size_t>(component)]) + ".";
}

std::string FormatHexRgba(Rgba color) {
    std::array<char, 10> text{};
    std::snprintf(text.data(), text.size(), color.Opaque() ? "#%02X%02X%02X" : "#%02X%02X%02X%02X", color.rgb.red,
                  color.rgb.green, color.rgb.blue, color.alpha);
    return text.data();
}

}  // namespace huemint::color
