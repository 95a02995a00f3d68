// ReadCssColor: any text, read or not, without a crash or a sanitizer report; the same
// colour, or none, with blanks around it and with its letters in upper case; a colour
// read comes back from its own #RRGGBBAA; and a text not read makes a message that shows
// no more than its first 40 characters.

#include "color/css_color_parser.h"
#include "color/hex_color.h"
#include "fuzz/fuzz_input.h"

#include <algorithm>
#include <string>

using namespace huemint::color;
using huemint::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u16string text = huemint::fuzz::UnitsFromBytes(data, size);
    const std::optional<Rgba> read = ReadCssColor(text);

    Require(ReadCssColor(u" \t" + text + u"\n") == read, "blanks around a text change nothing", text);
    std::u16string upper = text;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c; });
    Require(ReadCssColor(upper) == read, "letters read the same in either case", text);

    if (read) {
        constexpr char kDigits[] = "0123456789ABCDEF";
        const std::string hex = FormatHexColor(read->rgb.red, read->rgb.green, read->rgb.blue) +
                                kDigits[read->alpha >> 4] + kDigits[read->alpha & 15];
        Require(ReadCssColor(huemint::fuzz::Widen(hex)) == read, "a colour read comes back from its #RRGGBBAA", text);
    } else {
        // At most a one-character text's message with 39 more characters of two units
        // each, and "...".
        const std::size_t longest = NotAColorMessage(u"x").size() - 1 + 40 * 2 + 3;
        Require(NotAColorMessage(text).size() <= longest, "the message shows a text cut short", text);
    }
    return 0;
}
