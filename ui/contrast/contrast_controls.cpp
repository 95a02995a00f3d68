/*
 * Makes labels, buttons and text boxes that belong to the parent given, named and coloured but not
 * yet placed in a layout, and words a pass or fail once for the eye and once for a screen reader.
 */
#include "ui/contrast/contrast_controls.h"

#include "ui/classic/system_colors.h"
#include "ui/readable_colors.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace huemint::ui::contrast_controls {
namespace {

namespace system_color = classic::system_color;

constexpr std::uint32_t kFace = system_color::ButtonFace;
constexpr std::uint32_t kText = system_color::WindowText;
// The high byte is zero: a fixed colour, not a system index.
constexpr std::uint32_t kWhite = 0x00FFFFFF;

}  // namespace

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& caption) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    SetReadableColors(label, kText, kFace);
    return label;
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, const QString& spoken) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAccessibleName(spoken);
    // Push buttons in a QDialog start as auto-default, and Enter elsewhere could click one.
    button->setAutoDefault(false);
    SetReadableCaption(button, kText, kFace);
    return button;
}

QLineEdit* MakeBox(QWidget* parent, const QString& name, const QString& spoken) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setAccessibleName(spoken);
    SetReadableColors(box, kText, kWhite);
    return box;
}

QString ResultText(bool passes) { return passes ? QStringLiteral("\u2713 Pass") : QStringLiteral("\u2717 Fail"); }

// Goes after a level's caption, as in "Normal text AA (4.5:1): pass".
QString SpokenResult(bool passes) { return passes ? QStringLiteral(": pass") : QStringLiteral(": fail"); }

}  // namespace huemint::ui::contrast_controls
