#pragma once
// The user's forms in the Copy As menus of the swatch and the History window: after the
// built-in items, each saved form that Copy As shows, its text for the colour, in the
// user's order. A form whose template has an error is left out.

#include "color/hex_color.h"
#include "platform/saved_forms_store.h"

#include <QString>

#include <functional>

class QMenu;

namespace huemint::ui {

// Adds to `menu` an item for each such form, which hands its text to `copy`; returns the
// count added. Read anew at each open, so that a change in the Formats window, or in
// another Huemint, shows at once.
int AddSavedFormItems(QMenu* menu, color::Rgb rgb, const std::function<void(const QString&)>& copy,
                      const QString& path = platform::SavedFormsStore::DefaultPath());

}  // namespace huemint::ui
