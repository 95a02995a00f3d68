#pragma once
// The saved form the picker's readout shows under #RRGGBB, chosen in the Formats window
// (Show in the picker's readout) and kept in the settings by its name: one at most.

#include "color/color_template.h"
#include "platform/settings.h"

#include <QString>

#include <optional>

namespace huemint::ui {

// The name of the form chosen; empty where none is.
QString ReadoutFormName(const platform::Settings& settings);
// Chooses the form of that name; an empty name chooses none.
void ChooseReadoutForm(platform::Settings& settings, const QString& name);

// The chosen form's template among the saved forms at `path`; nothing where none is
// chosen, it is no longer there, or its template has an error. Read at each pick, so
// that a change in the Formats window, or in another Huemint, shows at the next.
std::optional<color::ColorTemplate> ReadoutForm(const platform::Settings& settings, const QString& path);

}  // namespace huemint::ui
