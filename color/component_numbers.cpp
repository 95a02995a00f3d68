#include "color/component_numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace huemint::color {
namespace {

constexpr char16_t kEnd = u'\0';

bool IsAsciiDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Walks a text the way the reading sees it: blanks, tabs and line feeds do not exist.
class BlankSkippingCursor {
public:
    explicit BlankSkippingCursor(std::u16string_view text) : text_(text) {}

    // The next character that counts, or kEnd past the last one. A NUL in the text
    // looks like the end, which is right: it cannot continue a number either.
    char16_t Peek() {
        while (pos_ < text_.size() && IsSkipped(text_[pos_])) {
            ++pos_;
        }
        return pos_ < text_.size() ? text_[pos_] : kEnd;
    }
    void Advance() { ++pos_; }

private:
    static bool IsSkipped(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n'; }

    std::u16string_view text_;
    std::size_t pos_ = 0;
};

int DigitValue(char16_t c, int radix) {
    int value = radix;  // "not a digit" unless found below
    if (IsAsciiDigit(c)) {
        value = c - u'0';
    } else if (c >= u'a' && c <= u'f') {
        value = c - u'a' + 10;
    } else if (c >= u'A' && c <= u'F') {
        value = c - u'A' + 10;
    }
    return value < radix ? value : -1;
}

// &H... or &O..., the ampersand already consumed. A letter other than H or O, or no
// digits after it, reads 0.
double ReadRadixForm(BlankSkippingCursor& cursor) {
    int radix = 0;
    switch (cursor.Peek()) {
    case u'H': case u'h': radix = 16; break;
    case u'O': case u'o': radix = 8; break;
    default: return 0.0;
    }
    cursor.Advance();
    double value = 0.0;
    for (int digit = DigitValue(cursor.Peek(), radix); digit >= 0;
         digit = DigitValue(cursor.Peek(), radix)) {
        value = value * radix + digit;  // grows to infinity on absurd lengths, never wraps
        cursor.Advance();
    }
    return value;
}

// Exponent digits, the E already consumed. Saturates far beyond any double exponent so
// that a long run of digits cannot overflow.
long long ReadExponent(BlankSkippingCursor& cursor) {
    constexpr long long kSaturation = 1'000'000'000;
    bool negative = false;
    if (cursor.Peek() == u'+' || cursor.Peek() == u'-') {
        negative = cursor.Peek() == u'-';
        cursor.Advance();
    }
    long long exponent = 0;
    while (IsAsciiDigit(cursor.Peek())) {
        exponent = std::min(exponent * 10 + (cursor.Peek() - u'0'), kSaturation);
        cursor.Advance();
    }
    return negative ? -exponent : exponent;
}

// The value of 0.<significant> * 10^scale, correctly rounded, without handing an
// out-of-range or unbounded text to the converter.
double ScaledDecimal(std::string_view significant, long long scale) {
    constexpr long long kAboveMax = 310;   // 10^309 > DBL_MAX
    constexpr long long kBelowMin = -330;  // 10^-330 < the smallest subnormal
    if (scale > kAboveMax) {
        return std::numeric_limits<double>::infinity();
    }
    if (scale < kBelowMin) {
        return 0.0;
    }
    // 800 significant digits decide the rounding of any double; a sticky 1 keeps a
    // non-zero tail from being read as an exact half.
    constexpr std::size_t kKeptDigits = 800;
    std::string literal = "0.";
    literal += significant.substr(0, kKeptDigits);
    if (significant.size() > kKeptDigits &&
        significant.find_first_not_of('0', kKeptDigits) != std::string_view::npos) {
        literal += '1';
    }
    literal += 'e';
    literal += std::to_string(scale);
    double value = 0.0;
    const auto [end, error] = std::from_chars(literal.data(), literal.data() + literal.size(), value);
    if (error == std::errc::result_out_of_range) {
        return scale > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return value;
}

// Digits with at most one full stop, then an optional exponent. No digits at all
// (a lone full stop, or nothing) reads 0.
double ReadDecimal(BlankSkippingCursor& cursor) {
    std::string digits;
    long long integerDigits = -1;  // digits before the full stop; -1 while none seen
    for (char16_t c = cursor.Peek();; c = cursor.Peek()) {
        if (IsAsciiDigit(c)) {
            digits += static_cast<char>(c);
        } else if (c == u'.' && integerDigits < 0) {
            integerDigits = static_cast<long long>(digits.size());
        } else {
            break;
        }
        cursor.Advance();
    }
    if (digits.empty()) {
        return 0.0;
    }
    if (integerDigits < 0) {
        integerDigits = static_cast<long long>(digits.size());
    }
    long long exponent = 0;
    if (cursor.Peek() == u'E' || cursor.Peek() == u'e') {
        cursor.Advance();
        exponent = ReadExponent(cursor);
    }
    const std::size_t firstSignificant = digits.find_first_not_of('0');
    if (firstSignificant == std::string::npos) {
        return 0.0;
    }
    const long long scale = integerDigits - static_cast<long long>(firstSignificant) + exponent;
    return ScaledDecimal(std::string_view(digits).substr(firstSignificant), scale);
}

}  // namespace

double ReadLeadingNumber(std::u16string_view text) {
    BlankSkippingCursor cursor(text);
    bool negative = false;
    if (cursor.Peek() == u'+' || cursor.Peek() == u'-') {
        negative = cursor.Peek() == u'-';
        cursor.Advance();
    }
    double magnitude = 0.0;
    if (cursor.Peek() == u'&') {
        cursor.Advance();
        magnitude = ReadRadixForm(cursor);
    } else {
        magnitude = ReadDecimal(cursor);
    }
    // Adding +0 turns a negative zero ("-0") into plain 0.
    return (negative ? -magnitude : magnitude) + 0.0;
}

double RoundToWhole(double value) {
    constexpr double kAllWhole = 4503599627370496.0;  // 2^52: from here on every double is whole
    if (std::isnan(value)) {
        return 0.0;
    }
    if (!(std::fabs(value) < kAllWhole)) {
        return value;
    }
    const double below = std::floor(value);
    const double fraction = value - below;  // exact below 2^52
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0)) {
        return below + 1.0;
    }
    return below + 0.0;
}

