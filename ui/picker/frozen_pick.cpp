#include "ui/picker/frozen_pick.h"

#include "platform/screen_pixels.h"
#include "ui/picker/frm_frozen_screen.h"
#include "ui/picker/magnifier.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <limits>

namespace huemint::ui {
namespace {

// Device pixel positions are whole numbers; a little slack absorbs the rounding of the
// division that made them logical.
constexpr double kSlack = 1e-3;

// The copy's device pixels per logical pixel of the screen, across and down: the
// screen's scale natively, and through XWayland the output's scale although the toolkit
// sees 1.
QPointF DevicePerLogical(const platform::FrozenScreen& frozen) {
    const QRect logical = frozen.screen->geometry();
    return {static_cast<double>(frozen.image.width()) / logical.width(),
            static_cast<double>(frozen.image.height()) / logical.height()};
}

int DeviceFloor(double logical, double ratio) { return static_cast<int>(std::floor(logical * ratio + kSlack)); }

}  // namespace

FrozenPick::FrozenPick(platform::FrozenScreens screens, QWidget* owner, magnifier::Choice choice)
    : QObject(owner), screens_(std::move(screens)), choice_(choice) {
    // The middle of the main window's screen (or the primary one): the pointer's place is known only once it
    // is over one of the windows (on Wayland a program is told nothing else), and there
    // it moves the crosshair at once.
    const QScreen* startScreen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
    const auto ownerScreen = std::find_if(screens_.begin(), screens_.end(),
                                          [startScreen](const platform::FrozenScreen& s) { return s.screen == startScreen; });
    const std::size_t start = ownerScreen == screens_.end() ? 0 : static_cast<std::size_t>(ownerScreen - screens_.begin());
    crosshair_ = {start, screens_[start].image.rect().center()};
    for (std::size_t i = 0; i < screens_.size(); ++i) {
        windows_.emplace_back(new frmFrozenScreen(*this, i, owner));
    }
    windows_[start]->TakeKeys();  // the window that has the crosshair
}

FrozenPick::~FrozenPick() {
    for (const QPointer<frmFrozenScreen>& window : windows_) {
        delete window.data();
    }
}

color::Rgb FrozenPick::Color() const { return magnifier::Color(View(1)); }

magnifier::View FrozenPick::View(double ratio) const {
    const platform::FrozenScreen& frozen = screens_[crosshair_.screen];
    const int size = std::max(magnifier::kCells, choice_.side);
    return {platform::ReadAround(frozen, crosshair_.pixel, size),
            platform::SquarePart(crosshair_.pixel, size, frozen.image.rect()), choice_, ratio};
}

QRectF FrozenPick::LogicalRect(const Spot& at) const {
    const QPointF ratio = DevicePerLogical(screens_[at.screen]);
    return {at.pixel.x() / ratio.x(), at.pixel.y() / ratio.y(), 1 / ratio.x(), 1 / ratio.y()};
}

FrozenPick::Spot FrozenPick::SpotAt(std::size_t screen, const QPointF& position) const {
    const QPointF ratio = DevicePerLogical(screens_[screen]);
    const QRect bounds = screens_[screen].image.rect();
    return {screen, QPoint(std::clamp(DeviceFloor(position.x(), ratio.x()), 0, bounds.right()),
                           std::clamp(DeviceFloor(position.y(), ratio.y()), 0, bounds.bottom()))};
}

FrozenPick::Spot FrozenPick::Moved(QPoint step) const {
    const platform::FrozenScreen& from = screens_[crosshair_.screen];
    const QPoint pixel = crosshair_.pixel + step;
    if (from.image.rect().contains(pixel)) {
        return {crosshair_.screen, pixel};
    }
    // Off this screen: onto the nearest screen that way beside the crosshair's row or
    // column, at its near edge (the toolkit may leave gaps between scaled screens). At the
    // desktop's edge the crosshair stays.
    const QRect area = from.screen->geometry();
    const QPointF ratio = DevicePerLogical(from);
    const QPointF desktop =
        QPointF(area.topLeft()) + QPointF(crosshair_.pixel.x() / ratio.x(), crosshair_.pixel.y() / ratio.y());
    const bool across = step.x() != 0;
    const double along = across ? desktop.y() : desktop.x();
    Spot nearest = crosshair_;
    int nearestGap = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < screens_.size(); ++i) {
        const QRect other = screens_[i].screen->geometry();
        const int start = across ? other.top() : other.left();
        const int length = across ? other.height() : other.width();
        const int gap = step.x() > 0   ? other.left() - (area.left() + area.width())
                        : step.x() < 0 ? area.left() - (other.left() + other.width())
                        : step.y() > 0 ? other.top() - (area.top() + area.height())
                                       : area.top() - (other.top() + other.height());
        if (i != crosshair_.screen && along >= start && along < start + length && gap >= 0 && gap < nearestGap) {
            nearest = SpotAt(i, desktop - other.topLeft());  // clamped onto the near edge
            nearestGap = gap;
        }
    }
    return nearest;
}

