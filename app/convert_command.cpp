/*
 * Converts colours to a chosen form, from one argument or from each line of standard input, and
 * supplies the colour reading and error message that other commands use. Converted text goes to
 * standard output, while errors and the dropped-alpha notice go to standard error, so a script can
 * take the output as it is.
 */
#include "app/convert_command.h"

#include "color/color_lines.h"
#include "color/css_color_parser.h"

#include <cstdio>
#include <optional>

namespace huemint::app {
namespace {

// "\r\n" as the window's messages write it, "\n" on a terminal.
std::string TerminalLines(std::u16string_view text) {
    std::string lines;
    for (const char16_t unit : text) {
        if (unit != u'\r') {
            lines.push_back(static_cast<char>(unit));  // ASCII only: the fixed texts
        }
    }
    return lines;
}

}  // namespace

void PrintNotAColor(std::u16string_view text, const std::string& program) {
    const std::string message =
        program + ": " + color::NotAColorLine(text) + "\n" + TerminalLines(color::ReadableForms) + "\n";
    std::fputs(message.c_str(), stderr);
}

std::optional<color::Rgb> ReadColorArgument(std::u16string_view text, const std::string& program) {
    const std::optional<color::Rgba> rgba = color::ReadCssColor(text);
    if (!rgba) {
        PrintNotAColor(text, program);
        return std::nullopt;
    }
    // The alpha goes without a notice here: "rgb(255 0 0 / 50%)" gives plain red.
    return rgba->rgb;
}

int ConvertText(std::u16string_view text, const color::ColorForm& form, const std::string& program) {
    std::string out;
    bool alphaDropped = false;
    // `out` is the converted text on Written and the error message otherwise, so the result must
    // be checked before it is printed.
    const color::Converted converted = color::ConvertColor(text, form, out, alphaDropped);
    if (converted != color::Converted::Written) {
        std::string message = program + ": " + out + "\n";
        if (converted == color::Converted::NotAColor) {
            message += TerminalLines(color::ReadableForms) + "\n";
        }
        std::fputs(message.c_str(), stderr);
        return kNotAColor;
    }
    // Only a notice: the colour is still printed and the status stays 0.
    if (alphaDropped) {
        std::fprintf(stderr, "%s: %s\n", program.c_str(), color::AlphaDroppedMessage(form).c_str());
    }
    std::puts(out.c_str());
    return 0;
}

int ConvertLines(const color::ColorForm& form, const std::string& program) {
    return AnswerLines(
        [&form]() -> LineAnswerer {
            return [converter = color::LineConverter(form)](std::string_view line, std::string& out) mutable {
                if (!converter.Convert(line, out)) {
                    return LineAnswer::Message;
                }
                // Asked after Convert, since it concerns the line just converted. AnswerLines
                // tells the notice once, for the first such line in input order.
                return converter.AlphaDropped() ? LineAnswer::WrittenWithNotice : LineAnswer::Written;
            };
        },
        color::AlphaDroppedMessage(form), program);
}

}  // namespace huemint::app
