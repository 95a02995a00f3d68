// ParseHexColor: which entries it accepts, which rejection the others get, and that an
// accepted colour formats back to the entry's digits; then the Copy As texts of that
// colour: the same digits in lower case, the components in rgb(), and every text read
// back by Paste Color's reader as the same colour.

#include "color/color_forms.h"
#include "color/css_color_parser.h"
#include "color/hex_color.h"
#include "fuzz/fuzz_input.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <variant>

using namespace huemint::color;
using huemint::fuzz::Require;

namespace {

bool IsHexDigit(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

char ToUpperAscii(char16_t c) {
    return static_cast<char>(c >= u'a' && c <= u'z' ? c - u'a' + u'A' : c);
}

char ToLowerAscii(char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); }

void CheckCopyAsTexts(Rgb rgb, const std::string& upperHex, std::u16string_view entry) {
    const auto texts = CopyAsTexts(rgb);
    Require(texts[0] == upperHex, "Copy As lists To HEX's own text first", entry);
    std::string lower;
    std::transform(upperHex.begin(), upperHex.end(), std::back_inserter(lower), ToLowerAscii);
    Require(texts[1] == lower, "Copy As lists the same digits in lower case", entry);
    const std::string components = std::to_string(rgb.red) + " " + std::to_string(rgb.green) + " " +
                                   std::to_string(rgb.blue);
    Require(texts[2] == "rgb(" + components + ")", "rgb() lists the components with blanks", entry);
    for (const std::string& text : texts) {
        const std::u16string pasted(text.begin(), text.end());
        Require(ReadCssColor(pasted) == Rgba{rgb}, "every Copy As text reads back as its colour", entry);
    }
}

bool IsRejection(const std::variant<Rgb, HexRejection>& parsed, HexRejection rejection) {
    const auto* got = std::get_if<HexRejection>(&parsed);
    return got != nullptr && *got == rejection;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u16string entry = huemint::fuzz::UnitsFromBytes(data, size);
    const auto parsed = ParseHexColor(entry);

    const bool sixWithoutHash = entry.size() == 6 && entry.find(u'#') == std::u16string::npos;
    const bool sevenWithHash = entry.size() == 7 && entry.front() == u'#';
    if (!sixWithoutHash && !sevenWithHash) {
        Require(IsRejection(parsed, HexRejection::WrongForm),
                "ParseHexColor answers a wrong length or misplaced # with WrongForm", entry);
        return 0;
    }
    const std::u16string_view body = std::u16string_view(entry).substr(entry.size() - 6);
    if (!std::all_of(body.begin(), body.end(), IsHexDigit)) {
        Require(IsRejection(parsed, HexRejection::InvalidCharacter),
                "ParseHexColor answers a non-digit in the body with InvalidCharacter", entry);
        return 0;
    }
    Require(std::holds_alternative<Rgb>(parsed), "ParseHexColor accepts six digits, # optional", entry);
    const Rgb rgb = std::get<Rgb>(parsed);
    std::string expected = "#";
    std::transform(body.begin(), body.end(), std::back_inserter(expected), ToUpperAscii);
    Require(FormatHexColor(rgb.red, rgb.green, rgb.blue) == expected,
            "a parsed colour formats back to the same digits in upper case", entry);
    CheckCopyAsTexts(rgb, expected, entry);
    return 0;
}
