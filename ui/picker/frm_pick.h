#pragma once
// Picking a colour off the screen: a magnifier beside the pointer that shows the pixels
// around it enlarged, the one under it framed, and its #RRGGBB. A click or Enter picks,
// the arrow keys move the pointer by one device pixel, Esc or a right click cancels.
// The window is a popup, so it has the mouse and the keyboard while it is open.

#include "color/hex_color.h"
#include "platform/screen_pixels.h"
#include "ui/picker/magnifier.h"

#include <QImage>
#include <QWidget>

#include <optional>

namespace huemint::ui {

class frmPick final : public QWidget {
    Q_OBJECT

public:
    // Opens beside the pointer at once; closing deletes it.
    explicit frmPick(QWidget* owner);

    // The pixels shown across and down; the middle one is under the pointer.
    static constexpr int kCells = magnifier::kCells;

    void Form_MouseMove(const QPointF& globalPosition);
    void Form_MouseDown(Qt::MouseButton button, const QPointF& globalPosition);
    void Form_KeyDown(int key);

signals:
    void Picked(color::Rgb rgb);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void ShowAt(const platform::ScreenPixel& at);
    void PickAt(const platform::ScreenPixel& at);

    platform::ScreenPixel pointer_;
    // Where the arrow keys last put the pointer, in logical pixels: where the toolkit
    // knows only those, the move it then reports must not undo the device pixel step.
    std::optional<QPoint> warpedTo_;
    QImage cells_;
};

}  // namespace huemint::ui
