#pragma once
// One screen frozen for picking (ui/picker/frozen_pick.h): a borderless window over
// the whole screen that shows the screen's copy, pixel for pixel, and, while the
// crosshair is on this screen, the crosshair and the magnifier beside it. Its pointer
// and keys go to the picking it belongs to.

#include "ui/picker/frozen_pick.h"

#include <QWidget>

#include <cstddef>

namespace huemint::ui {

class frmFrozenScreen final : public QWidget {
    Q_OBJECT

public:
    // Shows itself at once, full-screen on its screen.
    frmFrozenScreen(FrozenPick& pick, std::size_t screen, QWidget* owner);
    // Takes the keys until it hides, wherever the windows came up.
    void TakeKeys();

protected:
    void enterEvent(QEnterEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Where the crosshair and the magnifier at a spot of this screen are drawn.
    QRect Overlay(const FrozenPick::Spot& at) const;
    void CrosshairMoved(const FrozenPick::Spot& from, const FrozenPick::Spot& to);

    FrozenPick& pick_;
    std::size_t screen_;
};

}  // namespace huemint::ui
