// ParseHexColor: which entries it accepts, which rejection the others get, and that an
// accepted colour formats back to the entry's digits.

#include "color/hex_color.h"
#include "fuzz/fuzz_input.h"

#include <algorithm>
#include <iterator>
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
    return 0;
}
