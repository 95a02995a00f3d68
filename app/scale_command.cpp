/*
 * Derives a tonal scale or harmonies from one colour through the color functions and writes the
 * text straight to standard output, keeping no state between calls.
 */
#include "app/scale_command.h"

#include <cstdio>
#include <string>

namespace huemint::app {

void PrintScale(color::Rgb color, const color::ColorForm& form) {
    for (const color::ScaleStep& step : color::TonalScale(color)) {
        std::printf("%d %s\n", step.name, form.format(color::Rgba{step.color}).c_str());
    }
}

void PrintScaleExport(color::Rgb color, color::ListForm listForm, const color::ColorForm* colorForm,
                      std::string_view name) {
    const std::string text =
        color::ExportList(color::ScaleColors(name, color::TonalScale(color)), listForm, colorForm);
    // Written by its length, exactly as ExportList built it; unlike puts in PrintHarmony, fwrite
    // adds no line end.
    std::fwrite(text.data(), 1, text.size(), stdout);
}

void PrintHarmony(color::Rgb color, color::Harmony harmony, const color::ColorForm& form) {
    for (const color::Rgb turned : color::Harmonies(color, harmony)) {
        std::puts(form.format(color::Rgba{turned}).c_str());
    }
}

}  // namespace huemint::app
