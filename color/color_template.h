#pragma once
// A user's own form for a colour: a text with placeholders, `{name}` or `{name:spec}`, and
// `{{` and `}}` for braces, as C++'s std::format and Python write them.
//
// The placeholders and their units:
//   r g b              0..255, whole            rf gf bf     0..1
//   a                  alpha 0..1               a255         alpha 0..255, whole
//   hex HEX            ff33ab, FF33AB           hex8 HEX8    with alpha: ff33ab80
//   hsl_h hwb_h hsv_h  hue in degrees, 0 up to 360 (0 for a grey)
//   hsl_s hsl_l hwb_w hwb_b hsv_s hsv_v         percent, 0..100
//   lab_l lch_l        0..100 (CIE Lab, D50)    lab_a lab_b  about -125..125
//   lch_c              0 to about 150           lch_h        degrees
//   oklab_l oklch_l    percent, 0..100          oklab_a oklab_b  about -0.4..0.4
//   oklch_c            0 to about 0.4           oklch_h      degrees
//   p3_r p3_g p3_b     display-p3, 0..1
// Without a spec a number is written with the fewest digits that read back the same: the
// components and alpha as the 8-bit step they are, the others with the decimals of their
// CSS form (hsl_h 324.7, oklch_c 0.2539). A spec is the standard one for numbers (.3f,
// 02x, 02X, d, width, fill, alignment), applied by fmt: whole numbers take integer specs,
// the others floating-point ones, the hex texts those for strings.

#include "color/hex_color.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace huemint::color {

// The longest template read, in bytes.
inline constexpr std::size_t kTemplateLimit = 1024;

// What is wrong with a template, and where: `column` counts characters from 1.
struct TemplateError {
    std::string message;  // names the placeholder and its column
    std::size_t column = 0;
};

class ColorTemplate {
public:
    // The template of `text` (UTF-8), or what is wrong with it: an unknown placeholder, a
    // spec its value cannot take, a brace not closed or not doubled, a text over the limit.
    static std::variant<ColorTemplate, TemplateError> Read(std::string_view text);

    // The colour written in the template; appended, for callers that write many.
    std::string Format(Rgba color) const;
    void AppendTo(std::string& out, Rgba color) const;

    // Whether any placeholder reads alpha (a, a255, hex8, HEX8).
    bool UsesAlpha() const { return usesAlpha_; }

    struct Piece {
        std::string text;  // literal text, or the placeholder's fmt pattern ("{:.3f}", or empty)
        int value = -1;    // the placeholder, or -1 for literal text
    };

private:
    std::vector<Piece> pieces_;
    bool usesAlpha_ = false;
};

// The placeholders' names, in the order of the table above, for help and the Formats window.
std::vector<std::string_view> TemplatePlaceholderNames();

}  // namespace huemint::color
