#include "platform/screen_capture.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <memory>

namespace huemint::platform {
namespace {

// The copies begun before the toolkit started, if any were.
std::future<ScreenCopies>& EarlyCopies() {
    static std::future<ScreenCopies> copies;
    return copies;
}

// The toolkit's screen an output shows: natively by the output's name, through XWayland
// (whose screens are named after itself) by the place on the desktop.
QScreen* ScreenOf(const ScreenCopy& copy) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    const QString name = QString::fromStdString(copy.output);
    for (QScreen* screen : screens) {
        if (!name.isEmpty() && screen->name() == name) {
            return screen;
        }
    }
    for (QScreen* screen : screens) {
        if (copy.position && screen->geometry().topLeft() == QPoint(copy.position->x, copy.position->y)) {
            return screen;
        }
    }
    return nullptr;
}

// An image over the copy's memory, without a copy of the pixels: the image owns a share
// of the memory until its last copy goes.
QImage ImageOf(const ScreenCopy& copy) {
    auto* share = new std::shared_ptr<unsigned char>(copy.pixels);
    QImage image(
        copy.pixels.get(), copy.width, copy.height, copy.stride, QImage::Format_RGB32,
        [](void* shared) { delete static_cast<std::shared_ptr<unsigned char>*>(shared); }, share);
    if (image.isNull()) {
        delete share;  // the image was not made, and will not let it go
    }
    return image;
}

}  // namespace

void TakeEarlyCopies(std::future<ScreenCopies> copies) { EarlyCopies() = std::move(copies); }

Capture CaptureScreensOrFailure() {
    std::future<ScreenCopies>& early = EarlyCopies();
    const ScreenCopies copies = early.valid() ? early.get() : CopyScreens();
    Capture capture{{}, copies.failure};
    for (const ScreenCopy& copy : copies.screens) {
        QScreen* screen = ScreenOf(copy);
        QImage image = ImageOf(copy);
        if (screen != nullptr && !image.isNull()) {
            capture.screens.push_back({screen, std::move(image)});
        }
    }
    return capture;
}

FrozenScreens CaptureScreens() { return CaptureScreensOrFailure().screens; }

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
