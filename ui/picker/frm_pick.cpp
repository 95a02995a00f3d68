#include "ui/picker/frm_pick.h"


#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWheelEvent>

#include <algorithm>

namespace huemint::ui {

frmPick::frmPick(QWidget* owner, magnifier::Choice choice) : QWidget(owner, Qt::Popup | Qt::FramelessWindowHint) {
    setObjectName("frmPick");
    setAttribute(Qt::WA_DeleteOnClose);
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);  // shown wherever the pointer is while the popup has it
    view_.choice = choice;
    ShowAt(platform::PixelUnderPointer(QCursor::pos()));
    show();
}

void frmPick::mouseMoveEvent(QMouseEvent* event) { Form_MouseMove(event->globalPosition()); }

void frmPick::mousePressEvent(QMouseEvent* event) {
    Form_MouseDown(event->button(), event->modifiers(), event->globalPosition());
}

void frmPick::keyPressEvent(QKeyEvent* event) { Form_KeyDown(event->key(), event->modifiers()); }

void frmPick::wheelEvent(QWheelEvent* event) {
    const int notches = event->angleDelta().y() / magnifier::kWheelNotch;
    if (notches != 0) {
        Choose(magnifier::AfterWheel(view_.choice, notches, view_.ratio));
    }
}

void frmPick::Form_MouseMove(const QPointF& globalPosition) {
    if (warpedTo_ && globalPosition.toPoint() == *warpedTo_) {
        return;
    }
    warpedTo_.reset();
    ShowAt(platform::PixelUnderPointer(globalPosition));
}

void frmPick::Form_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPointF& globalPosition) {
    if (button == Qt::LeftButton) {
        PickAt(platform::PixelUnderPointer(globalPosition), modifiers.testFlag(Qt::ShiftModifier));
    } else if (button == Qt::RightButton) {
        close();
    }
}

void frmPick::Form_KeyDown(int key, Qt::KeyboardModifiers modifiers) {
    const int length = modifiers.testFlag(Qt::ShiftModifier) ? magnifier::kLongStep : 1;
    QPoint step;
    switch (key) {
        case Qt::Key_Left: step = {-length, 0}; break;
        case Qt::Key_Right: step = {length, 0}; break;
        case Qt::Key_Up: step = {0, -length}; break;
        case Qt::Key_Down: step = {0, length}; break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            PickAt(pointer_, modifiers.testFlag(Qt::ShiftModifier));
            return;
        case Qt::Key_Escape:
            close();
            return;
        default:
            Choose(magnifier::AfterKey(view_.choice, key, view_.ratio));
            return;
    }
    if (pointer_.screen == nullptr) {
        return;
    }
    ShowAt(platform::Moved(pointer_, step));
    warpedTo_ = platform::LogicalPosition(pointer_);
    platform::PutPointerOn(pointer_);
}

void frmPick::Choose(const magnifier::Choice& choice) {
    if (choice.side == view_.choice.side && choice.zoom == view_.choice.zoom) {
        return;
    }
    view_.choice = choice;
    emit ChoiceChanged(choice);
    ShowAt(pointer_);
}

void frmPick::ShowAt(const platform::ScreenPixel& at) {
    pointer_ = at;
    const int side = std::max(kCells, view_.choice.side);
    view_.square = platform::ReadAround(at, side);
    if (view_.square.isNull()) {
        Fail(QStringLiteral("the windowing system gave no pixels of it"));
        return;
    }
    view_.onScreen = platform::OnScreenPart(at, side);
    // A square of black is read again as the whole screen, once a screen: where that is
    // all black too, the server keeps the pixels from us, and a pick would be black.
    if (at.screen != nullptr && !readable_.contains(at.screen) && platform::AllBlack(view_.square, view_.onScreen)) {
        if (platform::ReadsOnlyBlack(at.screen)) {
            Fail(QStringLiteral("the windowing system gave nothing but black for it"));
            return;
        }
        readable_.insert(at.screen);
    }
    view_.ratio = at.screen != nullptr ? at.screen->devicePixelRatio() : 1.0;
    setAccessibleName(magnifier::AccessibleName(view_));
    setFixedSize(magnifier::Size(view_));
    if (at.screen != nullptr) {
        move(magnifier::Beside(platform::LogicalPosition(at), at.screen->geometry(), size()));
    }
    update();
}

void frmPick::Fail(const QString& why) {
    // Said once, and never a colour: the magnifier closes with nothing picked. Queued: the
    // first read is made before whoever opened it listens.
    if (failed_) {
        return;
    }
    failed_ = true;
    QMetaObject::invokeMethod(
        this,
        [this, why] {
            emit Failed(why);
            close();
        },
        Qt::QueuedConnection);
}

void frmPick::PickAt(const platform::ScreenPixel& at, bool more) {
    if (at.screen == nullptr) {
        close();
        return;
    }
    if (!(at == pointer_)) {
        ShowAt(at);
    }
    if (failed_) {
        return;
    }
    emit Picked(magnifier::Color(view_), more);
    if (!more) {
        close();
    }
}

void frmPick::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    magnifier::Paint(painter, QPoint(0, 0), view_);
}

}  // namespace huemint::ui
