#include "color/css_color_parser.h"

#include "color/color_spaces.h"
#include "color/gamut_map.h"
#include "color/named_colors.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>

namespace huemint::color {
namespace {

// Larger numbers are taken as this: no colour needs them, and the conversions' cubes
// and powers of them stay finite.
constexpr double kLargestNumber = 1e6;

enum class Kind { Number, Percentage, Angle, None };

struct Value {
    Kind kind = Kind::None;
    double number = 0;  // as written; an angle in degrees
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return c >= 'a' && c <= 'z'; }
bool IsNameStart(char c) { return IsLetter(c) || c == '_'; }
bool IsNameChar(char c) { return IsNameStart(c) || IsDigit(c) || c == '-'; }
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
int HexDigit(char c) { return IsDigit(c) ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1; }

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

    // White space and comments; a comment left open runs to the end, as in CSS.
    void SkipSpace() {
        while (at_ < text_.size()) {
            if (IsSpace(text_[at_])) {
                ++at_;
            } else if (text_.substr(at_, 2) == "/*") {
                const std::size_t close = text_.find("*/", at_ + 2);
                at_ = close == std::string_view::npos ? text_.size() : close + 2;
            } else {
                return;
            }
        }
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

    // A number, percentage, angle or `none`; nothing for any other token.
    std::optional<Value> ReadValue() {
        if (at_ < text_.size() && IsNameStart(text_[at_])) {
            return Name() == "none" ? std::optional<Value>(Value{}) : std::nullopt;
        }
        const std::optional<double> number = ReadNumber();
        if (!number) {
            return std::nullopt;
        }
        if (Take('%')) {
            return Value{Kind::Percentage, *number};
        }
        if (!StartsName()) {
            return Value{Kind::Number, *number};
        }
        const std::string_view unit = Name();
        if (unit == "deg") {
            return Value{Kind::Angle, *number};
        }
        if (unit == "grad") {
            return Value{Kind::Angle, *number * 0.9};
        }
        if (unit == "rad") {
            return Value{Kind::Angle, *number * 180.0 / std::numbers::pi};
        }
        if (unit == "turn") {
            return Value{Kind::Angle, *number * 360.0};
        }
        return std::nullopt;
    }

private:
    bool StartsName() const {
        if (at_ >= text_.size()) {
            return false;
        }
        const char next = at_ + 1 < text_.size() ? text_[at_ + 1] : '\0';
        return IsNameStart(text_[at_]) || (text_[at_] == '-' && (IsNameStart(next) || next == '-'));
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
    std::optional<double> ReadNumber() {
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
            return std::nullopt;
        }
        const std::size_t beforeExponent = at_;
        if (Take('e')) {
            Take('+') || Take('-');
            if (Digits() == 0) {
                at_ = beforeExponent;  // the e starts a unit instead
            }
        }
        double value = 0;
        const auto [end, error] = std::from_chars(text_.data() + mantissa, text_.data() + at_, value);
        if (error == std::errc::result_out_of_range) {
            value = Overflows(text_.substr(mantissa, at_ - mantissa)) ? kLargestNumber : 0;
        }
        value = std::min(value, kLargestNumber);
        return negative ? -value : value;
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

struct Arguments {
    std::array<Value, 3> values;
    double alpha = 1;     // 0..1
    bool legacy = false;  // separated by commas
};

// Alpha in the same 8-bit steps as the components: the nearest, ties up.
std::uint8_t AlphaByte(double alpha) {
    return static_cast<std::uint8_t>(std::floor(std::clamp(alpha, 0.0, 1.0) * 255.0 + 0.5));
}

// Three values and an optional alpha up to the closing parenthesis: the space form
// ("1 2 3 / 0.5"), or where `commasAllowed` the comma form ("1, 2, 3, 0.5") without none.
std::optional<Arguments> ReadArguments(Reader& reader, bool commasAllowed) {
    Arguments arguments;
    std::optional<Value> alpha;
    for (std::size_t i = 0; i < 3; ++i) {
        reader.SkipSpace();
        if (i == 1) {
            arguments.legacy = commasAllowed && reader.Take(',');
        } else if (i == 2 && arguments.legacy && !reader.Take(',')) {
            return std::nullopt;
        }
        reader.SkipSpace();
        const std::optional<Value> value = reader.ReadValue();
        if (!value) {
            return std::nullopt;
        }
        arguments.values[i] = *value;
    }
    reader.SkipSpace();
    if (reader.Take(arguments.legacy ? ',' : '/')) {
        reader.SkipSpace();
        alpha = reader.ReadValue();
        if (!alpha || alpha->kind == Kind::Angle) {
            return std::nullopt;
        }
        arguments.alpha = alpha->kind == Kind::Percentage ? alpha->number / 100.0 : alpha->number;  // none is 0
        reader.SkipSpace();
    }
    if (!reader.Take(')')) {
        return std::nullopt;
    }
    if (arguments.legacy) {
        const auto isNone = [](const Value& v) { return v.kind == Kind::None; };
        if (std::any_of(arguments.values.begin(), arguments.values.end(), isNone) || (alpha && isNone(*alpha))) {
            return std::nullopt;
        }
    }
    return arguments;
}

// A number or a percentage, `percentScale` being what 100% stands for; none is 0.
std::optional<double> Amount(const Value& value, double percentScale) {
    switch (value.kind) {
    case Kind::Number:
        return value.number;
    case Kind::Percentage:
        return value.number * percentScale / 100.0;
    case Kind::None:
        return 0.0;
    case Kind::Angle:
        break;
    }
    return std::nullopt;
}

// A hue in degrees 0..360: a number or an angle; none is 0.
std::optional<double> Hue(const Value& value) {
    if (value.kind == Kind::Percentage) {
        return std::nullopt;
    }
    const double degrees = std::fmod(value.number, 360.0);
    return degrees < 0 ? degrees + 360.0 : degrees;
}

// Exactly what the amounts of one function take: they all parse, in one kind where the
// comma form asks for it.
std::optional<Vector> Amounts(const Arguments& arguments, const Vector& percentScales) {
    Vector amounts{};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::optional<double> amount = Amount(arguments.values[i], percentScales[i]);
        if (!amount) {
            return std::nullopt;
        }
        amounts[i] = *amount;
    }
    return amounts;
}

// Inside sRGB as it stands, or brought into it.
Rgb FromSrgb(const Vector& srgb) {
    if (std::all_of(srgb.begin(), srgb.end(), [](double c) { return c >= 0 && c <= 1; })) {
        return {EncodedToByte(srgb[0]), EncodedToByte(srgb[1]), EncodedToByte(srgb[2])};
    }
    const Vector linear = {SrgbToLinear(srgb[0]), SrgbToLinear(srgb[1]), SrgbToLinear(srgb[2])};
    return MapToRgb(XyzToOklab(LinearSrgbToXyz(linear)));
}

Rgb FromXyz(const Vector& xyz) {
    const Vector linear = XyzToLinearSrgb(xyz);
    const Vector srgb = {LinearToSrgb(linear[0]), LinearToSrgb(linear[1]), LinearToSrgb(linear[2])};
    if (std::all_of(srgb.begin(), srgb.end(), [](double c) { return c >= 0 && c <= 1; })) {
        return {EncodedToByte(srgb[0]), EncodedToByte(srgb[1]), EncodedToByte(srgb[2])};
    }
    return MapToRgb(XyzToOklab(xyz));
}

std::optional<Rgb> Rgb255(const Arguments& arguments) {
    if (arguments.legacy && arguments.values[0].kind != arguments.values[1].kind) {
        return std::nullopt;  // the comma form takes all numbers or all percentages
    }
    if (arguments.legacy && arguments.values[1].kind != arguments.values[2].kind) {
        return std::nullopt;
    }
    const std::optional<Vector> amounts = Amounts(arguments, {255, 255, 255});
    if (!amounts) {
        return std::nullopt;
    }
    const auto byte = [](double c) { return static_cast<std::uint8_t>(std::floor(std::clamp(c, 0.0, 255.0) + 0.5)); };
    return Rgb{byte((*amounts)[0]), byte((*amounts)[1]), byte((*amounts)[2])};
}

// hsl() and hwb(): a hue, then two percentages (or numbers, meaning percents).
std::optional<Rgb> HueWithTwo(const Arguments& arguments, bool hwb) {
    const std::optional<double> hue = Hue(arguments.values[0]);
    if (!hue) {
        return std::nullopt;
    }
    if (arguments.legacy && (arguments.values[1].kind != Kind::Percentage || arguments.values[2].kind != Kind::Percentage)) {
        return std::nullopt;
    }
    const std::optional<double> first = Amount(arguments.values[1], 100);
    const std::optional<double> second = Amount(arguments.values[2], 100);
    if (!first || !second) {
        return std::nullopt;
    }
    if (hwb) {
        return FromSrgb(HwbToSrgb(*hue, *first / 100, *second / 100));
    }
    // Only a saturation below 0 is clamped: a lightness beyond 0..100% is mapped instead.
    return FromSrgb(HslToSrgb(*hue, std::max(*first, 0.0) / 100, *second / 100));
}

// lab() and oklab() (cartesian), lch() and oklch() (polar): lightness clamped to 0..its
// top, chroma to 0 and up.
std::optional<Rgb> LabLike(const Arguments& arguments, bool ok, bool polar) {
    const double top = ok ? 1.0 : 100.0;
    const double chromaScale = ok ? 0.4 : polar ? 150.0 : 125.0;
    const std::optional<double> lightness = Amount(arguments.values[0], top);
    const std::optional<double> second = Amount(arguments.values[1], chromaScale);
    const std::optional<double> third =
        polar ? Hue(arguments.values[2]) : Amount(arguments.values[2], chromaScale);
    if (!lightness || !second || !third) {
        return std::nullopt;
    }
    Vector lab = {std::clamp(*lightness, 0.0, top), *second, *third};
    if (polar) {
        lab[1] = std::max(lab[1], 0.0);
        lab = PolarToCartesian(lab);
    }
    return ok ? MapToRgb(lab) : FromXyz(LabToXyz(lab));
}

struct PredefinedSpace {
    std::string_view name;
    enum { Rgb, Xyz, XyzD50 } kind;
    RgbSpace rgb;
};

constexpr PredefinedSpace kPredefinedSpaces[] = {
    {"srgb", PredefinedSpace::Rgb, RgbSpace::Srgb},
    {"srgb-linear", PredefinedSpace::Rgb, RgbSpace::SrgbLinear},
    {"display-p3", PredefinedSpace::Rgb, RgbSpace::DisplayP3},
    {"a98-rgb", PredefinedSpace::Rgb, RgbSpace::A98Rgb},
    {"prophoto-rgb", PredefinedSpace::Rgb, RgbSpace::ProPhotoRgb},
    {"rec2020", PredefinedSpace::Rgb, RgbSpace::Rec2020},
    {"xyz", PredefinedSpace::Xyz, RgbSpace::Srgb},
    {"xyz-d65", PredefinedSpace::Xyz, RgbSpace::Srgb},
    {"xyz-d50", PredefinedSpace::XyzD50, RgbSpace::Srgb},
};

std::optional<Rgba> WithAlpha(const std::optional<Rgb>& rgb, const Arguments& arguments) {
    return rgb ? std::optional<Rgba>(Rgba{*rgb, AlphaByte(arguments.alpha)}) : std::nullopt;
}

std::optional<Rgba> ColorFunction(Reader& reader) {
    reader.SkipSpace();
    const std::string_view name = reader.Name();
    const auto* space = std::find_if(std::begin(kPredefinedSpaces), std::end(kPredefinedSpaces),
                                     [name](const PredefinedSpace& s) { return s.name == name; });
    if (space == std::end(kPredefinedSpaces)) {
        return std::nullopt;
    }
    const std::optional<Arguments> arguments = ReadArguments(reader, false);
    const std::optional<Vector> amounts = arguments ? Amounts(*arguments, {1, 1, 1}) : std::nullopt;
    if (!amounts) {
        return std::nullopt;
    }
    switch (space->kind) {
    case PredefinedSpace::Rgb:
        return WithAlpha(space->rgb == RgbSpace::Srgb ? FromSrgb(*amounts) : FromXyz(RgbToXyz(space->rgb, *amounts)),
                         *arguments);
    case PredefinedSpace::Xyz:
        return WithAlpha(FromXyz(*amounts), *arguments);
    case PredefinedSpace::XyzD50:
        return WithAlpha(FromXyz(XyzD50ToXyz(*amounts)), *arguments);
    }
    return std::nullopt;
}

std::optional<Rgba> Function(std::string_view name, Reader& reader) {
    if (name == "color") {
        return ColorFunction(reader);
    }
    const bool commasAllowed = name == "rgb" || name == "rgba" || name == "hsl" || name == "hsla";
    const std::optional<Arguments> arguments = ReadArguments(reader, commasAllowed);
    if (!arguments) {
        return std::nullopt;
    }
    if (name == "rgb" || name == "rgba") {
        return WithAlpha(Rgb255(*arguments), *arguments);
    }
    if (name == "hsl" || name == "hsla" || name == "hwb") {
        return WithAlpha(HueWithTwo(*arguments, name == "hwb"), *arguments);
    }
    if (name == "lab" || name == "lch" || name == "oklab" || name == "oklch") {
        return WithAlpha(LabLike(*arguments, name.starts_with("ok"), name.ends_with("ch")), *arguments);
    }
    return std::nullopt;
}

// #rgb, #rgba, #rrggbb, #rrggbbaa.
std::optional<Rgba> HexColor(std::string_view digits) {
    if (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8) {
        return std::nullopt;
    }
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return HexDigit(c) >= 0; })) {
        return std::nullopt;
    }
    const bool shortForm = digits.size() <= 4;
    const auto component = [&](std::size_t i) {
        return static_cast<std::uint8_t>(shortForm ? HexDigit(digits[i]) * 17
                                                   : HexDigit(digits[2 * i]) * 16 + HexDigit(digits[2 * i + 1]));
    };
    return Rgba{{component(0), component(1), component(2)}, digits.size() % 4 == 0 ? component(3) : std::uint8_t{255}};
}

}  // namespace

