// ReadCssColor over CSS Color 5's syntax (color-mix(), relative colours, calc()): any
// text without a crash or a sanitizer report; a text read has no refusal; a colour X
// read is X again as color-mix(in oklab, X, X) and as rgb(from X r g b / alpha), one step
// of 0..255 allowed for the arithmetic; and a calc() of its red is its red.

#include "color/css_color_parser.h"
#include "fuzz/fuzz_input.h"

#include <cstdlib>
#include <string>

using namespace huemint::color;
using huemint::fuzz::Require;

namespace {

bool Near(const std::optional<Rgba>& a, const Rgba& b) {
    const auto near = [](int x, int y) { return std::abs(x - y) <= 1; };
    return a && near(a->rgb.red, b.rgb.red) && near(a->rgb.green, b.rgb.green) && near(a->rgb.blue, b.rgb.blue) &&
           near(a->alpha, b.alpha);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u16string text = huemint::fuzz::UnitsFromBytes(data, size);
    const std::optional<Rgba> read = ReadCssColor(text);
    Require(!read || CssColorRefusal(text).empty(), "a colour read is not refused", text);

    // A ";" or an open comment ends a colour only at the end of the text.
    if (!read || text.find(u';') != std::u16string::npos || text.find(u"/*") != std::u16string::npos) {
        return 0;
    }
    // In OKLab, where the gamut mapping works too, so that colours far outside sRGB come
    // back as well; a missing component stays missing in its counterpart, and becomes 0;
    // premultiplied, a transparent colour has no components left.
    std::u16string lower = text;
    for (char16_t& c : lower) {
        c = c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
    }
    if (lower.find(u"none") == std::u16string::npos && read->alpha > 0) {
        Require(Near(ReadCssColor(u"color-mix(in oklab, " + text + u", " + text + u")"), *read),
                "a colour mixed with itself is itself", text);
    }
    // rgb()'s channels are sRGB's: the same colour where it is one of sRGB as written (hex,
    // a name, rgb() clamps), not one mapped into it, whose mapping need not be the same
    // from another space.
    const std::size_t first = lower.find_first_not_of(u" \t\n\r\f");
    if (lower.compare(first, 1, u"#") == 0 || lower.compare(first, 3, u"rgb") == 0 ||
        lower.find(u'(') == std::u16string::npos) {
        Require(Near(ReadCssColor(u"rgb(from " + text + u" r g b / alpha)"), *read),
                "a colour's own channels make it again", text);
    }
    const std::u16string red = u"rgb(calc(" + huemint::fuzz::Widen(std::to_string(read->rgb.red)) + u" * 1) 0 0)";
    Require(ReadCssColor(red) == Rgba{{read->rgb.red, 0, 0}}, "calc() of a number is the number", text);
    return 0;
}
