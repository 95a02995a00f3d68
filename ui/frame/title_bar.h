#pragma once
// A window's title bar, drawn by the program where neither the compositor nor the toolkit
// draws one (GNOME's compositor leaves frames to each program, and Qt draws its own only
// with its EGL integration, which Huemint goes without): the title in the classic look of
// the windows, moving the window by a drag as a frame does, and a close button that asks
// the window to close as the close box does.

#include <QWidget>

class QCoreApplication;
class QLabel;
class QPushButton;

namespace huemint::ui {

class TitleBar final : public QWidget {
    Q_OBJECT

public:
    // The bar's height, in logical pixels.
    static int Height();

    // Laid over the top of `window`, whose owner makes room for it.
    explicit TitleBar(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void cmdClose_Click();

    QLabel* lblTitle_;
    QPushButton* cmdClose_;
};

// Gives every framed window of the program that shows from now on a title bar of its own:
// the window grows by the bar, and what it holds keeps its place and size below it.
// Windows without a frame (the picker's, pop-up menus) are left as they are.
class OwnFrames final : public QObject {
    Q_OBJECT

public:
    explicit OwnFrames(QCoreApplication* application);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace huemint::ui
