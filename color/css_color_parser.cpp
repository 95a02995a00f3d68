#include "color/css_color_parser.h"

#include "color/css_calc.h"
#include "color/css_color_mix.h"
#include "color/css_reader.h"
#include "color/named_colors.h"
#include "color/spaced_color.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>
#include <utility>

namespace huemint::color {
namespace {

using css::Keyword;
using css::Kind;
using css::Reader;
using css::ReadState;
using css::Value;

// Why a text is refused, where CSS Color 5 says more than "no colour".
constexpr std::string_view kOriginNotColor = "the color after \"from\" is not a color Huemint can read";
constexpr std::string_view kRelativeChannels =
    "a relative color takes three channels, and an alpha after \"/\", each a number, a percentage, none, "
    "a channel keyword or a calc()";
constexpr std::string_view kUnknownKeyword = "a relative color names a channel keyword its function does not have";
constexpr std::string_view kUnknownSpace =
    "that is no color space: color-mix() takes srgb, srgb-linear, display-p3, a98-rgb, prophoto-rgb, rec2020, "
    "lab, oklab, xyz, xyz-d50, xyz-d65, hsl, hwb, lch or oklch, and color() those before lab and the xyz ones";
constexpr std::string_view kHueMethod =
    "a hue interpolation method is shorter, longer, increasing or decreasing, then \"hue\", after hsl, hwb, lch "
    "or oklch";
constexpr std::string_view kPercentageRange = "a percentage in color-mix() is below 0% or over 100%";
constexpr std::string_view kNotPercentage = "color-mix() takes a percentage for a color, not a number";
constexpr std::string_view kTwoPercentages = "a color in color-mix() has two percentages";
constexpr std::string_view kTwoColors = "color-mix() mixes two colors, each with a percentage or none";

struct Arguments {
    std::array<Value, 3> values;
    std::optional<Value> alpha;
    bool legacy = false;  // separated by commas
};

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

// Each component's amount into `amounts`, 100% standing for `percentScales`; false where
// one is of the wrong kind. (The colour functions fill their vectors in place: returned
// in an optional, a vector stalls on its flag's store.)
bool Amounts(const Arguments& arguments, const Vector& percentScales, Vector& amounts) {
    for (std::size_t i = 0; i < 3; ++i) {
        const std::optional<double> amount = Amount(arguments.values[i], percentScales[i]);
        if (!amount) {
            return false;
        }
        amounts[i] = *amount;
    }
    return true;
}

// The functions of one colour space, by name.
std::optional<CssSpace> FunctionSpace(std::string_view name) {
    constexpr std::pair<std::string_view, CssSpace> kFunctions[] = {
        {"rgb", CssSpace::Srgb}, {"rgba", CssSpace::Srgb}, {"hsl", CssSpace::Hsl},     {"hsla", CssSpace::Hsl},
        {"hwb", CssSpace::Hwb},  {"lab", CssSpace::Lab},   {"lch", CssSpace::Lch},     {"oklab", CssSpace::Oklab},
        {"oklch", CssSpace::Oklch}};
    for (const auto& [function, space] : kFunctions) {
        if (function == name) {
            return space;
        }
    }
    return std::nullopt;
}

// #rgb, #rgba, #rrggbb, #rrggbbaa, a colour name or transparent, as bytes; nothing, the
// reader moved, for anything else.
std::optional<Rgba> PlainColor(Reader& reader) {
    if (reader.Take('#')) {
        const std::string_view digits = reader.HashDigits();
        if (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8) {
            return std::nullopt;
        }
        if (!std::all_of(digits.begin(), digits.end(), [](char c) { return css::HexDigit(c) >= 0; })) {
            return std::nullopt;
        }
        const bool shortForm = digits.size() <= 4;
        const auto component = [&](std::size_t i) {
            return static_cast<std::uint8_t>(shortForm ? css::HexDigit(digits[i]) * 17
                                                       : css::HexDigit(digits[2 * i]) * 16 +
                                                             css::HexDigit(digits[2 * i + 1]));
        };
        return Rgba{{component(0), component(1), component(2)}, digits.size() % 4 == 0 ? component(3) : std::uint8_t{255}};
    }
    const std::string_view name = reader.Name();
    if (reader.Peek() == '(') {
        return std::nullopt;
    }
    if (name == "transparent") {
        return Rgba{{}, 0};
    }
    const std::optional<Rgb> named = FindNamedColor(name);
    return named ? std::optional<Rgba>(Rgba{*named}) : std::nullopt;
}

// A relative colour's channel keywords, from its origin in the function's space: rgb()'s
// red, green and blue 0..255, color()'s 0..1, the others as the space has them.
std::array<Keyword, 4> ChannelKeywords(const SpacedColor& origin, bool color255) {
    const Vector& c = origin.components;
    const double scale = color255 ? 255 : 1;
    switch (origin.space) {
    case CssSpace::Hsl:
        return {{{"h", c[0]}, {"s", c[1]}, {"l", c[2]}, {"alpha", origin.alpha}}};
    case CssSpace::Hwb:
        return {{{"h", c[0]}, {"w", c[1]}, {"b", c[2]}, {"alpha", origin.alpha}}};
    case CssSpace::Lab:
    case CssSpace::Oklab:
        return {{{"l", c[0]}, {"a", c[1]}, {"b", c[2]}, {"alpha", origin.alpha}}};
    case CssSpace::Lch:
    case CssSpace::Oklch:
        return {{{"l", c[0]}, {"c", c[1]}, {"h", c[2]}, {"alpha", origin.alpha}}};
    case CssSpace::XyzD65:
    case CssSpace::XyzD50:
        return {{{"x", c[0]}, {"y", c[1]}, {"z", c[2]}, {"alpha", origin.alpha}}};
    default:
        return {{{"r", c[0] * scale}, {"g", c[1] * scale}, {"b", c[2] * scale}, {"alpha", origin.alpha}}};
    }
}

class ColorReader {
public:
    ColorReader(Reader& reader, ReadState& state) : reader_(reader), state_(state) {}

