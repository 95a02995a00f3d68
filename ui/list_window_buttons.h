#pragma once
// The buttons of the windows that list colours (History, Palettes): a button in a column,
// with a caption readable on the desktop's colours; and Copy As, whose menu lists at each
// open every form's text for the colour selected then, each item copying its own text.

#include "color/hex_color.h"

#include <QString>

#include <functional>
#include <optional>

class QBoxLayout;
class QPushButton;
class QWidget;

namespace huemint::ui {

QPushButton* AddColumnButton(QWidget* window, QBoxLayout* column, const QString& name, const QString& caption);

// "Copy &As" (cmdCopyAs), its menu mnuCopyAs; `selected` is asked at each open, and
// nothing selected leaves the menu empty.
QPushButton* AddCopyAsButton(QWidget* window, QBoxLayout* column, std::function<std::optional<color::Rgb>()> selected,
                             std::function<void(const QString&)> copy);

}  // namespace huemint::ui
