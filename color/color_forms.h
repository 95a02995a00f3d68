#pragma once
// The forms a colour is written in, by short name, on the command line, in the swatch's and
// the History's Copy As and in export: To HEX's and To RGB's texts, the CSS forms of
// css_color and the design tools' of design_forms, each exactly as the window writes it.

#include "color/hex_color.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace huemint::color {

struct ColorForm {
    std::string_view name;
    // An empty text where the form has none for the colour: only `name` has none for most.
    std::function<std::string(Rgba color)> format;
    bool alpha;   // carries alpha; the others write the opaque colour
    bool css;     // style sheets read it, and so Huemint reads it back as the colour it was
    bool swatch;  // listed in the swatch's Copy As
};

// hex (To HEX, the default), rgb (To RGB), css-hex, css-rgb, css-rgb-legacy, hsl, oklch,
// hwb, lab, lch, oklab, display-p3, srgb, srgb-linear, xyz, hsv, cmyk, name.
const std::array<ColorForm, 18>& ColorForms();

// The form of that name (as listed, lower case); nothing for another name.
const ColorForm* FindColorForm(std::string_view name);

// "hex, rgb, css-hex, ...", for the usage error.
std::string ColorFormNames();

// The swatch's Copy As: To HEX's text first, then the CSS forms, in the table's order.
std::vector<std::string> CopyAsTexts(Rgb rgb);

// The History's Copy As: every form's text for the colour where it has one, in order.
std::vector<std::string> EveryFormText(Rgb rgb);

}  // namespace huemint::color