    // One colour where the reader stands, blanks before it skipped.
    std::optional<SpacedColor> Color() {
        reader_.SkipSpace();
        const std::size_t start = reader_.Position();
        if (const std::optional<Rgba> plain = PlainColor(reader_)) {
            const Rgb& rgb = plain->rgb;
            return SpacedColor{CssSpace::Srgb, {rgb.red / 255.0, rgb.green / 255.0, rgb.blue / 255.0}, {}, plain->alpha / 255.0};
        }
        reader_.Restore(start);
        return FunctionColor();
    }

    // A function's colour where the reader stands.
    std::optional<SpacedColor> FunctionColor() {
        const std::string_view name = reader_.Name();
        if (reader_.Take('(')) {
            if (++state_.depth > ReadState::kDeepest) {
                return state_.Refuse(css::kTooDeep);
            }
            std::optional<SpacedColor> color = Function(name);
            --state_.depth;
            return color;
        }
        return std::nullopt;
    }

private:

    // A number, percentage, angle, none, calc() or one of `keywords`, into `value`.
    bool Component(std::span<const Keyword> keywords, Value& value) {
        if (!reader_.StartsName()) {
            return reader_.ReadNumeric(value);
        }
        const std::string_view name = reader_.Name();
        if (reader_.Take('(')) {
            const std::optional<Value> computed = name == "calc" ? css::ReadCalc(reader_, state_, keywords)
                                                  : name == "var"  ? state_.Refuse(css::kVarRefused)
                                                                   : std::nullopt;
            value = computed.value_or(Value{});
            return computed.has_value();
        }
        if (name == "none") {
            value = Value{};
            return true;
        }
        for (const Keyword& keyword : keywords) {
            if (keyword.name == name) {
                value = Value{Kind::Number, keyword.number};
                return true;
            }
        }
        if (!keywords.empty()) {
            state_.Refuse(kUnknownKeyword);
        }
        return false;
    }

