#pragma once
// The built-in forms for code: a colour as Swift, Kotlin, Dart, Android's resources, C#,
// Java, GLSL, Unity, SCSS, Tailwind and CSS write it, each a template (color_template.h)
// that a user can copy and change. Usable by name wherever a form's name is.

#include "color/color_forms.h"

#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace huemint::color {

struct CodeForm {
    std::string_view name;
    std::string_view label;  // what a list shows: "SwiftUI"
    std::string_view text;   // the template
};

// swiftui, uikit, compose, flutter, android, csharp, java, glsl, unity, scss, tailwind, css-var.
std::span<const CodeForm> CodeForms();

// The form of that name as a ColorForm; nothing for another name.
const ColorForm* FindCodeForm(std::string_view name);

// The form a template writes, under `name` (which must outlive it); or what is wrong with
// the template.
std::variant<ColorForm, std::string> TemplateForm(std::string_view text, std::string_view name);

// "swiftui, uikit, ...", for the usage error.
std::string CodeFormNames();

}  // namespace huemint::color
