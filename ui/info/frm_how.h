#pragma once
// The How to Use window: what the main window's entries, swatch and Clip N Quit do.

#include <QWidget>

class QLabel;
class QPushButton;

namespace huemint::classic {
class ShapeOutline;
}

namespace huemint::ui {

class frmHow final : public QWidget {
public:
    frmHow();

    void cmdClose_Click();

private:
    classic::ShapeOutline* Shape5 = nullptr;
    classic::ShapeOutline* Shape1 = nullptr;
    QLabel* Label2 = nullptr;
    classic::ShapeOutline* Shape2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    classic::ShapeOutline* Shape3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    classic::ShapeOutline* Shape4 = nullptr;
    QLabel* Label6 = nullptr;
    QPushButton* cmdClose = nullptr;
};

}  // namespace huemint::ui
