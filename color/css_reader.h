#pragma once
// The tokens of a CSS colour as CSS's tokenizer reads them: white space and comments,
// names, numbers with their units, for the colour reader and its calc().

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <numbers>
#include <optional>
#include <string_view>

namespace huemint::color::css {

// Larger numbers are taken as this: no colour needs them, and the conversions' cubes
// and powers of them stay finite.
inline constexpr double kLargestNumber = 1e6;

enum class Kind { Number, Percentage, Angle, None };

struct Value {
    Kind kind = Kind::None;
    double number = 0;  // as written; an angle in degrees
};

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsLetter(char c) { return c >= 'a' && c <= 'z'; }
inline bool IsNameStart(char c) { return IsLetter(c) || c == '_'; }
inline bool IsNameChar(char c) { return IsNameStart(c) || IsDigit(c) || c == '-'; }
inline bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
inline int HexDigit(char c) { return IsDigit(c) ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1; }

// The text as CSS's tokenizer sees it, lower-cased (every name and keyword here is ASCII
// and case-insensitive).
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    bool AtEnd() const { return at_ == text_.size(); }
    bool Take(char c) {
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }

    std::size_t Position() const { return at_; }
    void Restore(std::size_t position) { at_ = position; }
    char Peek(std::size_t ahead = 0) const { return at_ + ahead < text_.size() ? text_[at_ + ahead] : '\0'; }

    // White space and comments; a comment left open runs to the end, as in CSS. Whether
    // there were any. (Inline for the common case of neither, as it is asked between all
    // tokens.)
    bool SkipSpace() {
        if (at_ < text_.size() && !IsSpace(text_[at_]) && text_[at_] != '/') {
            return false;
        }
        return SkipMoreSpace();
    }

    // Whether a name starts here (CSS's ident token, as the colour functions use them).
    bool StartsName() const {
        if (at_ >= text_.size()) {
            return false;
        }
        const char next = Peek(1);
        return IsNameStart(text_[at_]) || (text_[at_] == '-' && (IsNameStart(next) || next == '-'));
    }

    // What follows a "#": name characters, as CSS's hash token takes them.
    std::string_view HashDigits() {
        const std::size_t start = at_;
        while (at_ < text_.size() && IsNameChar(text_[at_])) {
            ++at_;
        }
        return text_.substr(start, at_ - start);
    }

    std::string_view Name() {
        const std::size_t start = at_;
        if (Take('-') && !(at_ < text_.size() && (IsNameStart(text_[at_]) || text_[at_] == '-'))) {
            at_ = start;
            return {};
        }
        while (at_ < text_.size() && IsNameChar(text_[at_])) {
            ++at_;
        }
        return text_.substr(start, at_ - start);
    }

    // A number, percentage or angle into `value`; false for any other token.
    bool ReadNumeric(Value& value) {
        if (!ReadNumber(value.number)) {
            return false;
        }
        value.kind = Kind::Number;
        if (Take('%')) {
            value.kind = Kind::Percentage;
            return true;
        }
        if (!StartsName()) {
            return true;
        }
        const std::string_view unit = Name();
        const double degrees = unit == "deg"    ? 1.0
                               : unit == "grad" ? 0.9
                               : unit == "rad"  ? 180.0 / std::numbers::pi
                               : unit == "turn" ? 360.0
                                                : 0.0;
        value = {Kind::Angle, value.number * degrees};
        return degrees != 0;
    }

private:
    bool SkipMoreSpace() {
        const std::size_t start = at_;
        while (at_ < text_.size()) {
            if (IsSpace(text_[at_])) {
                ++at_;
            } else if (text_[at_] == '/' && Peek(1) == '*') {
                const std::size_t close = text_.find("*/", at_ + 2);
                at_ = close == std::string_view::npos ? text_.size() : close + 2;
            } else {
                break;
            }
        }
        return at_ != start;
    }

    std::size_t Digits() {
        const std::size_t start = at_;
        while (at_ < text_.size() && IsDigit(text_[at_])) {
            ++at_;
        }
        return at_ - start;
    }

    // CSS's <number>: a sign, digits with a fraction, and an exponent; at least one digit
    // before the exponent, and none of "5." or "e5".
    // (Readings fill their values in place: returned in an optional, a value stalls on the
    // store of the optional's flag.)
    bool ReadNumber(double& value) {
        const std::size_t start = at_;
        const bool negative = Take('-');
        if (!negative) {
            Take('+');
        }
        const std::size_t mantissa = at_;
        std::size_t digits = Digits();
        if (at_ + 1 < text_.size() && text_[at_] == '.' && IsDigit(text_[at_ + 1])) {
            ++at_;
            digits += Digits();
        }
        if (digits == 0) {
            at_ = start;
            return false;
        }
        const std::size_t beforeExponent = at_;
        if (Take('e')) {
            Take('+') || Take('-');
            if (Digits() == 0) {
                at_ = beforeExponent;  // the e starts a unit instead
            }
        }
        if (!Exact(text_.substr(mantissa, at_ - mantissa), value)) {
            const auto [end, error] = std::from_chars(text_.data() + mantissa, text_.data() + at_, value);
            if (error == std::errc::result_out_of_range) {
                value = Overflows(text_.substr(mantissa, at_ - mantissa)) ? kLargestNumber : 0;
            }
        }
        value = std::min(value, kLargestNumber);
        value = negative ? -value : value;
        return true;
    }

    // The digits of the numbers of every day, with at most 15 of them and no exponent, read
    // at once: both their digits as a whole and the power of ten are exact doubles, so the
    // one division is rounded as from_chars rounds the decimal (Clinger's fast path).
    static bool Exact(std::string_view number, double& value) {
        static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7,
                                                  1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        if (number.size() > 16) {
            return false;
        }
        long long whole = 0;
        std::size_t digits = 0;
        std::size_t fraction = 0;
        bool point = false;
        for (const char c : number) {
            if (c == '.') {
                point = true;
            } else if (IsDigit(c)) {
                whole = whole * 10 + (c - '0');
                ++digits;
                fraction += point ? 1 : 0;
            } else {
                return false;  // an exponent
            }
        }
        if (digits > 15) {
            return false;
        }
        value = static_cast<double>(whole) / kPowersOfTen[fraction];
        return true;
    }

    // Whether a number out of double's range is huge rather than tiny: where its first
    // significant digit stands, moved by its exponent.
    static bool Overflows(std::string_view number) {
        const std::size_t exponentAt = number.find('e');
        const std::string_view mantissa = number.substr(0, exponentAt);
        long exponent = 0;
        if (exponentAt != std::string_view::npos) {
            std::string_view written = number.substr(exponentAt + 1);
            const bool negative = !written.empty() && written.front() == '-';
            written.remove_prefix(!written.empty() && (written.front() == '-' || written.front() == '+') ? 1 : 0);
            for (const char digit : written) {
                exponent = std::min(exponent * 10 + (digit - '0'), 1'000'000'000L);
            }
            exponent = negative ? -exponent : exponent;
        }
        const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
        const std::size_t first = mantissa.find_first_of("123456789");
        const long position = first < point ? static_cast<long>(point - first) : -static_cast<long>(first - point);
        return position + exponent > 0;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

}  // namespace huemint::color::css
