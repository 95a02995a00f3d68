#pragma once
// Picking a colour off the screen: a magnifier beside the pointer that shows the pixels
// around it enlarged, the one under it framed, and the colour a pick takes. A click or
// Enter picks, with Shift without closing; the arrow keys move the pointer by one device
// pixel, with Shift by ten; 1 to 9 choose the square averaged, + and - (and the wheel)
// the zoom; Esc or a right click closes. The window is a popup, so it has the mouse and
// the keyboard while it is open.

#include "color/hex_color.h"
#include "platform/screen_pixels.h"
#include "ui/picker/magnifier.h"

#include <QSet>
#include <QWidget>

#include <optional>

namespace huemint::ui {

class frmPick final : public QWidget {
    Q_OBJECT

public:
    // Opens beside the pointer at once; closing deletes it.
    explicit frmPick(QWidget* owner, magnifier::Choice choice = {});

    // The pixels shown across and down; the middle one is under the pointer.
    static constexpr int kCells = magnifier::kCells;

    const magnifier::View& View() const { return view_; }

    void Form_MouseMove(const QPointF& globalPosition);
    void Form_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPointF& globalPosition);
    void Form_KeyDown(int key, Qt::KeyboardModifiers modifiers);

signals:
    // `more`: Shift was held, and the magnifier stays open for the next pick.
    void Picked(color::Rgb rgb, bool more);
    void ChoiceChanged(const magnifier::Choice& choice);
    // The windowing system gave no pixels of the screen, or nothing but black; the
    // magnifier then closes.
    void Failed(const QString& why);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void ShowAt(const platform::ScreenPixel& at);
    void PickAt(const platform::ScreenPixel& at, bool more);
    void Choose(const magnifier::Choice& choice);
    void Fail(const QString& why);

    platform::ScreenPixel pointer_;
    // Where the arrow keys last put the pointer, in logical pixels: where the toolkit
    // knows only those, the move it then reports must not undo the device pixel step.
    std::optional<QPoint> warpedTo_;
    magnifier::View view_;
    bool failed_ = false;
    QSet<QScreen*> readable_;  // screens that gave more than black
};

}  // namespace huemint::ui
