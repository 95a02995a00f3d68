#pragma once
// `huemint --palette NAME --add COLOR` and `huemint --palette NAME --as FORM`: a saved
// palette added to, under the same lock as the Palettes window, or exported, with no
// display and no window. NAME is a palette's name, or its file's name without ".gpl".

#include "color/color_forms.h"
#include "color/palette_export.h"

#include <QString>

#include <string>
#include <string_view>

namespace huemint::app {

inline constexpr int kPaletteNotSaved = 1;

// Adds the CSS colour `text` (opaque, as palettes keep colours) to the palette, made anew
// where none has that name; the status: 2 where `text` is no colour, kPaletteNotSaved
// where the palette's file cannot be written (standard error says why).
int AddToPalette(const QString& name, std::u16string_view text, const std::string& program);

// Prints the palette in `listForm`, its colours in `colorForm` where the export takes one
// (nothing: the export's own); 2 where no palette has that name.
int ExportPalette(const QString& name, color::ListForm listForm, const color::ColorForm* colorForm,
                  const std::string& program);

}  // namespace huemint::app
