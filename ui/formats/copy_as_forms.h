#pragma once
// The forms the user chose for the Copy As menus (the swatch's and the list windows'):
// after the built-in items, each form for code chosen in the Formats window (kept in the
// settings), then each saved form that Copy As shows, its text for the colour, in the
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
                      const QString& path, const platform::Settings& settings);

// Whether the form for code of that name shows in Copy As; and so that it does, or not.
bool CodeFormInCopyAs(const platform::Settings& settings, const QString& name);
void ShowCodeFormInCopyAs(platform::Settings& settings, const QString& name, bool shown);

// The saved forms' file beside the history that `services` keeps, as the program's is
// beside the user's: a test's history in a folder of its own brings its forms' file.
QString SavedFormsPath(const platform::Services& services);

}  // namespace huemint::ui
