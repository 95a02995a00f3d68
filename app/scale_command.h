#pragma once
// `huemint --scale` and `huemint --harmony`: a colour's tonal scale or harmonies printed,
// or the scale exported, with no display and no window.

#include "color/color_forms.h"
#include "color/hex_color.h"
#include "color/palette_export.h"
#include "color/tonal_scale.h"

#include <string_view>

namespace huemint::app {

// The eleven steps, one a line: "50 #FDF2F8", the colour in `form`.
void PrintScale(color::Rgb color, const color::ColorForm& form);

// The scale as the list `name`-50 to `name`-950 in `listForm`; `colorForm` as ExportList takes it.
void PrintScaleExport(color::Rgb color, color::ListForm listForm, const color::ColorForm* colorForm,
                      std::string_view name);

// The colour, then its harmonies, one a line in `form`.
void PrintHarmony(color::Rgb color, color::Harmony harmony, const color::ColorForm& form);

}  // namespace huemint::app
