#include "color/code_forms.h"

#include "color/color_template.h"

#include <array>
#include <vector>

namespace huemint::color {
namespace {

// Alpha where the language's colour has it; the components with the fewest digits that
// read back as the same 8-bit step, which every one of these reads as a number.
constexpr std::array<CodeForm, 12> kCodeForms = {{
    {"swiftui", "SwiftUI", "Color(red: {rf}, green: {gf}, blue: {bf}, opacity: {a})"},
    {"uikit", "UIKit", "UIColor(red: {rf}, green: {gf}, blue: {bf}, alpha: {a})"},
    {"compose", "Jetpack Compose", "Color(0x{a255:02X}{HEX})"},
    {"flutter", "Flutter", "Color(0x{a255:02X}{HEX})"},
    {"android", "Android XML", "<color name=\"color\">#{a255:02X}{HEX}</color>"},
    {"csharp", "C#", "Color.FromArgb({a255}, {r}, {g}, {b})"},
    {"java", "Java", "new Color({r}, {g}, {b}, {a255})"},
    {"glsl", "GLSL", "vec4({rf:.3f}, {gf:.3f}, {bf:.3f}, {a:.3f})"},
    {"unity", "Unity", "new Color32({r}, {g}, {b}, {a255})"},
    {"scss", "SCSS", "$color: #{hex};"},
    {"tailwind", "Tailwind", "[#{hex}]"},
    {"css-var", "CSS custom property", "--color: #{hex};"},
}};

ColorForm FormOf(std::string_view name, const ColorTemplate& written) {
    return {name, [written](Rgba color) { return written.Format(color); }, written.UsesAlpha(), false, false};
}

const std::vector<ColorForm>& Forms() {
    static const std::vector<ColorForm> forms = [] {
        std::vector<ColorForm> made;
        for (const CodeForm& form : kCodeForms) {
            // tst_code_forms reads every built-in text; one that did not read would fail there.
            made.push_back(FormOf(form.name, std::get<ColorTemplate>(ColorTemplate::Read(form.text))));
        }
        return made;
    }();
    return forms;
}

}  // namespace

std::variant<ColorForm, std::string> TemplateForm(std::string_view text, std::string_view name) {
    auto read = ColorTemplate::Read(text);
    if (const auto* error = std::get_if<TemplateError>(&read)) {
        return error->message;
    }
    return FormOf(name, std::get<ColorTemplate>(read));
}

std::span<const CodeForm> CodeForms() { return kCodeForms; }

const ColorForm* FindCodeForm(std::string_view name) {
    for (const ColorForm& form : Forms()) {
        if (form.name == name) {
            return &form;
        }
    }
    return nullptr;
}

std::string CodeFormNames() {
    std::string names;
    for (const CodeForm& form : kCodeForms) {
        names += names.empty() ? "" : ", ";
        names += form.name;
    }
    return names;
}

}  // namespace huemint::color
