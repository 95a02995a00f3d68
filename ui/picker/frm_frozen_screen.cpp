/*
 * Paints one screen's frozen copy with the crosshair and magnifier over it, and passes pointer and
 * keys on to the shared FrozenPick. Input goes out through pick_, and its signals come back to
 * mark what has to be drawn again; paintEvent then reads the current state from pick_ instead of
 * keeping its own. A spot carries a screen index, and a window compares it with screen_ to know
 * whether the crosshair is its to draw. The pick is held by reference and has to outlive the
 * window.
 */
#include "ui/picker/frm_frozen_screen.h"

#include "platform/screen_cover.h"
#include "ui/picker/magnifier.h"

#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>
#include <QScreen>

#include <cmath>

namespace huemint::ui {
namespace {

constexpr int kGap = 3;   // logical pixels between the pixel's frame and the crosshair's arms
constexpr int kArm = 10;  // the arms' length
constexpr int kPen = 3;   // the black under the white, so the crosshair shows on any colour

// Rounds down on both sides of zero, where a plain cast would go towards it: -0.5 becomes -1, not
// 0.
QPoint FloorPoint(const QPointF& point) {
    return {static_cast<int>(std::floor(point.x())), static_cast<int>(std::floor(point.y()))};
}

// The crosshair's four arms around a pixel's rectangle.
void PaintArms(QPainter& painter, const QRectF& pixel) {
    const QPointF centre = pixel.center();
    const double left = pixel.left() - kGap;
    const double right = pixel.right() + kGap;
    const double top = pixel.top() - kGap;
    const double bottom = pixel.bottom() + kGap;
    painter.drawLine(QPointF(left - kArm, centre.y()), QPointF(left, centre.y()));
    painter.drawLine(QPointF(right, centre.y()), QPointF(right + kArm, centre.y()));
    painter.drawLine(QPointF(centre.x(), top - kArm), QPointF(centre.x(), top));
    painter.drawLine(QPointF(centre.x(), bottom), QPointF(centre.x(), bottom + kArm));
}

}  // namespace

frmFrozenScreen::frmFrozenScreen(FrozenPick& pick, std::size_t screen, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::FramelessWindowHint), pick_(pick), screen_(screen) {
    setObjectName("frmFrozenScreen");
    setAttribute(Qt::WA_OpaquePaintEvent);  // the copy covers every pixel
    // Without tracking, moves would arrive only while a button is held.
    setMouseTracking(true);
    setCursor(Qt::BlankCursor);  // the crosshair is the pointer, and the arrow keys move it
    setFocusPolicy(Qt::StrongFocus);
    connect(&pick_, &FrozenPick::CrosshairMoved, this, &frmFrozenScreen::CrosshairMoved);
    connect(&pick_, &FrozenPick::MagnifierChanged, this, [this] {
        // The view has already changed, so the rectangle the old magnifier covered can no longer
        // be worked out with Overlay; hence the whole window is marked.
        if (pick_.Crosshair().screen == screen_) {
            setAccessibleName(magnifier::AccessibleName(pick_.View(devicePixelRatio())));
            update();  // the magnifier's size may have changed
        }
    });
    QScreen* on = pick_.Screens()[screen_].screen;
    setScreen(on);
    setGeometry(on->geometry());
    // No move has happened yet; passing the same spot twice sets the accessible name where the
    // crosshair starts on this screen. It follows setGeometry because Overlay places the magnifier
    // within rect().
    CrosshairMoved(pick_.Crosshair(), pick_.Crosshair());
    platform::ShowCoveringScreen(*this);
}

void frmFrozenScreen::TakeKeys() { platform::GiveKeys(*this); }

// A window that comes up under the pointer learns where it is here, before any move.
void frmFrozenScreen::enterEvent(QEnterEvent* event) { pick_.PointerMoved(screen_, event->position()); }

void frmFrozenScreen::mouseMoveEvent(QMouseEvent* event) { pick_.PointerMoved(screen_, event->position()); }

void frmFrozenScreen::mousePressEvent(QMouseEvent* event) {
    pick_.Pressed(screen_, event->button(), event->position(), event->modifiers());
}

void frmFrozenScreen::keyPressEvent(QKeyEvent* event) { pick_.KeyPressed(event->key(), event->modifiers()); }

void frmFrozenScreen::wheelEvent(QWheelEvent* event) {
    // Whole notches, with the sign as the direction; a turn of less than one notch arrives as 0.
    pick_.Wheeled(event->angleDelta().y() / magnifier::kWheelNotch);
}

// Empty for a spot on another screen, which lets CrosshairMoved unite two results without asking
// where each spot is.
QRect frmFrozenScreen::Overlay(const FrozenPick::Spot& at) const {
    if (at.screen != screen_) {
        return {};
    }
    const QRectF pixel = pick_.LogicalRect(at);
    // 3 + 10 + 3 = 16 logical pixels on each side of the pixel: the gap, the arm, and room for the
    // pen's width. toAlignedRect rounds outwards first, as the pixel's edges may fall on
    // fractions.
    const int reach = kGap + kArm + kPen;
    const QRect crosshair = pixel.toAlignedRect().adjusted(-reach, -reach, reach, reach);
    const QSize size = magnifier::Size(pick_.View(devicePixelRatio()));
    // Has to place the magnifier as paintEvent does; if the two differed, parts of an old
    // magnifier would stay on the screen.
    return crosshair | QRect(magnifier::Beside(FloorPoint(pixel.topLeft()), rect(), size), size);
}

// A move between screens concerns two windows: the one left marks just the old place, since
// Overlay(to) is empty there, and the one entered marks just the new.
void frmFrozenScreen::CrosshairMoved(const FrozenPick::Spot& from, const FrozenPick::Spot& to) {
    if (to.screen == screen_) {
        setAccessibleName(magnifier::AccessibleName(pick_.View(devicePixelRatio())));
    }
    // Only what the crosshair and the magnifier covered and cover now is drawn again.
    update(Overlay(from) | Overlay(to));
}

void frmFrozenScreen::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QImage& image = pick_.Screens()[screen_].image;
    const QRect exposed = event->rect();
    // The copy is in its own pixels and the window in logical ones. A copy 3840 wide in a window
    // 1920 wide gives 2, so an exposed x of 100 is read from 200 in the copy.
    const double across = static_cast<double>(image.width()) / width();
    const double down = static_cast<double>(image.height()) / height();
    painter.drawImage(QRectF(exposed), image,
                      QRectF(exposed.x() * across, exposed.y() * down, exposed.width() * across,
                             exposed.height() * down));

    const FrozenPick::Spot crosshair = pick_.Crosshair();
    if (crosshair.screen != screen_) {
        return;
    }
    const QRectF pixel = pick_.LogicalRect(crosshair);
    // The wide black lines go first; drawn after the white ones they would cover them.
    painter.setPen(QPen(Qt::black, kPen));
    PaintArms(painter, pixel);
    painter.setPen(QPen(Qt::white, 1));
    PaintArms(painter, pixel);
    const magnifier::View view = pick_.View(devicePixelRatio());
    magnifier::Paint(painter, magnifier::Beside(FloorPoint(pixel.topLeft()), rect(), magnifier::Size(view)), view);
}

}  // namespace huemint::ui
