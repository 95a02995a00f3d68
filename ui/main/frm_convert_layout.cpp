// The main window's controls and menus, as laid out in twips.

#include "ui/main/frm_convert.h"

#include "ui/classic/fonts.h"
#include "ui/classic/graphics.h"
#include "ui/classic/scroll_bars.h"
#include "ui/classic/system_colors.h"
#include "ui/classic/twips.h"
#include "ui/color_reading.h"
#include "ui/readable_colors.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>

namespace huemint::ui {
namespace {

using classic::ColorFromValue;
using classic::PlaceControl;
using classic::TwipsRect;
namespace system_color = classic::system_color;

constexpr std::uint32_t kWhite = 0x00FFFFFF;
constexpr int kComponentMaxLength = 4;
constexpr int kHexMaxLength = 7;

QLabel* MakeLabel(QWidget* parent, const QString& name, const QRect& geometry, const QString& caption,
                  std::uint32_t textColor) {
    auto* label = PlaceControl(new QLabel(caption, parent), name, geometry);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    SetReadableColors(label, textColor, system_color::Desktop);
    return label;
}

QLabel* MakeHeading(QWidget* parent, const QString& name, const QRect& geometry, const QString& caption) {
    QLabel* label = MakeLabel(parent, name, geometry, caption, kWhite);
    label->setFont(classic::ArialFont(14.25));
    return label;
}

QLineEdit* MakeTextBox(QWidget* parent, const QString& name, const QRect& geometry, const QString& text,
                       int maxLength) {
    auto* box = PlaceControl(new QLineEdit(text, parent), name, geometry);
    box->setAlignment(Qt::AlignCenter);
    box->setMaxLength(maxLength);
    classic::SetColors(box, ColorFromValue(system_color::WindowText), ColorFromValue(kWhite));
    return box;
}

QScrollBar* MakeComponentBar(QWidget* parent, const QString& name, const QRect& geometry) {
    auto* bar = PlaceControl(new QScrollBar(Qt::Horizontal, parent), name, geometry);
    bar->setRange(0, 255);
    bar->setSingleStep(1);
    bar->setPageStep(1);  // a click on the track moves one step too
    bar->setFocusPolicy(Qt::NoFocus);
    classic::KeepArrowButtons(bar);  // they are all the user sees of it
    return bar;
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QRect& geometry, const QString& caption) {
    auto* button = PlaceControl(new QPushButton(caption, parent), name, geometry);
    SetReadableCaption(button, system_color::WindowText, system_color::Desktop);
    return button;
}

classic::ShapeOutline* MakeShape(QWidget* parent, const QString& name, const QRect& geometry) {
    return MakeOutline(parent, name, geometry, kWhite, system_color::Desktop);
}

}  // namespace

void frmConvert::CreateControls(QWidget* client) {
    lblRGB = MakeHeading(client, "lblRGB", TwipsRect(600, 360, 855, 375), "RGB");
    Label1 = MakeLabel(client, "Label1", TwipsRect(720, 1080, 615, 255), "RED", system_color::WindowText);
    txtRgbRed = MakeTextBox(client, "txtRgbRed", TwipsRect(720, 1320, 615, 285), "0", kComponentMaxLength);
    txtRgbRed->setAccessibleName("Red");
    HScroll1 = MakeComponentBar(client, "HScroll1", TwipsRect(480, 1320, 1095, 255));
    HScroll1->setAccessibleName("Red");  // as its box, so a screen reader tells the three apart
    Label2 = MakeLabel(client, "Label2", TwipsRect(720, 1800, 615, 255), "GREEN", system_color::WindowText);
    txtRgbGreen = MakeTextBox(client, "txtRgbGreen", TwipsRect(720, 2040, 615, 285), "0", kComponentMaxLength);
    txtRgbGreen->setAccessibleName("Green");
    HScroll2 = MakeComponentBar(client, "HScroll2", TwipsRect(480, 2040, 1095, 255));
    HScroll2->setAccessibleName("Green");
    Label3 = MakeLabel(client, "Label3", TwipsRect(720, 2520, 615, 255), "BLUE", system_color::WindowText);
    txtRgbBlue = MakeTextBox(client, "txtRgbBlue", TwipsRect(720, 2760, 615, 285), "0", kComponentMaxLength);
    txtRgbBlue->setAccessibleName("Blue");
    HScroll3 = MakeComponentBar(client, "HScroll3", TwipsRect(480, 2760, 1095, 255));
    HScroll3->setAccessibleName("Blue");
    Shape1 = MakeShape(client, "Shape1", TwipsRect(240, 240, 1575, 3015));
    Label4 = MakeHeading(client, "Label4", TwipsRect(2520, 360, 975, 375), "HEX");
    txtHex = MakeTextBox(client, "txtHex", TwipsRect(2400, 840, 1215, 285), "#000000", kHexMaxLength);
    txtHex->setAccessibleName("Hex");
    Label5 = MakeHeading(client, "Label5", TwipsRect(2400, 1320, 1215, 375), "COLOR");

    // The swatch is an ordinary text box that nothing reads; clicking into it still works.
    txtColor = PlaceControl(new QLineEdit(client), "txtColor", TwipsRect(2400, 1680, 1215, 1335));
    txtColor->setFocusPolicy(Qt::ClickFocus);
    txtColor->setAccessibleName("Color");
    classic::SetColors(txtColor, ColorFromValue(system_color::WindowText), ToQColor(swatchColor_));
    DescribeSwatch();

    Shape2 = MakeShape(client, "Shape2", TwipsRect(2160, 240, 1695, 3015));
    Label6 = MakeLabel(client, "Label6", TwipsRect(360, 3480, 3375, 255),
                       "Enter values: Click toRGB or toHEX to convert", system_color::HighlightText);
    Label6->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Shape3 = MakeShape(client, "Shape3", TwipsRect(240, 3840, 3615, 615));
    cmdToHEX = MakeButton(client, "cmdToHEX", TwipsRect(480, 3960, 855, 375), "To HEX");
    cmdClip = MakeButton(client, "cmdClip", TwipsRect(1560, 3960, 975, 375), "Clip N Quit");
    cmdToRGB = MakeButton(client, "cmdToRGB", TwipsRect(2760, 3960, 855, 375), "To RGB");

    // Tab visits these in this order; the swatch and the scroll bars are no tab stops.
    QWidget::setTabOrder(txtRgbRed, txtRgbGreen);
    QWidget::setTabOrder(txtRgbGreen, txtRgbBlue);
    QWidget::setTabOrder(txtRgbBlue, cmdToHEX);
    QWidget::setTabOrder(cmdToHEX, txtHex);
    QWidget::setTabOrder(txtHex, cmdToRGB);
    QWidget::setTabOrder(cmdToRGB, cmdClip);
}

void frmConvert::CreateMenus() {
    mnuHelp = menuBar()->addMenu("Help");
    mnuHelp->setObjectName("mnuHelp");
    mnuHelpHow = mnuHelp->addAction("How to Use", QKeySequence(Qt::Key_F1), this, &frmConvert::mnuHelpHow_Click);
    mnuHelpHow->setObjectName("mnuHelpHow");
    mnuHelpColor =
        mnuHelp->addAction("About Color", QKeySequence(Qt::Key_F2), this, &frmConvert::mnuHelpColor_Click);
    mnuHelpColor->setObjectName("mnuHelpColor");

    mnuAbout = menuBar()->addMenu("About");
    mnuAbout->setObjectName("mnuAbout");
    mnuAboutHuemint =
        mnuAbout->addAction("Huemint", QKeySequence(Qt::Key_F4), this, &frmConvert::mnuAboutHuemint_Click);
    mnuAboutHuemint->setObjectName("mnuAboutHuemint");
}

}  // namespace huemint::ui
