#pragma once
// What the fuzz targets share: reading the fuzzer's bytes as a text, and stopping with
// a report libFuzzer counts as a crash when a property does not hold.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace huemint::fuzz {

// Byte pairs, low byte first, as UTF-16 code units, so that every unit a box can hold
// (NUL, lone surrogates, anything outside ASCII) is reachable. An odd last byte is dropped.
inline std::u16string UnitsFromBytes(const std::uint8_t* data, std::size_t size) {
    std::u16string text(size / 2, u'\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        text[i] = static_cast<char16_t>(data[2 * i] | data[2 * i + 1] << 8);
    }
    return text;
}

// The rules write plain ASCII; this is how such a text comes back into a box.
inline std::u16string Widen(std::string_view ascii) { return {ascii.begin(), ascii.end()}; }

// Equal as the program sees numbers: the same value and the same sign of zero, NaN
// equal to NaN so that a NaN on one side only is the fault reported.
inline bool SameNumber(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) || (a == b && std::signbit(a) == std::signbit(b));
}

// Prints the property and the input, printable ASCII as is and other units as \uXXXX,
// ready to become a test row, then traps so that libFuzzer saves the input.
inline void Require(bool holds, const char* property, std::u16string_view text) {
    if (holds) {
        return;
    }
    std::fprintf(stderr, "\nproperty violated: %s\ninput (%zu UTF-16 units): \"", property, text.size());
    for (const char16_t unit : text) {
        if (unit >= 0x20 && unit < 0x7F && unit != u'"' && unit != u'\\') {
            std::fputc(unit, stderr);
        } else {
            std::fprintf(stderr, "\\u%04X", unsigned{unit});
        }
    }
    std::fputs("\"\n", stderr);
    __builtin_trap();
}

}  // namespace huemint::fuzz
