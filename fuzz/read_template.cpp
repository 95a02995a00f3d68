// ColorTemplate::Read: any bytes, read or not, without a crash, a sanitizer report or an
// exception; a template read writes any colour without throwing, and no more than its
// widths allow; one not read names a column inside the text; and the text with every brace
// doubled reads, and writes the text itself.

#include "color/color_template.h"
#include "fuzz/fuzz_input.h"

#include <string>
#include <string_view>

using namespace huemint::color;
using huemint::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::u16string shown(text.begin(), text.end());
    const auto read = ColorTemplate::Read(text);

    if (const auto* written = std::get_if<ColorTemplate>(&read)) {
        // Each placeholder writes at most 257 characters (a precision of 255 and "0.").
        for (const Rgba color : {Rgba{{255, 51, 171}, 128}, Rgba{{0, 0, 0}, 0}, Rgba{{255, 255, 255}, 255}}) {
            Require(written->Format(color).size() <= 257 * text.size() + 1, "a template writes no more than its widths",
                    shown);
        }
    } else {
        const TemplateError& error = std::get<TemplateError>(read);
        Require(error.column >= 1 && error.column <= text.size() + 1, "an error names a column inside the text", shown);
        Require(error.message.find("column") != std::string::npos, "an error's message says where", shown);
    }

    std::string escaped;
    for (const char c : text) {
        escaped += c;
        if (c == '{' || c == '}') {
            escaped += c;
        }
    }
    if (escaped.size() <= kTemplateLimit) {
        const auto plain = ColorTemplate::Read(escaped);
        Require(std::holds_alternative<ColorTemplate>(plain) &&
                    std::get<ColorTemplate>(plain).Format(Rgba{}) == text,
                "doubled braces write the text itself", shown);
    }
    return 0;
}