    // Three values and an optional alpha up to the closing parenthesis: the space form
    // ("1 2 3 / 0.5"), or where `commasAllowed` the comma form ("1, 2, 3, 0.5") without none.
    bool ReadArguments(bool commasAllowed, std::span<const Keyword> keywords, Arguments& arguments) {
        for (std::size_t i = 0; i < 3; ++i) {
            reader_.SkipSpace();
            if (i == 1) {
                arguments.legacy = commasAllowed && reader_.Take(',');
            } else if (i == 2 && arguments.legacy && !reader_.Take(',')) {
                return false;
            }
            reader_.SkipSpace();
            if (!Component(keywords, arguments.values[i])) {
                return false;
            }
        }
        reader_.SkipSpace();
        if (reader_.Take(arguments.legacy ? ',' : '/')) {
            reader_.SkipSpace();
            Value alpha;
            if (!Component(keywords, alpha) || alpha.kind == Kind::Angle) {
                return false;
            }
            arguments.alpha = alpha;
            reader_.SkipSpace();
        }
        if (!reader_.Take(')')) {
            return false;
        }
        const auto isNone = [](const Value& v) { return v.kind == Kind::None; };
        return !arguments.legacy || (std::none_of(arguments.values.begin(), arguments.values.end(), isNone) &&
                                     !(arguments.alpha && isNone(*arguments.alpha)));
    }

    // "from" and the origin colour, where a relative colour starts; the reader left as it
    // was where none does.
    std::optional<SpacedColor> Origin(bool& relative) {
        reader_.SkipSpace();
        const std::size_t start = reader_.Position();
        relative = reader_.Peek() == 'f' && reader_.Name() == "from" && reader_.SkipSpace();
        if (!relative) {
            reader_.Restore(start);
            return std::nullopt;
        }
        std::optional<SpacedColor> origin = Color();
        return origin ? origin : state_.Refuse(kOriginNotColor);
    }

    std::optional<SpacedColor> Function(std::string_view name) {
        if (name == "var") {
            return state_.Refuse(css::kVarRefused);
        }
        if (name == "color-mix") {
            return Mix();
        }
        const bool colorFunction = name == "color";
        const std::optional<CssSpace> function = colorFunction ? std::nullopt : FunctionSpace(name);
        if (!colorFunction && !function) {
            return std::nullopt;
        }
        CssSpace space = function.value_or(CssSpace::Srgb);
        bool relative = false;
        std::optional<SpacedColor> origin = Origin(relative);
        if (relative && !origin) {
            return std::nullopt;
        }
        if (colorFunction) {
            reader_.SkipSpace();
            const std::optional<CssSpace> named = FindCssSpace(reader_.Name());
            if (!named || *named > CssSpace::XyzD50) {
                return state_.Refuse(kUnknownSpace);
            }
            space = *named;
        }
        if (origin) {
            origin = ConvertColor(*origin, space);
        }
        Arguments arguments;
        const bool parsed =
            origin ? ReadArguments(false, ChannelKeywords(*origin, !colorFunction && space == CssSpace::Srgb), arguments)
                   : ReadArguments(name == "rgb" || name == "rgba" || name == "hsl" || name == "hsla", {}, arguments);
        SpacedColor color{space};
        const bool read = parsed && (colorFunction ? Amounts(arguments, {1, 1, 1}, color.components)
                                                   : SpaceComponents(space, arguments, relative, color.components));
        if (!read) {
            return relative ? state_.Refuse(kRelativeChannels) : std::nullopt;
        }
        for (std::size_t i = 0; i < 3; ++i) {
            color.missing[i] = arguments.values[i].kind == Kind::None;
        }
        if (arguments.alpha) {
            color.alpha = Amount(*arguments.alpha, 1).value_or(0);  // none is 0 as well as missing
            color.alphaMissing = arguments.alpha->kind == Kind::None;
        } else if (origin) {
            color.alpha = origin->alpha;
        }
        return color;
    }

