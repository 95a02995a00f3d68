#include "ui/readable_colors.h"

#include "color/contrast.h"
#include "ui/color_reading.h"
#include "ui/classic/button_faces.h"
#include "ui/classic/graphics.h"
#include "ui/classic/system_colors.h"

#include <QPushButton>

namespace huemint::ui {
namespace {

using classic::ColorFromValue;

QColor Readable(std::uint32_t specified, const QList<QColor>& backgrounds, double minimum) {
    std::vector<color::Rgb> behind;
    for (const QColor& background : backgrounds) {
        behind.push_back(ToRgb(background));
    }
    const color::Rgb chosen = color::ReadableColor(ToRgb(ColorFromValue(specified)), behind, minimum);
    return ToQColor(chosen);
}

void ApplyColors(QWidget* control, std::uint32_t text, std::uint32_t background) {
    const QColor behind = ColorFromValue(background);
    classic::SetColors(control, Readable(text, {behind}, color::kTextContrast), behind);
}

void ApplyCaption(QPushButton* button, std::uint32_t text, std::uint32_t face) {
    const QColor faceColor = ColorFromValue(face);
    classic::SetColors(button, ColorFromValue(text), faceColor);  // the face first, to see how it is drawn
    QList<QColor> shades = classic::FaceShades(button);
    if (shades.isEmpty()) {
        shades.append(faceColor);  // not laid out yet
    }
    classic::SetColors(button, Readable(text, shades, color::kTextContrast), faceColor);
    button->setAutoFillBackground(false);  // the face is the button's own
}

}  // namespace

QColor ReadableOutline(std::uint32_t border, std::uint32_t background) {
    return Readable(border, {ColorFromValue(background)}, color::kOutlineContrast);
}

void SetReadableColors(QWidget* control, std::uint32_t text, std::uint32_t background) {
    ApplyColors(control, text, background);
    classic::FollowSystemColors(control, [=] { ApplyColors(control, text, background); });
}

void SetReadableCaption(QPushButton* button, std::uint32_t text, std::uint32_t face) {
    ApplyCaption(button, text, face);
    classic::FollowSystemColors(button, [=] { ApplyCaption(button, text, face); });
}

classic::ShapeOutline* MakeOutline(QWidget* parent, const QString& name, const QRect& geometry,
                                    std::uint32_t border, std::uint32_t background) {
    auto* shape = new classic::ShapeOutline(parent, name, geometry, ColorFromValue(border));
    shape->setBorderColor(ReadableOutline(border, background));
    classic::FollowSystemColors(shape, [=] { shape->setBorderColor(ReadableOutline(border, background)); });
    return shape;
}

}  // namespace huemint::ui
