#pragma once
// The controls of Check Contrast's layout, each with its object name, its accessible
// name and its colours readable on the desktop's: shared by the window's files.

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace huemint::ui::contrast_controls {

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& caption);
// Enter in a box reads the box: a button is never pressed by it.
QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, const QString& spoken);
QLineEdit* MakeBox(QWidget* parent, const QString& name, const QString& spoken);

// A result as a mark and a word, never a colour alone: "✓ Pass", "✗ Fail".
QString ResultText(bool passes);
// ": pass", ": fail", after what a screen reader names.
QString SpokenResult(bool passes);

}  // namespace huemint::ui::contrast_controls
