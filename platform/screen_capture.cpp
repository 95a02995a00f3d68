#include "platform/screen_capture.h"

#include <QPainter>

namespace huemint::platform {

QImage ReadAround(const FrozenScreen& frozen, QPoint centre, int size) {
    QImage result(size, size, QImage::Format_RGB32);
    result.fill(Qt::black);
    const QRect wanted(centre - QPoint(size / 2, size / 2), QSize(size, size));
    const QRect inside = wanted & frozen.image.rect();
    QPainter painter(&result);
    painter.drawImage(inside.topLeft() - wanted.topLeft(), frozen.image, inside);
    return result;
}

}  // namespace huemint::platform
