#include "color/color_forms.h"

#include "color/css_color.h"

#include <algorithm>

namespace huemint::color {
namespace {

std::string Hex(Rgb rgb) { return FormatHexColor(rgb.red, rgb.green, rgb.blue); }
std::string Rgb255(Rgb rgb) { return FormatRgbColor(rgb.red, rgb.green, rgb.blue); }

}  // namespace

const std::array<ColorForm, 7>& ColorForms() {
    static const std::array<ColorForm, 7> forms{{{"hex", Hex},
                                                 {"rgb", Rgb255},
                                                 {"css-hex", FormatLowerHexColor},
                                                 {"css-rgb", FormatCssRgb},
                                                 {"css-rgb-legacy", FormatCssRgbWithCommas},
                                                 {"hsl", FormatHsl},
                                                 {"oklch", FormatOklch}}};
    return forms;
}

const ColorForm* FindColorForm(std::string_view name) {
    const auto& forms = ColorForms();
    const auto found = std::find_if(forms.begin(), forms.end(), [name](const ColorForm& form) { return form.name == name; });
    return found == forms.end() ? nullptr : &*found;
}

std::string ColorFormNames() {
    std::string names;
    for (const ColorForm& form : ColorForms()) {
        names += names.empty() ? "" : ", ";
        names += form.name;
    }
    return names;
}

}  // namespace huemint::color