std::optional<Rgba> ReadCssColor(std::u16string_view text) {
    // Lower-cased into the stack for the texts of every day, without an allocation.
    std::array<char, 64> shortText;  // only the text's length is written and read
    std::string longText(text.size() > shortText.size() ? text.size() : 0, '\0');
    char* const ascii = longText.empty() ? shortText.data() : longText.data();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] >= 0x80) {
            return std::nullopt;  // no part of a colour is written outside ASCII
        }
        const auto c = static_cast<char>(text[i]);
        ascii[i] = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    Reader reader(std::string_view(ascii, text.size()));
    reader.SkipSpace();
    std::optional<Rgba> color;
    if (reader.Take('#')) {
        color = HexColor(reader.HashDigits());
    } else {
        const std::string_view name = reader.Name();
        if (reader.Take('(')) {
            color = Function(name, reader);
        } else if (name == "transparent") {
            color = Rgba{{}, 0};
        } else if (const std::optional<Rgb> named = FindNamedColor(name)) {
            color = Rgba{*named};
        }
    }
    reader.SkipSpace();
    if (reader.Take(';')) {
        reader.SkipSpace();
    }
    if (!color || !reader.AtEnd()) {
        return std::nullopt;
    }
    return color;
}

std::u16string ShownText(std::u16string_view text) {
    constexpr std::size_t kShownCharacters = 40;
    std::u16string shown = u"\"";
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size() && count < kShownCharacters; ++i, ++count) {
        const char16_t unit = text[i];
        const bool pair = unit >= 0xD800 && unit < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
                          text[i + 1] < 0xE000;
        if (pair) {
            shown.append(text.substr(i++, 2));
        } else if (unit < 0x20 || (unit >= 0x7F && unit < 0xA0) || (unit >= 0xD800 && unit < 0xE000)) {
            shown.push_back(u'\uFFFD');  // a control character or half a pair shows as a mark
        } else {
            shown.push_back(unit);
        }
        if (count + 1 == kShownCharacters && i + 1 < text.size()) {
            shown.append(u"...");
        }
    }
    shown.push_back(u'"');
    return shown;
}

std::u16string NotAColorMessage(std::u16string_view text, ColorSource source) {
    const bool clipboard = source == ColorSource::Clipboard;
    std::u16string message;
    if (text.empty()) {
        message = clipboard ? u"The clipboard holds no text." : u"The box holds no text.";
    } else {
        message = clipboard ? u"The clipboard holds no color that Huemint can read:\r\n"
                            : u"This is no color that Huemint can read:\r\n";
        message.append(ShownText(text));
    }
    message.append(u"\r\n\r\n");
    message.append(ReadableForms);
    return message;
}

}  // namespace huemint::color
