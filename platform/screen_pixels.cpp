#include "platform/screen_pixels.h"

#include "platform/native_pointer.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace huemint::platform {
namespace {

// Device pixel positions are whole numbers; a little slack absorbs the rounding of the
// division that made them logical.
constexpr double kSlack = 1e-3;
constexpr int kMaxAlignSteps = 8;

int DeviceFloor(double logicalOffset, double ratio) {
    return static_cast<int>(std::floor(logicalOffset * ratio + kSlack));
}

// Rounded down: the logical size is the device size divided and rounded, and a pixel
// too few at the edge reads better than one beyond it.
QRect DeviceRect(const QScreen* screen) {
    const double ratio = screen->devicePixelRatio();
    return {0, 0, DeviceFloor(screen->geometry().width(), ratio), DeviceFloor(screen->geometry().height(), ratio)};
}

// Where the screen lies in the windowing system's device pixels: the toolkit keeps each
// screen's top-left corner and scales its size.
QRect NativeRect(const QScreen* screen) { return DeviceRect(screen).translated(screen->geometry().topLeft()); }

// The logical offset at or before `logical` whose device position is whole, so that a
// grab starting there starts on a known device pixel (at 1.5, every second one).
int AlignedLogical(int logical, double ratio) {
    for (int step = 0; step < kMaxAlignSteps; ++step) {
        const double device = (logical - step) * ratio;
        if (std::abs(device - std::round(device)) < kSlack) {
            return logical - step;
        }
    }
    return logical;
}

}  // namespace

bool CanReadScreen() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland")) &&
           qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

ScreenPixel PixelAt(const QPointF& logical) {
    QScreen* screen = QGuiApplication::screenAt(
        QPoint(static_cast<int>(std::floor(logical.x())), static_cast<int>(std::floor(logical.y()))));
    if (screen == nullptr) {
        return {};
    }
    const QPointF offset = logical - screen->geometry().topLeft();
    const double ratio = screen->devicePixelRatio();
    const QPoint pixel(DeviceFloor(offset.x(), ratio), DeviceFloor(offset.y(), ratio));
    const QRect bounds = DeviceRect(screen);
    return {screen, QPoint(std::clamp(pixel.x(), 0, bounds.right()), std::clamp(pixel.y(), 0, bounds.bottom()))};
}

ScreenPixel PixelUnderPointer(const QPointF& logical) {
    const ScreenPixel atLogical = PixelAt(logical);
    if (atLogical.screen != nullptr && atLogical.screen->devicePixelRatio() == 1.0) {
        return atLogical;  // logical pixels are device pixels: no need to ask
    }
    if (const std::optional<QPoint> native = NativePointerPosition()) {
        for (QScreen* screen : QGuiApplication::screens()) {
            if (NativeRect(screen).contains(*native)) {
                return {screen, *native - NativeRect(screen).topLeft()};
            }
        }
    }
    return atLogical;
}

void PutPointerOn(const ScreenPixel& at) {
    if (!WarpNativePointer(NativeRect(at.screen).topLeft() + at.pixel)) {
        QCursor::setPos(at.screen, LogicalPosition(at));
    }
}

QPoint LogicalPosition(const ScreenPixel& at) {
    const double ratio = at.screen->devicePixelRatio();
    return at.screen->geometry().topLeft() + QPoint(static_cast<int>(std::floor(at.pixel.x() / ratio + kSlack)),
                                                    static_cast<int>(std::floor(at.pixel.y() / ratio + kSlack)));
}

ScreenPixel Moved(const ScreenPixel& from, QPoint offset) {
    const QPoint pixel = from.pixel + offset;
    if (DeviceRect(from.screen).contains(pixel)) {
        return {from.screen, pixel};
    }
    // Off this screen: the neighbour's pixel at the same place of the desktop.
    const double ratio = from.screen->devicePixelRatio();
    const QPointF logical = QPointF(from.screen->geometry().topLeft()) + QPointF(pixel) / ratio;
    const ScreenPixel beyond = PixelAt(logical);
    return beyond.screen != nullptr && beyond.screen != from.screen ? beyond : from;
}

QImage ReadAround(const ScreenPixel& centre, int size) {
    QImage result(size, size, QImage::Format_RGB32);
    result.fill(Qt::black);
    if (centre.screen == nullptr) {
        return result;
    }
    const QRect wanted(centre.pixel - QPoint(size / 2, size / 2), QSize(size, size));
    const QRect device = wanted & DeviceRect(centre.screen);
    // The screen is grabbed in logical pixels: the smallest whole logical square around
    // the device pixels asked for, starting on a whole device pixel.
    const double ratio = centre.screen->devicePixelRatio();
    const int left = AlignedLogical(static_cast<int>(std::floor(device.left() / ratio)), ratio);
    const int top = AlignedLogical(static_cast<int>(std::floor(device.top() / ratio)), ratio);
    const int right = static_cast<int>(std::ceil((device.right() + 1) / ratio));
    const int bottom = static_cast<int>(std::ceil((device.bottom() + 1) / ratio));
    QImage grabbed = centre.screen->grabWindow(0, left, top, right - left, bottom - top).toImage();
    if (grabbed.isNull()) {
        return {};
    }
    grabbed.setDevicePixelRatio(1);  // copied pixel for pixel
    const QPoint grabbedOrigin(static_cast<int>(std::lround(left * ratio)), static_cast<int>(std::lround(top * ratio)));

    QPainter painter(&result);
    painter.drawImage(device.topLeft() - wanted.topLeft(), grabbed,
                      QRect(device.topLeft() - grabbedOrigin, device.size()));
    return result;
}

bool ReadsOnlyBlack(QScreen* screen) { return AllBlack(screen->grabWindow(0).toImage()); }

bool AllBlack(const QImage& image, QRect part) {
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    part = part.isNull() ? pixels.rect() : part & pixels.rect();
    for (int y = part.top(); y <= part.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        if (std::any_of(row + part.left(), row + part.right() + 1, [](QRgb pixel) { return qGray(pixel) != 0; })) {
            return false;
        }
    }
    return true;
}

QRect OnScreenPart(const ScreenPixel& centre, int size) {
    return centre.screen != nullptr ? SquarePart(centre.pixel, size, DeviceRect(centre.screen)) : QRect();
}

QRect SquarePart(QPoint centre, int size, const QRect& bounds) {
    const QPoint corner = centre - QPoint(size / 2, size / 2);
    return (QRect(corner, QSize(size, size)) & bounds).translated(-corner);
}

}  // namespace huemint::platform
