#include "ui/history/swatch_icon.h"

#include "ui/classic/system_colors.h"
#include "ui/color_reading.h"
#include "ui/readable_colors.h"

#include <QPainter>
#include <QPixmap>

namespace huemint::ui {

QColor ListOutline() {
    return ReadableOutline(classic::system_color::WindowText, classic::system_color::WindowBackground);
}

QIcon SwatchIcon(color::Rgb rgb, const QColor& outline) {
    constexpr int kSide = 16;
    QPixmap pixmap(kSide, kSide);
    pixmap.fill(ToQColor(rgb));
    QPainter painter(&pixmap);
    painter.setPen(outline);
    painter.drawRect(0, 0, kSide - 1, kSide - 1);
    painter.end();
    QIcon icon(pixmap);
    icon.addPixmap(pixmap, QIcon::Selected);  // its true colour when selected too, not tinted
    return icon;
}

}  // namespace huemint::ui
