#pragma once
// The user's forms in the Copy As menus of the swatch and the History window: after the
// built-in items, each saved form that Copy As shows, its text for the colour, in the
// user's order. A form whose template has an error is left out.

#include "color/hex_color.h"
#include "platform/services.h"

#include <QString>

#include <functional>

class QMenu;

namespace huemint::ui {

// Adds to `menu` an item for each such form, which hands its text to `copy`; returns the
// count added. Read anew at each open, so that a change in the Formats window, or in
// another Huemint, shows at once.
int AddSavedFormItems(QMenu* menu, color::Rgb rgb, const std::function<void(const QString&)>& copy,
                      const QString& path);

// The saved forms' file beside the history that `services` keeps, as the program's is
// beside the user's: a test's history in a folder of its own brings its forms' file.
QString SavedFormsPath(const platform::Services& services);

}  // namespace huemint::ui
