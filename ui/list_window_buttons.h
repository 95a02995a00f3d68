#pragma once
// The buttons of the windows that list colours (History, Palettes): a button in a column,
// with a caption readable on the desktop's colours; and Copy As, whose menu lists at each
// open the forms' texts for the colour selected then, each item copying its own text.

#include "color/hex_color.h"
#include "platform/services.h"

#include <QString>

#include <functional>
#include <optional>

class QBoxLayout;
class QPushButton;
class QWidget;

namespace huemint::ui {

QPushButton* AddColumnButton(QWidget* window, QBoxLayout* column, const QString& name, const QString& caption);

// "Copy &As" (cmdCopyAs), its menu mnuCopyAs: every form's text, then the user's saved
// forms (beside the history of `services`), then Formats..., which opens their window;
// `selected` is asked at each open, and nothing selected leaves the texts out.
QPushButton* AddCopyAsButton(QWidget* window, QBoxLayout* column, std::function<std::optional<color::Rgb>()> selected,
                             std::function<void(const QString&)> copy, platform::Services& services);

}  // namespace huemint::ui
