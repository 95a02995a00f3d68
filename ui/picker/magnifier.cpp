#include "ui/picker/magnifier.h"

#include "ui/color_reading.h"

#include <QPainter>

#include <algorithm>

namespace huemint::ui::magnifier {
namespace {

constexpr int kZoom = 8;  // logical pixels per cell
constexpr int kLensSize = kCells * kZoom;
constexpr int kTextHeight = 20;
constexpr QPoint kOffset(16, 16);  // from the pointer, well clear of the pixels read

}  // namespace

QSize Size() { return {kLensSize, kLensSize + kTextHeight}; }

color::Rgb Middle(const QImage& cells) { return ToRgb(cells.pixelColor(kCells / 2, kCells / 2)); }

QPoint Beside(QPoint pointer, const QRect& room) {
    QPoint corner = pointer + kOffset;
    if (corner.x() + Size().width() > room.right()) {
        corner.rx() = pointer.x() - kOffset.x() - Size().width();
    }
    if (corner.y() + Size().height() > room.bottom()) {
        corner.ry() = pointer.y() - kOffset.y() - Size().height();
    }
    // On a screen too small for either side, as much of it as fits.
    return {std::max(room.left(), std::min(corner.x(), room.right() + 1 - Size().width())),
            std::max(room.top(), std::min(corner.y(), room.bottom() + 1 - Size().height()))};
}

void Paint(QPainter& painter, QPoint corner, const QImage& cells) {
    painter.save();
    painter.translate(corner);
    painter.drawImage(QRect(0, 0, kLensSize, kLensSize), cells);
    // The middle cell framed in black and white, so the frame shows on any colour.
    const QRect middle((kCells / 2) * kZoom, (kCells / 2) * kZoom, kZoom, kZoom);
    painter.setPen(Qt::black);
    painter.drawRect(middle.adjusted(-2, -2, 1, 1));
    painter.setPen(Qt::white);
    painter.drawRect(middle.adjusted(-1, -1, 0, 0));
    const QRect text(0, kLensSize, kLensSize, kTextHeight);
    painter.fillRect(text, Qt::white);
    painter.setPen(Qt::black);
    painter.drawText(text, Qt::AlignCenter, HexText(Middle(cells)));
    painter.drawRect(QRect(QPoint(0, 0), Size()).adjusted(0, 0, -1, -1));
    painter.restore();
}

}  // namespace huemint::ui::magnifier
