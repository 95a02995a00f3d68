#include "color/color_lines.h"

#include "color/css_color.h"
#include "color/css_color_parser.h"

#include <optional>

namespace huemint::color {
namespace {

void AppendUtf8(char32_t code, std::string& out) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

std::string_view WithoutCarriageReturn(std::string_view line) {
    return !line.empty() && line.back() == '\r' ? line.substr(0, line.size() - 1) : line;
}

}  // namespace

bool DecodeUtf8(std::string_view bytes, std::u16string& out) {
    out.clear();
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            // A run of ASCII, what nearly every line is, in one step.
            std::size_t end = i + 1;
            while (end < bytes.size() && static_cast<unsigned char>(bytes[end]) < 0x80) {
                ++end;
            }
            const std::size_t at = out.size();
            out.resize(at + end - i);
            for (std::size_t k = i; k < end; ++k) {
                out[at + k - i] = static_cast<unsigned char>(bytes[k]);
            }
            i = end;
            continue;
        }
        // The count of continuation bytes and the least code that needs them.
        std::size_t more = 0;
        char32_t code = 0;
        char32_t least = 0;
        if (lead >= 0xC2 && lead < 0xE0) {
            more = 1, code = lead & 0x1Fu, least = 0x80;
        } else if (lead >= 0xE0 && lead < 0xF0) {
            more = 2, code = lead & 0x0Fu, least = 0x800;
        } else if (lead >= 0xF0 && lead < 0xF5) {
            more = 3, code = lead & 0x07u, least = 0x10000;
        } else {
            return false;
        }
        if (bytes.size() - i <= more) {
            return false;
        }
        for (std::size_t k = 1; k <= more; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            code = (code << 6) | (next & 0x3Fu);
        }
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000)) {
            return false;
        }
        if (code < 0x10000) {
            out.push_back(static_cast<char16_t>(code));
        } else {
            out.push_back(static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF)));
        }
        i += more + 1;
    }
    return true;
}

std::string ShownLine(std::u16string_view text) {
    // Shown text is whole characters: pairs stay together, halves became marks.
    const std::u16string shown = ShownText(text);
    std::string line;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        char32_t code = shown[i];
        if (code >= 0xD800 && code < 0xDC00 && i + 1 < shown.size()) {
            code = 0x10000 + ((code - 0xD800) << 10) + (shown[++i] - 0xDC00u);
        }
        AppendUtf8(code, line);
    }
    return line;
}

std::string NotAColorLine(std::u16string_view text) {
    const std::string_view refusal = CssColorRefusal(text);
    return ShownLine(text) + " is not a color Huemint can read" + (refusal.empty() ? "" : ": ") + std::string(refusal);
}

namespace {

// The colour read, in `form`; the message naming `text` where there is none.
Converted Written(const std::optional<Rgba>& color, std::u16string_view text, const ColorForm& form,
                  std::string& out, bool& alphaDropped) {
    alphaDropped = false;
    if (!color) {
        out = NotAColorLine(text);
        return Converted::NotAColor;
    }
    alphaDropped = !form.alpha && !color->Opaque();
    out = form.format(form.alpha ? *color : Rgba{color->rgb});
    if (out.empty()) {
        out = FormatLowerHexColor(Rgba{color->rgb}) + " has no " + std::string(form.name) + " in CSS";
        return Converted::NoText;
    }
    return Converted::Written;
}

}  // namespace

Converted ConvertColor(std::u16string_view text, const ColorForm& form, std::string& out, bool& alphaDropped) {
    return Written(ReadCssColor(text), text, form, out, alphaDropped);
}

std::string AlphaDroppedMessage(const ColorForm& form) {
    return "the form " + std::string(form.name) + " carries no alpha: translucent colors are written opaque";
}

bool DecodeLine(std::string_view line, std::u16string& text, std::string& message) {
    line = WithoutCarriageReturn(line);
    if (line.size() > kMaxLineBytes) {
        message = LineTooLongMessage;
        return false;
    }
    if (!DecodeUtf8(line, text)) {
        message = InvalidUtf8Message;
        return false;
    }
    return true;
}

bool LineConverter::Convert(std::string_view line, std::string& out) {
    // A line of ASCII, nearly every one, is read as it is; any other is decoded first,
    // and so is one that is no colour, for its message.
    const std::string_view text = WithoutCarriageReturn(line);
    if (text.size() <= kMaxLineBytes) {
        const std::optional<Rgba> color = ReadCssColor(text);
        if (color) {
            return Written(color, {}, form_, out, alphaDropped_) == Converted::Written;
        }
    }
    if (!DecodeLine(line, text_, out)) {
        return false;
    }
    return ConvertColor(text_, form_, out, alphaDropped_) == Converted::Written;
}

}  // namespace huemint::color