void FrozenPick::MoveTo(const Spot& to) {
    if (to == crosshair_) {
        return;
    }
    const Spot from = crosshair_;
    crosshair_ = to;
    emit CrosshairMoved(from, to);
}

void FrozenPick::PointerMoved(std::size_t screen, const QPointF& position) {
    const Spot at = SpotAt(screen, position);
    if (at != pointer_) {
        pointer_ = at;
        MoveTo(at);
    }
}

void FrozenPick::Pressed(std::size_t screen, Qt::MouseButton button, const QPointF& position,
                         Qt::KeyboardModifiers modifiers) {
    if (finished_) {
        return;
    }
    if (button == Qt::LeftButton) {
        PointerMoved(screen, position);  // a pointer that moved unseen picks where it is
        if (modifiers.testFlag(Qt::ShiftModifier)) {
            emit Picked(Color(), true);
        } else {
            Finish(true);
        }
    } else if (button == Qt::RightButton) {
        Finish(false);
    }
}

void FrozenPick::KeyPressed(int key, Qt::KeyboardModifiers modifiers) {
    if (finished_) {
        return;
    }
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    const int length = shift ? magnifier::kLongStep : 1;
    switch (key) {
        case Qt::Key_Left: MoveTo(Moved({-length, 0})); break;
        case Qt::Key_Right: MoveTo(Moved({length, 0})); break;
        case Qt::Key_Up: MoveTo(Moved({0, -length})); break;
        case Qt::Key_Down: MoveTo(Moved({0, length})); break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (shift) {
                emit Picked(Color(), true);
            } else {
                Finish(true);
            }
            break;
        case Qt::Key_Escape: Finish(false); break;
        default: Choose(magnifier::AfterKey(choice_, key, Ratio())); break;
    }
}

double FrozenPick::Ratio() const { return screens_[crosshair_.screen].screen->devicePixelRatio(); }

void FrozenPick::Wheeled(int notches) {
    if (!finished_ && notches != 0) {
        Choose(magnifier::AfterWheel(choice_, notches, Ratio()));
    }
}

void FrozenPick::Choose(const magnifier::Choice& choice) {
    if (choice.side == choice_.side && choice.zoom == choice_.zoom) {
        return;
    }
    choice_ = choice;
    emit ChoiceChanged(choice);
    emit MagnifierChanged();
}

// Called from the windows' own event handlers: they go once those have returned. The
// colour is told while a window of the program is active, where the clipboard it goes to
// is accepted: through XWayland, the clipboard passes to Wayland programs only from the
// active window. With the main window, once the frozen screens are hidden and it is
// active again; without one, while they still show.
void FrozenPick::Finish(bool pick) {
    finished_ = true;
    auto* owner = qobject_cast<QWidget*>(parent());
    if (pick && owner == nullptr) {
        emit Picked(Color(), false);
    }
    for (const QPointer<frmFrozenScreen>& window : windows_) {
        if (window) {
            window->hide();
        }
    }
    if (owner != nullptr) {
        owner->activateWindow();
        if (pick) {
            emit Picked(Color(), false);
        }
    }
    deleteLater();
}

}  // namespace huemint::ui
