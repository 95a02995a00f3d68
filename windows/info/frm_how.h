#pragma once
// The How to Use window: what the main window's entries, swatch and Clip N Quit do.

#include <QWidget>

class QLabel;
class QPushButton;

namespace huemint::platform {
class ShapeOutline;
}

namespace huemint::windows {

class frmHow final : public QWidget {
public:
    frmHow();

    void cmdClose_Click();

private:
    platform::ShapeOutline* Shape5 = nullptr;
    platform::ShapeOutline* Shape1 = nullptr;
    QLabel* Label2 = nullptr;
    platform::ShapeOutline* Shape2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    platform::ShapeOutline* Shape3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    platform::ShapeOutline* Shape4 = nullptr;
    QLabel* Label6 = nullptr;
    QPushButton* cmdClose = nullptr;
};

}  // namespace huemint::windows
