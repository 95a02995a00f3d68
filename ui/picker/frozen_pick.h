#pragma once
// Picking on the screens as they were when picking began (platform/screen_capture.h), for
// desktops that copy the screen for a program but let it read nothing live: a window over
// each screen shows its copy, and a crosshair on one device pixel of one of them, with the
// magnifier beside it, follows the pointer. The arrow keys move it by one device pixel
// (with Shift by ten), across to the neighbouring screen at an edge; Enter or a left
// click picks, with Shift without closing; 1 to 9 choose the square averaged, + and -
// (and the wheel) the zoom; Esc or a right click closes. Device pixels here are the
// copy's pixels.

#include "color/hex_color.h"
#include "platform/screen_capture.h"
#include "ui/picker/magnifier.h"

#include <QImage>
#include <QObject>
#include <QPointF>
#include <QPointer>

#include <cstddef>
#include <optional>
#include <vector>

class QWidget;

namespace huemint::ui {

class frmFrozenScreen;

class FrozenPick final : public QObject {
    Q_OBJECT

public:
    // A device pixel of one of the frozen screens.
    struct Spot {
        std::size_t screen = 0;
        QPoint pixel;
        friend bool operator==(const Spot&, const Spot&) = default;
    };

    // Shows the windows at once; once picked or cancelled it closes them and deletes
    // itself. `screens` must not be empty. Without an owner (picking without the main
    // window), it starts on the primary screen.
    FrozenPick(platform::FrozenScreens screens, QWidget* owner, magnifier::Choice choice = {});
    ~FrozenPick() override;

    const platform::FrozenScreens& Screens() const { return screens_; }
    Spot Crosshair() const { return crosshair_; }
    // The colour a pick takes at the crosshair: its pixel's, or the average around it.
    color::Rgb Color() const;
    // The magnifier at the crosshair, for a window of `ratio` device pixels per logical one.
    magnifier::View View(double ratio) const;
    // The logical rectangle of a screen's window that shows a device pixel of it.
    QRectF LogicalRect(const Spot& at) const;

    // What the windows are told, in their own logical coordinates.
    void PointerMoved(std::size_t screen, const QPointF& position);
    void Pressed(std::size_t screen, Qt::MouseButton button, const QPointF& position,
                 Qt::KeyboardModifiers modifiers = {});
    void KeyPressed(int key, Qt::KeyboardModifiers modifiers = {});
    void Wheeled(int notches);

signals:
    // `more`: Shift was held, and the frozen screens stay for the next pick.
    void Picked(color::Rgb rgb, bool more);
    void ChoiceChanged(const magnifier::Choice& choice);
    // The magnifier changed without the crosshair moving.
    void MagnifierChanged();
    void CrosshairMoved(const Spot& from, const Spot& to);

private:
    Spot SpotAt(std::size_t screen, const QPointF& position) const;
    Spot Moved(QPoint step) const;
    void MoveTo(const Spot& to);
    void Finish(bool pick);
    void Choose(const magnifier::Choice& choice);
    double Ratio() const;  // the toolkit's, of the crosshair's screen

    platform::FrozenScreens screens_;
    std::vector<QPointer<frmFrozenScreen>> windows_;
    Spot crosshair_;
    magnifier::Choice choice_;
    // Where the pointer was last seen: a click there picks the crosshair the arrows moved.
    std::optional<Spot> pointer_;
    bool finished_ = false;  // events already queued to the closing windows change nothing
};

}  // namespace huemint::ui
