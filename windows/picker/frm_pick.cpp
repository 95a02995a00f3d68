#include "windows/picker/frm_pick.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace huemint::windows {
namespace {

constexpr int kZoom = 8;                  // logical pixels per cell
constexpr int kLensSize = frmPick::kCells * kZoom;
constexpr int kTextHeight = 20;
constexpr QPoint kOffset(16, 16);          // from the pointer, well clear of the pixels read

QString HexName(const QColor& color) { return color.name().toUpper(); }

}  // namespace

frmPick::frmPick(QWidget* owner) : QWidget(owner, Qt::Popup | Qt::FramelessWindowHint) {
    setObjectName("frmPick");
    setAttribute(Qt::WA_DeleteOnClose);
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);  // shown wherever the pointer is while the popup has it
    setFixedSize(kLensSize, kLensSize + kTextHeight);
    ShowAt(platform::PixelUnderPointer(QCursor::pos()));
    show();
}

void frmPick::mouseMoveEvent(QMouseEvent* event) { Form_MouseMove(event->globalPosition()); }

void frmPick::mousePressEvent(QMouseEvent* event) { Form_MouseDown(event->button(), event->globalPosition()); }

void frmPick::keyPressEvent(QKeyEvent* event) { Form_KeyDown(event->key()); }

void frmPick::Form_MouseMove(const QPointF& globalPosition) {
    if (warpedTo_ && globalPosition.toPoint() == *warpedTo_) {
        return;
    }
    warpedTo_.reset();
    ShowAt(platform::PixelUnderPointer(globalPosition));
}

void frmPick::Form_MouseDown(Qt::MouseButton button, const QPointF& globalPosition) {
    if (button == Qt::LeftButton) {
        PickAt(platform::PixelUnderPointer(globalPosition));
    } else if (button == Qt::RightButton) {
        close();
    }
}

void frmPick::Form_KeyDown(int key) {
    QPoint step;
    switch (key) {
        case Qt::Key_Left: step = {-1, 0}; break;
        case Qt::Key_Right: step = {1, 0}; break;
        case Qt::Key_Up: step = {0, -1}; break;
        case Qt::Key_Down: step = {0, 1}; break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            PickAt(pointer_);
            return;
        case Qt::Key_Escape:
            close();
            return;
        default:
            return;
    }
    if (pointer_.screen == nullptr) {
        return;
    }
    ShowAt(platform::Moved(pointer_, step));
    warpedTo_ = platform::LogicalPosition(pointer_);
    platform::PutPointerOn(pointer_);
}

void frmPick::ShowAt(const platform::ScreenPixel& at) {
    pointer_ = at;
    cells_ = platform::ReadAround(at, kCells);
    underPointer_ = cells_.pixelColor(kCells / 2, kCells / 2);
    setAccessibleName(HexName(underPointer_));

    // Beside the pointer, on the side where the screen has room.
    if (at.screen != nullptr) {
        const QRect room = at.screen->geometry();
        const QPoint pointer = platform::LogicalPosition(at);
        QPoint corner = pointer + kOffset;
        if (corner.x() + width() > room.right()) {
            corner.rx() = pointer.x() - kOffset.x() - width();
        }
        if (corner.y() + height() > room.bottom()) {
            corner.ry() = pointer.y() - kOffset.y() - height();
        }
        move(corner);
    }
    update();
}

void frmPick::PickAt(const platform::ScreenPixel& at) {
    if (at.screen != nullptr) {
        emit Picked(platform::ReadAround(at, 1).pixelColor(0, 0));
    }
    close();
}

void frmPick::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(QRect(0, 0, kLensSize, kLensSize), cells_);
    // The middle cell framed in black and white, so the frame shows on any colour.
    const QRect middle((kCells / 2) * kZoom, (kCells / 2) * kZoom, kZoom, kZoom);
    painter.setPen(Qt::black);
    painter.drawRect(middle.adjusted(-2, -2, 1, 1));
    painter.setPen(Qt::white);
    painter.drawRect(middle.adjusted(-1, -1, 0, 0));
    const QRect text(0, kLensSize, kLensSize, kTextHeight);
    painter.fillRect(text, Qt::white);
    painter.setPen(Qt::black);
    painter.drawText(text, Qt::AlignCenter, HexName(underPointer_));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace huemint::windows
