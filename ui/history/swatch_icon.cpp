#include "ui/history/swatch_icon.h"

#include "ui/classic/system_colors.h"
#include "ui/readable_colors.h"
#include "ui/text.h"

#include <QPainter>
#include <QPixmap>

namespace huemint::ui {

QIcon SwatchIcon(color::Rgb rgb) {
    constexpr int kSide = 16;
    QPixmap pixmap(kSide, kSide);
    pixmap.fill(QColor(rgb.red, rgb.green, rgb.blue));
    QPainter painter(&pixmap);
    painter.setPen(ReadableOutline(classic::system_color::WindowText, classic::system_color::WindowBackground));
    painter.drawRect(0, 0, kSide - 1, kSide - 1);
    painter.end();
    QIcon icon(pixmap);
    icon.addPixmap(pixmap, QIcon::Selected);  // its true colour when selected too, not tinted
    return icon;
}

QString HexText(color::Rgb rgb) { return ToQString(color::FormatHexColor(rgb.red, rgb.green, rgb.blue)); }

}  // namespace huemint::ui
