#pragma once
// A list of named colours (a palette, a tonal scale, the history) written in the forms
// web projects build with. docs/palettes.md shows each.

#include "color/color_forms.h"
#include "color/hex_color.h"
#include "color/tonal_scale.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace huemint::color {

struct NamedColor {
    std::string name;  // as the user gave it, UTF-8; may be empty
    Rgba color;
    friend bool operator==(const NamedColor&, const NamedColor&) = default;
};

struct NamedColors {
    std::string name;  // the palette's, UTF-8
    std::vector<NamedColor> colors;
};

enum class ListForm {
    Css,        // ":root {\n  --brand-500: #ec4899;\n}\n", in the form asked
    Scss,       // "$brand-500: #ec4899;\n", in the form asked
    Tailwind,   // "@theme {\n  --color-brand-500: oklch(65.59% 0.21177 354.31);\n}\n"
    Dtcg,       // design tokens, JSON: a group named as the list, a token per colour
    Gimp,       // a GIMP palette, each colour with its name
    PlainText,  // "#EC4899\n" a line
};

struct ListFormName {
    ListForm form;
    std::string_view name;
};
// css, scss, tailwind, dtcg, gpl, text.
const std::array<ListFormName, 6>& ListForms();
const ListForm* FindListForm(std::string_view name);
std::string ListFormNames();

// The forms whose colours may be written in a form of the form table.
bool TakesColorForm(ListForm form);

// The colours' names as CSS, SCSS and Tailwind write them: letters, digits, "-", "_" and
// what is not ASCII kept, every other run of characters one "-", none at either end; one
// that is empty becomes "color-" and its place (from 1), one that begins with a digit gets
// "color-" before it; of two that SCSS would take for one ("-" and "_" are the same
// there), the later gets "-2", "-3", ... after it.
std::vector<std::string> IdentifierNames(const NamedColors& list);

// `colorForm` is used where TakesColorForm(form); nothing there means css-hex for CSS and
// SCSS, oklch for Tailwind. A translucent colour in a form without alpha is written
// "#rrggbbaa", so nothing is lost.
std::string ExportList(const NamedColors& list, ListForm form, const ColorForm* colorForm = nullptr);

// A tonal scale as a list named `name`, its colours `name`-50 to `name`-950.
NamedColors ScaleColors(std::string_view name, const std::array<ScaleStep, kScaleSteps>& steps);

// A JSON string, quoted, with what JSON must escape escaped.
std::string JsonString(std::string_view utf8);

}  // namespace huemint::color
