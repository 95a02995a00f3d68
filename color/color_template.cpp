/*
 * Turns a user's text into a list of pieces once, then writes any number of colours through that
 * list. Read does the parsing and the checking: it resolves names to indexes in kPlaceholders and
 * tries out each spec, so faults are reported there with their column. AppendTo then walks the
 * pieces in order, copying literal text and, for a placeholder, calling the table's function on
 * the colour and handing the value to Append. The table is constant, so templates share no
 * changing state.
 */
#include "color/color_template.h"

#include "color/component_numbers.h"
#include "color/css_color.h"
#include "color/design_forms.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <utility>

namespace huemint::color {
namespace {

// What a placeholder holds for a colour: a whole number, an 8-bit step as a fraction of 1
// (written by default as the shortest decimal that reads back as the step), a number with
// the decimals of its CSS form, or a text.
struct Value {
    // Step fills both numbers: whole keeps the 8-bit step for the default text, number its
    // fraction for a spec. For 128 that is 128 and about 0.50196.
    enum class Kind { Whole, Step, Number, Text } kind = Kind::Whole;
    long long whole = 0;
    FormNumber number;
    std::string text;
};

Value Whole(int value) { return {Value::Kind::Whole, value, {}, {}}; }
Value Step(std::uint8_t step) { return {Value::Kind::Step, step, {step / 255.0, 0}, {}}; }
Value Number(FormNumber number) { return {Value::Kind::Number, 0, number, {}}; }

Value Hex(Rgba color, bool upper, bool alpha) {
    // Alpha is forced to 255 where it isn't wanted. Where it is and the colour is opaque, ff is
    // added below, so ff33ab becomes ff33abff.
    std::string text = FormatLowerHexColor(alpha ? color : Rgba{color.rgb, 255}).substr(1);
    if (alpha && color.Opaque()) {
        text += "ff";
    }
    if (upper) {
        for (char& c : text) {
            c = c >= 'a' && c <= 'f' ? static_cast<char>(c - 'a' + 'A') : c;
        }
    }
    return {Value::Kind::Text, 0, {}, std::move(text)};
}

template <FunctionForm form, std::size_t index>
Value Of(Rgba color) {
    return Number(NumbersOf(form, color.rgb)[index]);
}

template <std::size_t index>
Value HsvOf(Rgba color) {
    return Number(HsvNumbers(color.rgb)[index]);
}

struct Placeholder {
    std::string_view name;
    Value (*value)(Rgba color);
    bool alpha = false;
};

using F = FunctionForm;
// The count in the type must equal the number of rows: with a row too few, the last entry would
// have an empty name, which an empty placeholder would match, and a null function. A row that
// reads alpha also sets the last field, from which UsesAlpha is gathered.
constexpr std::array<Placeholder, 36> kPlaceholders = {{
    {"r", [](Rgba c) { return Whole(c.rgb.red); }},
    {"g", [](Rgba c) { return Whole(c.rgb.green); }},
    {"b", [](Rgba c) { return Whole(c.rgb.blue); }},
    {"rf", [](Rgba c) { return Step(c.rgb.red); }},
    {"gf", [](Rgba c) { return Step(c.rgb.green); }},
    {"bf", [](Rgba c) { return Step(c.rgb.blue); }},
    {"a", [](Rgba c) { return Step(c.alpha); }, true},
    {"a255", [](Rgba c) { return Whole(c.alpha); }, true},
    {"hex", [](Rgba c) { return Hex(c, false, false); }},
    {"HEX", [](Rgba c) { return Hex(c, true, false); }},
    {"hex8", [](Rgba c) { return Hex(c, false, true); }, true},
    {"HEX8", [](Rgba c) { return Hex(c, true, true); }, true},
    {"hsl_h", Of<F::Hsl, 0>},
    {"hsl_s", Of<F::Hsl, 1>},
    {"hsl_l", Of<F::Hsl, 2>},
    {"hwb_h", Of<F::Hwb, 0>},
    {"hwb_w", Of<F::Hwb, 1>},
    {"hwb_b", Of<F::Hwb, 2>},
    {"hsv_h", HsvOf<0>},
    {"hsv_s", HsvOf<1>},
    {"hsv_v", HsvOf<2>},
    {"lab_l", Of<F::Lab, 0>},
    {"lab_a", Of<F::Lab, 1>},
    {"lab_b", Of<F::Lab, 2>},
    {"lch_l", Of<F::Lch, 0>},
    {"lch_c", Of<F::Lch, 1>},
    {"lch_h", Of<F::Lch, 2>},
    {"oklab_l", Of<F::Oklab, 0>},
    {"oklab_a", Of<F::Oklab, 1>},
    {"oklab_b", Of<F::Oklab, 2>},
    {"oklch_l", Of<F::Oklch, 0>},
    {"oklch_c", Of<F::Oklch, 1>},
    {"oklch_h", Of<F::Oklch, 2>},
    {"p3_r", Of<F::DisplayP3, 0>},
    {"p3_g", Of<F::DisplayP3, 1>},
    {"p3_b", Of<F::DisplayP3, 2>},
}};

// Case counts: hex and HEX are separate rows. The index found is what a Piece stores, and -1 there
// marks literal text.
int FindPlaceholder(std::string_view name) {
    for (std::size_t i = 0; i < kPlaceholders.size(); ++i) {
        if (kPlaceholders[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// `value` appended to `out`, by `pattern` ("{:.3f}") or, where it is empty, by default.
// fmt throws format_error for a spec the value's type cannot take.
void Append(std::string& out, const Value& value, const std::string& pattern) {
    auto to = std::back_inserter(out);
    if (pattern.empty()) {
        switch (value.kind) {
        case Value::Kind::Whole: {
            // A long long takes at most 20 characters with its sign, so to_chars cannot run out of
            // room; it returns the end and writes no terminator.
            char digits[24];  // fmt's formatting costs ten times this, for millions of lines
            out.append(digits, std::to_chars(std::begin(digits), std::end(digits), value.whole).ptr);
            return;
        }
        case Value::Kind::Step:
            out += AlphaText(static_cast<std::uint8_t>(value.whole));
            return;
        case Value::Kind::Number:
            AppendShortDecimal(out, value.number.value, value.number.decimals);
            return;
        case Value::Kind::Text:
            out += value.text;
            return;
        }
    }
    switch (value.kind) {
    case Value::Kind::Whole:
        fmt::format_to(to, fmt::runtime(pattern), value.whole);
        return;
    case Value::Kind::Step:
    case Value::Kind::Number:
        // A Step is formatted as its fraction here: {a:.2f} for 128 gives 0.50, while {a:02x} is
        // refused, as a double takes no integer spec.
        fmt::format_to(to, fmt::runtime(pattern), value.number.value);
        return;
    case Value::Kind::Text:
        fmt::format_to(to, fmt::runtime(pattern), value.text);
        return;
    }
}

// Characters, not bytes: UTF-8's continuation bytes start no character.
std::size_t ColumnOf(std::string_view text, std::size_t offset) {
    std::size_t column = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        // For a two-byte character followed by a brace at offset 2, one byte counts and the brace
        // is in column 2.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            ++column;
        }
    }
    return column;
}

// `what`, where, and why, if there is more to say.
// Widths and precisions beyond kWidest would let a 1 KiB template write gigabytes.
constexpr int kWidest = 255;

bool WithinWidths(std::string_view spec) {
    int number = 0;
    for (const char c : spec) {
        // A run of digits builds up a number and any other character starts it afresh: 10.300f
        // passes 10, then stops at 300. Stopping at the first excess also keeps the product far
        // from overflow.
        number = c >= '0' && c <= '9' ? std::min(number * 10 + (c - '0'), kWidest + 1) : 0;
        if (number > kWidest) {
            return false;
        }
    }
    return true;
}

TemplateError ErrorAt(std::string_view text, std::size_t offset, std::string_view what, std::string_view why = {}) {
    const std::size_t column = ColumnOf(text, offset);
    return {fmt::format("{} at column {}{}{}{}", what, column, why.empty() ? "" : " (", why, why.empty() ? "" : ")"),
            column};
}

}  // namespace

std::variant<ColorTemplate, TemplateError> ColorTemplate::Read(std::string_view text) {
    if (text.size() > kTemplateLimit) {
        return TemplateError{fmt::format("the template is {} bytes long, more than the {} (1 KiB) a template may have",
                                         text.size(), kTemplateLimit),
                             ColumnOf(text, kTemplateLimit)};
    }
    ColorTemplate result;
    std::string literal;
    const auto endLiteral = [&] {
        if (!literal.empty()) {
            result.pieces_.push_back({std::move(literal), -1});
            // A moved-from string holds an unspecified value, so it is cleared before the next
            // literal is gathered.
            literal.clear();
        }
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Placeholders are skipped whole further down, so a closing brace met here belongs to
        // literal text and has to be doubled. {{r}} thus comes out as {r}.
        if (c == '}') {
            if (i + 1 < text.size() && text[i + 1] == '}') {
                literal.push_back('}');
                ++i;
                continue;
            }
            return ErrorAt(text, i, "a lone \"}\" (write \"}}\" for a brace)");
        }
        if (c != '{') {
            literal.push_back(c);
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '{') {
            literal.push_back('{');
            ++i;
            continue;
        }
        const std::size_t close = text.find('}', i);
        const std::size_t nested = text.find('{', i + 1);
        // With no further opening brace, nested is npos, the largest value, and does not trigger
        // this. Refusing nested braces also keeps out fmt's widths taken from arguments, which
        // WithinWidths would not see.
        if (close == std::string_view::npos || nested < close) {
            return ErrorAt(text, i, "an unclosed brace \"{\"");
        }
        const std::string_view inside = text.substr(i + 1, close - i - 1);
        const std::string_view whole = text.substr(i, close - i + 1);
        const std::size_t colon = inside.find(':');
        const std::string_view name = inside.substr(0, colon);
        const int index = FindPlaceholder(name);
        if (index < 0) {
            return ErrorAt(text, i,
                           name.empty() ? fmt::format("an empty placeholder {}", whole)
                                        : fmt::format("an unknown placeholder {}", whole));
        }
        Piece piece{{}, index};
        // A colon with nothing after it still makes a pattern, {:}, so {a:} goes through fmt and
        // writes 0.5019607843137255 for 128, where {a} writes the short form.
        if (colon != std::string_view::npos) {
            const std::string_view spec = inside.substr(colon + 1);
            if (!WithinWidths(spec)) {
                return ErrorAt(text, i, fmt::format("a bad spec \"{}\" in {}", spec, whole),
                               fmt::format("widths and precisions go up to {}", kWidest));
            }
            piece.text = fmt::format("{{:{}}}", inside.substr(colon + 1));
            // Tried on a sample colour so that a bad spec fails here with its column rather than
            // in AppendTo. One colour will do, as a placeholder's kind of value does not depend on
            // the colour.
            try {
                std::string sample;
                Append(sample, kPlaceholders[static_cast<std::size_t>(index)].value(Rgba{}), piece.text);
            } catch (const fmt::format_error& error) {
                return ErrorAt(text, i, fmt::format("a bad spec \"{}\" in {}", inside.substr(colon + 1), whole),
                               error.what());
            }
        }
        endLiteral();
        result.usesAlpha_ = result.usesAlpha_ || kPlaceholders[static_cast<std::size_t>(index)].alpha;
        result.pieces_.push_back(std::move(piece));
        i = close;
    }
    endLiteral();
    return result;
}

void ColorTemplate::AppendTo(std::string& out, Rgba color) const {
    for (const Piece& piece : pieces_) {
        if (piece.value < 0) {
            out += piece.text;
        } else {
            Append(out, kPlaceholders[static_cast<std::size_t>(piece.value)].value(color), piece.text);
        }
    }
}

std::string ColorTemplate::Format(Rgba color) const {
    std::string out;
    AppendTo(out, color);
    return out;
}

// The views point into the string literals of kPlaceholders, so they stay valid as long as the
// program runs.
std::vector<std::string_view> TemplatePlaceholderNames() {
    std::vector<std::string_view> names;
    for (const Placeholder& placeholder : kPlaceholders) {
        names.push_back(placeholder.name);
    }
    return names;
}

}  // namespace huemint::color
