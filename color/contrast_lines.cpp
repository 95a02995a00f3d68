/*
 * Turns one line of text into a measured contrast pair. Check decodes the line into text_, cuts it
 * at its separators, reads each piece as a CSS colour and passes the results to CheckContrast. A
 * step that fails returns nothing with its message in out, which on success holds the result line.
 */
#include "color/contrast_lines.h"

#include "color/color_lines.h"
#include "color/css_color_parser.h"

namespace huemint::color {
namespace {

// The colour, or nothing with the message naming the text.
std::optional<Rgba> ReadPart(std::u16string_view text, std::string& message) {
    std::optional<Rgba> color = ReadCssColor(text);
    if (!color) {
        message = NotAColorLine(text);
    }
    return color;
}

}  // namespace

Rgb OpaqueUnder(Rgba under) { return Over(under, kWhite); }

std::optional<ContrastCheck> ContrastLineChecker::Check(std::string_view line, std::string& out) {
    if (!DecodeLine(line, text_, out)) {
        return std::nullopt;
    }
    // No colour holds " on " or " over ": names are single words and functions take none.
    const std::u16string_view text = text_;
    const std::size_t on = text.find(u" on ");
    if (on == std::u16string_view::npos) {
        out = ShownLine(text) + std::string(NotAPairMessage);
        return std::nullopt;
    }
    // In "red on white over black", on is 3 and over is 12, so the background is the 12 - 3 - 4 =
    // 5 characters "white".
    const std::size_t over = text.find(u" over ", on);
    const std::u16string_view backgroundText =
        text.substr(on + 4, over == std::u16string_view::npos ? std::u16string_view::npos : over - on - 4);
    const std::optional<Rgba> foreground = ReadPart(text.substr(0, on), out);
    // A failed text colour skips this read, so out still names the first bad colour.
    const std::optional<Rgba> background = foreground ? ReadPart(backgroundText, out) : std::nullopt;
    if (!background) {
        return std::nullopt;
    }
    Rgb under = under_;
    if (over != std::u16string_view::npos) {
        const std::optional<Rgba> given = ReadPart(text.substr(over + 6), out);
        if (!given) {
            return std::nullopt;
        }
        under = OpaqueUnder(*given);
    }
    ContrastCheck check = CheckContrast(*foreground, *background, under);
    out = ContrastResultLine(check, vision_);
    return check;
}

}  // namespace huemint::color
