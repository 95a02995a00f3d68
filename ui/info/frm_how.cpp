#include "ui/info/frm_how.h"

#include "ui/classic/system_colors.h"
#include "ui/classic/twips.h"
#include "ui/info/help_window.h"
#include "ui/readable_colors.h"

#include <QLabel>
#include <QPushButton>

namespace huemint::ui {
namespace {

using classic::TwipsRect;

constexpr std::uint32_t kBackground = classic::system_color::Desktop;
constexpr std::uint32_t kWhite = 0x00FFFFFF;
constexpr std::uint32_t kDarkGrey = 0x00404040;
constexpr std::uint32_t kLightGrey = 0x00E0E0E0;
constexpr qreal kHeadingPoints = 12.0;

QLabel* MakeParagraph(QWidget* parent, const QString& name, const QRect& geometry, const QString& text) {
    return help::MakeLabel(parent, name, geometry, text, kWhite, kBackground);
}

// Headings are set on their labels' bottom edge less a pixel, not on the top: the
// stand-ins for the layout's font have a line about as tall as these labels, and drawn
// unhinted on a scaled screen their descenders reach further down. From the top they
// would run past the bottom.
QLabel* MakeHeading(QWidget* parent, const QString& name, const QRect& geometry, const QString& text) {
    QLabel* label = help::MakeHeading(parent, name, geometry, text, kWhite, kBackground, kHeadingPoints);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    label->setIndent(1);
    return label;
}

}  // namespace

frmHow::frmHow() {
    help::SetUpWindow(this, "frmHow", "  How to use this tool.", 6165, 5925, ":/info/frm-how.xpm", kBackground);

    Shape5 = MakeOutline(this, "Shape5", TwipsRect(120, 120, 5895, 5655), kDarkGrey, kBackground);
    Shape1 = MakeOutline(this, "Shape1", TwipsRect(240, 240, 5655, 5415), kWhite, kBackground);
    Label2 = MakeHeading(this, "Label2", TwipsRect(1260, 360, 3615, 255), "RGB and HEX inputs");
    Shape2 = MakeOutline(this, "Shape2", TwipsRect(540, 720, 5055, 975), kLightGrey, kBackground);
    Label1 = MakeParagraph(this, "Label1", TwipsRect(660, 840, 4815, 975),
                           "  There are input boxes for the three RGB values and one for the HEX value of a "
                           "color. Change them at any time: neither side is updated from the other until you "
                           "click toHEX or toRGB.");
    Label3 = MakeHeading(this, "Label3", TwipsRect(1260, 1920, 3615, 255), "Color Box");
    Shape3 = MakeOutline(this, "Shape3", TwipsRect(540, 2280, 5055, 975), kLightGrey, kBackground);
    Label4 = MakeParagraph(this, "Label4", TwipsRect(660, 2400, 4815, 855),
                           "The Color Box previews the RGB or HEX value you entered and is updated when you "
                           "click toHEX or toRGB. Very small changes may not show a visible difference; a "
                           "browser is the best test of a color.");
    Label5 = MakeHeading(this, "Label5", TwipsRect(1260, 3480, 3615, 255), "Clip N Quit");
    Shape4 = MakeOutline(this, "Shape4", TwipsRect(540, 3840, 5055, 1215), kLightGrey, kBackground);
    Label6 = MakeParagraph(this, "Label6", TwipsRect(720, 3960, 4695, 975),
                           "  Clip N Quit quits the application and leaves the last converted value on the "
                           "clipboard (after toHEX, the HEX value). HEX values take the form #000000, and RGB "
                           "values on the clipboard look like RGB(0,0,0).");
    cmdClose = help::MakeCloseButton(this, TwipsRect(2460, 5160, 1215, 375), kBackground);
    connect(cmdClose, &QPushButton::clicked, this, &frmHow::cmdClose_Click);
    help::LayFramesOverLabels(this);
}

void frmHow::cmdClose_Click() { close(); }

}  // namespace huemint::ui