    // rgb(), hsl(), hwb(), lab(), lch(), oklab() and oklch(), clamped where CSS clamps
    // them. A relative rgb() keeps its components unclamped, as browsers do.
    static bool SpaceComponents(CssSpace space, const Arguments& arguments, bool relative, Vector& components) {
        const auto& v = arguments.values;
        switch (space) {
        case CssSpace::Srgb: {
            // The comma form takes all numbers or all percentages.
            if ((arguments.legacy && (v[0].kind != v[1].kind || v[1].kind != v[2].kind)) ||
                !Amounts(arguments, {255, 255, 255}, components)) {
                return false;
            }
            for (double& c : components) {
                c = (relative ? c : std::clamp(c, 0.0, 255.0)) / 255.0;
            }
            return true;
        }
        case CssSpace::Hsl:
        case CssSpace::Hwb: {
            const std::optional<double> hue = Hue(v[0]);
            if (arguments.legacy && (v[1].kind != Kind::Percentage || v[2].kind != Kind::Percentage)) {
                return false;
            }
            const std::optional<double> first = Amount(v[1], 100);
            const std::optional<double> second = Amount(v[2], 100);
            if (!hue || !first || !second) {
                return false;
            }
            // Only a saturation below 0 is clamped, and not in a relative colour (as in
            // Chromium): a lightness beyond 0..100% is mapped instead.
            const bool clamped = space == CssSpace::Hsl && !relative;
            components = {*hue, clamped ? std::max(*first, 0.0) : *first, *second};
            return true;
        }
        default: {
            // Lightness clamped to 0..its top, chroma to 0 and up.
            const bool ok = space == CssSpace::Oklab || space == CssSpace::Oklch;
            const bool polar = IsPolar(space);
            const double top = ok ? 1.0 : 100.0;
            const double chromaScale = ok ? 0.4 : polar ? 150.0 : 125.0;
            const std::optional<double> lightness = Amount(v[0], top);
            const std::optional<double> second = Amount(v[1], chromaScale);
            const std::optional<double> third = polar ? Hue(v[2]) : Amount(v[2], chromaScale);
            if (!lightness || !second || !third) {
                return false;
            }
            components = {std::clamp(*lightness, 0.0, top), polar ? std::max(*second, 0.0) : *second, *third};
            return true;
        }
        }
    }

    // After "color-mix(": an optional interpolation method, then two colours.
    std::optional<SpacedColor> Mix() {
        CssSpace space = CssSpace::Oklab;  // without "in", as Chromium has it
        HueMethod hue = HueMethod::Shorter;
        reader_.SkipSpace();
        const std::size_t start = reader_.Position();
        if (reader_.Name() == "in" && reader_.SkipSpace()) {
            const std::optional<CssSpace> named = FindCssSpace(reader_.Name());
            if (!named) {
                return state_.Refuse(kUnknownSpace);
            }
            space = *named;
            reader_.SkipSpace();
            if (reader_.StartsName()) {
                const std::optional<HueMethod> method = FindHueMethod(reader_.Name());
                if (!method || !IsPolar(space) || !reader_.SkipSpace() || reader_.Name() != "hue") {
                    return state_.Refuse(kHueMethod);
                }
                hue = *method;
                reader_.SkipSpace();
            }
            if (!reader_.Take(',')) {
                return state_.Refuse(kTwoColors);
            }
        } else {
            reader_.Restore(start);
        }
        std::optional<MixPart> first = Part();
        if (!first || !reader_.Take(',')) {
            return first ? state_.Refuse(kTwoColors) : std::nullopt;
        }
        std::optional<MixPart> second = Part();
        if (!second || !reader_.Take(')')) {
            return second ? state_.Refuse(kTwoColors) : std::nullopt;
        }
        return MixColors(*first, *second, space, hue);
    }

    // A colour and its percentage, before or after it; blanks after it skipped.
    std::optional<MixPart> Part() {
        reader_.SkipSpace();
        MixPart part;
        if (StartsPercentage()) {
            part.percentage = Percentage();
            if (!part.percentage) {
                return std::nullopt;
            }
        }
        std::optional<SpacedColor> color = Color();
        if (!color) {
            return std::nullopt;
        }
        part.color = *color;
        reader_.SkipSpace();
        if (reader_.Peek() != ',' && reader_.Peek() != ')') {
            if (part.percentage) {
                return StartsPercentage() ? state_.Refuse(kTwoPercentages) : state_.Refuse(kTwoColors);
            }
            part.percentage = Percentage();
            if (!part.percentage) {
                return std::nullopt;
            }
            reader_.SkipSpace();
            if (StartsPercentage()) {
                return state_.Refuse(kTwoPercentages);
            }
        }
        return part;
    }

