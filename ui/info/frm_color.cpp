#include "ui/info/frm_color.h"

#include "ui/classic/system_colors.h"
#include "ui/classic/twips.h"
#include "ui/info/help_window.h"
#include "ui/readable_colors.h"

#include <QLabel>
#include <QPushButton>

namespace huemint::ui {
namespace {

using classic::TwipsRect;
namespace system_color = classic::system_color;

constexpr std::uint32_t kBackground = system_color::ButtonFace;
constexpr std::uint32_t kText = system_color::WindowText;
constexpr std::uint32_t kNavy = 0x00800000;
constexpr qreal kHeadingPoints = 9.75;
constexpr qreal kScaleTitlePoints = 8.25;

QLabel* MakeParagraph(QWidget* parent, const QString& name, const QRect& geometry, const QString& text) {
    return help::MakeLabel(parent, name, geometry, text, kText, kBackground);
}

QLabel* MakeHeading(QWidget* parent, const QString& name, const QRect& geometry, const QString& text) {
    return help::MakeHeading(parent, name, geometry, text, kText, kBackground, kHeadingPoints);
}

// The blanks line the decimal values up over their hexadecimal digits.
QLabel* MakeScaleRow(QWidget* parent, const QString& name, const QRect& geometry, const QString& text) {
    QLabel* label = MakeParagraph(parent, name, geometry, text);
    label->setWordWrap(false);
    return label;
}

}  // namespace

frmColor::frmColor() {
    help::SetUpWindow(this, "frmColor", "  About Colors and Number Systems", 6720, 6585, ":/info/frm-color.xpm",
                      kBackground);

    Label3 = help::MakeHeading(this, "Label3", TwipsRect(240, 120, 6135, 495),
                               "A background on Number systems and the use of Color.", kNavy, kBackground,
                               kHeadingPoints);
    Shape2 = MakeOutline(this, "Shape2", TwipsRect(120, 480, 6495, 6015), kText, kBackground);
    Label4 = MakeHeading(this, "Label4", TwipsRect(2460, 720, 1695, 255), "RGB");
    Label5 = MakeParagraph(this, "Label5", TwipsRect(480, 960, 5655, 735),
                           "...is written in the familiar decimal system, with values from 0 to 255 for each of "
                           "red, green and blue, the three colors of the additive color process that most "
                           "graphics programs use.");
    Label6 = MakeHeading(this, "Label6", TwipsRect(2700, 1920, 1215, 255), "BINARY");
    Label7 = MakeParagraph(this, "Label7", TwipsRect(480, 2160, 5655, 975),
                           "...is what a computer uses for everything. A binary digit is only 0 or 1, because a "
                           "circuit is either off or on. Bits are used in groups, the smallest of which is the "
                           "byte of 8 bits.");
    Label8 = MakeHeading(this, "Label8", TwipsRect(2700, 3360, 1215, 255), "HEX");
    Label9 = MakeParagraph(this, "Label9", TwipsRect(420, 3600, 5775, 855),
                           "...was chosen as the color number system of HTML because 16 is a multiple of 2, so a "
                           "computer stores hexadecimal information far more efficiently than decimal. One byte "
                           "of 8 bits has 256 possible values, running from 0 to 255.");
    Label10 = help::MakeHeading(this, "Label10", TwipsRect(600, 4680, 5415, 255),
                                "Value scale for Decimal (base 10) vs. Hexidecimal (base 16)",
                                system_color::HighlightText, kBackground, kScaleTitlePoints);
    Shape1 = MakeOutline(this, "Shape1", TwipsRect(540, 5040, 5535, 855), system_color::WindowBackground,
                               kBackground);
    Label1 = MakeScaleRow(this, "Label1", TwipsRect(900, 5160, 5055, 255),
                          "0   1   2   3   4   5   6   7   8   9   10   11  12  13  14  15      Base 10");
    Label2 = MakeScaleRow(this, "Label2", TwipsRect(900, 5520, 4815, 255),
                          "0   1   2   3   4   5   6   7   8   9    A     B   C    D    E    F      Base 16");
    cmdClose = help::MakeCloseButton(this, TwipsRect(2700, 6000, 1215, 375), kBackground);
    connect(cmdClose, &QPushButton::clicked, this, &frmColor::cmdClose_Click);
    help::LayFramesOverLabels(this);
}

void frmColor::cmdClose_Click() { close(); }

}  // namespace huemint::ui
