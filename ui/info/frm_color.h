#pragma once
// The About Colors window: decimal, binary and hexadecimal numbers as colour values.

#include <QWidget>

class QLabel;
class QPushButton;

namespace huemint::classic {
class ShapeOutline;
}

namespace huemint::ui {

class frmColor final : public QWidget {
public:
    frmColor();

    void cmdClose_Click();

private:
    QLabel* Label3 = nullptr;
    classic::ShapeOutline* Shape2 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    classic::ShapeOutline* Shape1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* cmdClose = nullptr;
};

}  // namespace huemint::ui