    bool StartsPercentage() {
        const char c = reader_.Peek();
        if (css::IsDigit(c) || c == '.' || ((c == '+' || c == '-') && (css::IsDigit(reader_.Peek(1)) || reader_.Peek(1) == '.'))) {
            return true;
        }
        const std::size_t start = reader_.Position();
        const bool calc = reader_.Name() == "calc" && reader_.Peek() == '(';
        reader_.Restore(start);
        return calc;
    }

    std::optional<double> Percentage() {
        Value value;
        if (!Component({}, value)) {
            return state_.Refuse(kTwoColors);
        }
        if (value.kind != Kind::Percentage) {
            return state_.Refuse(kNotPercentage);
        }
        if (value.number < 0 || value.number > 100) {
            return state_.Refuse(kPercentageRange);
        }
        return value.number;
    }

    Reader& reader_;
    ReadState& state_;
};

// The text lower-cased into `ascii`, or false where it is not ASCII: no part of a colour
// is written outside it.
template <typename Unit>
bool Lowered(std::basic_string_view<Unit> text, char* ascii) {
    // Without a branch on each character, which the compiler then does several at a time.
    unsigned all = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto unit = static_cast<unsigned>(static_cast<std::make_unsigned_t<Unit>>(text[i]));
        all |= unit;
        ascii[i] = static_cast<char>(unit + (unit - 'A' < 26u ? 'a' - 'A' : 0));
    }
    return all < 0x80;
}

// The same for bytes, eight at a time in a 64-bit word: the lines of --convert are read so.
bool Lowered(std::string_view text, char* ascii) {
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    constexpr std::uint64_t kHighBits = 0x80 * kOnes;
    std::uint64_t all = 0;
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, 8);
        all |= word;
        // In each byte below 0x80, the high bit set from 'A' up, and from past 'Z' up.
        const std::uint64_t fromA = word + (0x80 - 'A') * kOnes;
        const std::uint64_t pastZ = word + (0x80 - 'Z' - 1) * kOnes;
        word |= (fromA & ~pastZ & kHighBits) >> 2;  // 0x20 for each capital
        std::memcpy(ascii + i, &word, 8);
    }
    return Lowered<char>(text.substr(i), ascii + i) && (all & kHighBits) == 0;
}

template <typename Unit>
std::optional<Rgba> Read(std::basic_string_view<Unit> text, ReadState& state) {
    // Lower-cased into the stack for the texts of every day, without an allocation.
    std::array<char, 256> shortText;  // only the text's length is written and read
    std::string longText(text.size() > shortText.size() ? text.size() : 0, '\0');
    char* const ascii = longText.empty() ? shortText.data() : longText.data();
    if (!Lowered(text, ascii)) {
        return std::nullopt;
    }
    Reader reader(std::string_view(ascii, text.size()));
    reader.SkipSpace();
    // The plain colours of every day without the arithmetic of the others.
    const std::size_t start = reader.Position();
    std::optional<Rgba> color = PlainColor(reader);
    if (!color) {
        reader.Restore(start);
        const std::optional<SpacedColor> spaced = ColorReader(reader, state).FunctionColor();
        color = spaced ? std::optional<Rgba>(ToRgba(*spaced)) : std::nullopt;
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

}  // namespace

std::optional<Rgba> ReadCssColor(std::u16string_view text) {
    ReadState state;
    return Read(text, state);
}

std::optional<Rgba> ReadCssColor(std::string_view ascii) {
    ReadState state;
    return Read(ascii, state);
}

std::string_view CssColorRefusal(std::u16string_view text) {
    ReadState state;
    return Read(text, state) ? std::string_view() : state.refusal;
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
        const std::string_view refusal = CssColorRefusal(text);
        if (!refusal.empty()) {
            message.append(u"\r\n");
            message.push_back(static_cast<char16_t>(refusal.front() - 'a' + 'A'));
            message.append(refusal.begin() + 1, refusal.end());
            message.push_back(u'.');
        }
    }
    message.append(u"\r\n\r\n");
    message.append(ReadableForms);
    return message;
}

}  // namespace huemint::color
