#include "color/color_forms.h"

#include "color/css_color.h"
#include "color/design_forms.h"
#include "color/named_colors.h"

#include <algorithm>

namespace huemint::color {
namespace {

std::string Hex(Rgba color) {
    std::string text = FormatHexColor(color.rgb.red, color.rgb.green, color.rgb.blue);
    if (!color.Opaque()) {
        constexpr std::string_view kDigits = "0123456789ABCDEF";
        text.push_back(kDigits[color.alpha >> 4]);
        text.push_back(kDigits[color.alpha & 0xF]);
    }
    return text;
}
std::string Rgb255(Rgba color) { return FormatRgbColor(color.rgb.red, color.rgb.green, color.rgb.blue); }
std::string Hsv(Rgba color) { return FormatHsv(color.rgb); }
std::string Cmyk(Rgba color) { return FormatCmyk(color.rgb); }
std::string Name(Rgba color) { return std::string(NameOfColor(color.rgb)); }

// The texts of the forms that `listed` takes, where they have one.
template <typename Listed>
std::vector<std::string> Texts(Rgb rgb, Listed listed) {
    std::vector<std::string> texts;
    for (const ColorForm& form : ColorForms()) {
        if (listed(form)) {
            std::string text = form.format(Rgba{rgb});
            if (!text.empty()) {
                texts.push_back(std::move(text));
            }
        }
    }
    return texts;
}

}  // namespace

const std::array<ColorForm, 18>& ColorForms() {
    // name, format, alpha, css, swatch
    static const std::array<ColorForm, 18> forms{{
        {"hex", Hex, true, true, true},
        {"rgb", Rgb255, false, true, false},
        {"css-hex", FormatLowerHexColor, true, true, true},
        {"css-rgb", FormatCssRgb, true, true, true},
        {"css-rgb-legacy", FormatCssRgbWithCommas, true, true, true},
        {"hsl", FormatHsl, true, true, true},
        {"oklch", FormatOklch, true, true, true},
        {"hwb", FormatHwb, true, true, true},
        {"lab", FormatLab, true, true, true},
        {"lch", FormatLch, true, true, true},
        {"oklab", FormatOklab, true, true, true},
        {"display-p3", FormatDisplayP3, true, true, true},
        {"srgb", FormatSrgb, true, true, true},
        {"srgb-linear", FormatSrgbLinear, true, true, true},
        {"xyz", FormatXyz, true, true, true},
        {"hsv", Hsv, false, false, false},
        {"cmyk", Cmyk, false, false, false},
        {"name", Name, false, true, false},
    }};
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

std::vector<std::string> CopyAsTexts(Rgb rgb) {
    return Texts(rgb, [](const ColorForm& form) { return form.swatch; });
}

std::vector<std::string> EveryFormText(Rgb rgb) {
    return Texts(rgb, [](const ColorForm&) { return true; });
}

}  // namespace huemint::color
