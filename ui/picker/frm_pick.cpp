#include "ui/picker/frm_pick.h"

#include "ui/color_reading.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace huemint::ui {

frmPick::frmPick(QWidget* owner) : QWidget(owner, Qt::Popup | Qt::FramelessWindowHint) {
    setObjectName("frmPick");
    setAttribute(Qt::WA_DeleteOnClose);
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);  // shown wherever the pointer is while the popup has it
    setFixedSize(magnifier::Size());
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
    setAccessibleName(HexText(magnifier::Middle(cells_)));
    if (at.screen != nullptr) {
        move(magnifier::Beside(platform::LogicalPosition(at), at.screen->geometry()));
    }
    update();
}

void frmPick::PickAt(const platform::ScreenPixel& at) {
    if (at.screen != nullptr) {
        emit Picked(ToRgb(platform::ReadAround(at, 1).pixelColor(0, 0)));
    }
    close();
}

void frmPick::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    magnifier::Paint(painter, QPoint(0, 0), cells_);
}

}  // namespace huemint::ui