std::uint8_t RoundToComponent(double value) {
    return static_cast<std::uint8_t>(std::clamp(RoundToWhole(value), 0.0, 255.0));
}

std::string FormatPlainDecimal(long long value) {
    char buffer[24];
    const auto [end, error] = std::to_chars(std::begin(buffer), std::end(buffer), value);
    return std::string(buffer, end);
}

void AppendShortDecimal(std::string& out, double value, int decimals) {
    constexpr long long kPowers[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};
    decimals = std::clamp(decimals, 0, 9);
    const auto scale = static_cast<unsigned long long>(kPowers[decimals]);
    const double scaled = value * static_cast<double>(scale);
    // Past 2^62 units no colour's number goes; such a value is no number to write.
    const long long units = std::isfinite(scaled) && std::abs(scaled) < 0x1p62 ? std::llround(scaled) : 0;
    if (units < 0) {
        out.push_back('-');
    }
    const unsigned long long magnitude = units < 0 ? 0ULL - static_cast<unsigned long long>(units)
                                                   : static_cast<unsigned long long>(units);
    char buffer[24];
    char* end = std::to_chars(std::begin(buffer), std::end(buffer), magnitude / scale).ptr;
    out.append(buffer, end);
    unsigned long long fraction = magnitude % scale;
    if (fraction == 0) {
        return;
    }
    int places = decimals;
    while (fraction % 10 == 0) {
        fraction /= 10;
        --places;
    }
    out.push_back('.');
    end = std::to_chars(std::begin(buffer), std::end(buffer), fraction).ptr;
    out.append(static_cast<std::size_t>(places - (end - buffer)), '0');
    out.append(buffer, end);
}

std::string FormatScrollText(std::int16_t value) {
    // The digits go straight behind the sign position; no string concatenation, which
    // GCC 12 at -O3 misreads as an overlapping copy (-Wrestrict).
    char buffer[8] = {' '};
    char* const first = value < 0 ? std::begin(buffer) : std::begin(buffer) + 1;
    const auto [end, error] = std::to_chars(first, std::end(buffer), value);
    return std::string(std::begin(buffer), end);
}

std::int32_t MakeColorValue(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return red + 256 * green + 65536 * blue;
}

}  // namespace huemint::color
