// The About box's controls, as laid out in twips.

#include "ui/info/frm_about.h"

#include "ui/classic/fonts.h"
#include "ui/classic/graphics.h"
#include "ui/classic/system_colors.h"
#include "ui/classic/twips.h"
#include "ui/readable_colors.h"

#include <QBitmap>
#include <QLabel>
#include <QPushButton>

namespace huemint::ui {
namespace {

using classic::ColorFromValue;
using classic::PlaceControl;
using classic::TwipsRect;

constexpr std::uint32_t kBlack = 0x00000000;
constexpr std::uint32_t kLinkBlue = 0x00FF0000;

const char* const kDescription =
    "As small a utility as possible for converting RGB colour values to HEX and back. Put it "
    "anywhere you like, on the desktop for instance, and start it with a double-click.";
const char* const kCompanionNote =
    "A guide to web colours goes with it: get it from the homepage above or from freeware "
    "download sites.";
const char* const kDisclaimer =
    "This software is freeware, given without warranties or liabilities of any kind. Pass it on "
    "freely, as long as the file stays intact.";

QLabel* MakeLabel(QWidget* parent, const QString& name, const QRect& geometry, const QString& caption) {
    auto* label = PlaceControl(new QLabel(caption, parent), name, geometry);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

void SetTextColor(QWidget* widget, std::uint32_t color) {
    QPalette palette = widget->palette();
    palette.setColor(widget->foregroundRole(), ColorFromValue(color));
    widget->setPalette(palette);
}

QLabel* MakeHeading(QWidget* parent, const QString& name, const QRect& geometry, const QString& caption,
                    std::uint32_t color) {
    QLabel* label = MakeLabel(parent, name, geometry, caption);
    label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    label->setFont(classic::SansSerifFont(9.75, classic::FontStyle::Bold));
    SetTextColor(label, color);
    return label;
}

// A picture enlarged pixel for pixel to a screen's scale: it stays sharp, where the
// toolkit would smooth it, and the platform shows it as it is.
QImage Enlarged(const QString& file, qreal scale) {
    const QImage image(file);
    QImage enlarged = image.scaled(image.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    enlarged.setDevicePixelRatio(scale);
    return enlarged;
}

// A pointing hand at the screen's scale, its hot spot on the fingertip. The platforms
// take a bitmap cursor's hot spot in the bitmap's own pixels.
QCursor HandCursor(qreal scale) {
    const QPoint hotSpot = (QPointF(5, 0) * scale).toPoint();
    return {QBitmap::fromImage(Enlarged(QStringLiteral(":/info/hand-cursor.xbm"), scale)),
            QBitmap::fromImage(Enlarged(QStringLiteral(":/info/hand-cursor-mask.xbm"), scale)), hotSpot.x(),
            hotSpot.y()};
}

QLabel* MakeLink(QWidget* parent, const QString& name, const QRect& geometry, const QString& caption) {
    QLabel* label = MakeLabel(parent, name, geometry, caption);
    label->setWordWrap(false);
    label->setFont(classic::SansSerifFont(8.25, classic::FontStyle::Underline));
    SetTextColor(label, kLinkBlue);
    label->setCursor(HandCursor(label->devicePixelRatio()));
    label->adjustSize();  // sized to its text, from the same top-left corner
    return label;
}

// A horizontal line from `from` to `toX`, in twips, `width` pixels thick from its top down.
QWidget* MakeLine(QWidget* parent, const QString& name, QPoint from, int toX, std::uint32_t color, int width) {
    const QPoint left = classic::TwipsPoint(from.x(), from.y());
    const int right = classic::TwipsToPixels(toX);
    auto* line = PlaceControl(new QWidget(parent), name, QRect(left.x(), left.y(), right - left.x(), width));
    classic::SetBackground(line, ColorFromValue(color));
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    return line;
}

// The faces are the button face colour; a dark style may draw them dark whatever that is.
QPushButton* MakeButton(QWidget* parent, const QString& name, const QRect& geometry, const QString& caption) {
    auto* button = PlaceControl(new QPushButton(caption, parent), name, geometry);
    SetReadableCaption(button, classic::system_color::WindowText, classic::system_color::ButtonFace);
    return button;
}

}  // namespace

void frmAbout::CreateControls() {
    // The default background and text colours, as a pair, under the black texts.
    classic::SetColors(this, ColorFromValue(classic::system_color::WindowText),
                        ColorFromValue(classic::system_color::ButtonFace));

    // The buttons come first: OK has the focus when the box opens, and Tab goes on to
    // System Info.
    cmdOK = MakeButton(this, "cmdOK", TwipsRect(4245, 3585, 1260, 345), "OK");
    cmdSysInfo = MakeButton(this, "cmdSysInfo", TwipsRect(4260, 4035, 1245, 345), "&System Info...");
    cmdOK->setFocus();

    // The picture box takes its picture's size plus a one-pixel frame.
    picIcon = PlaceControl(new QLabel(this), "picIcon", TwipsRect(240, 240, 510, 510));
    picIcon->setPixmap(QPixmap::fromImage(Enlarged(QStringLiteral(":/info/about-picture.xpm"), devicePixelRatio())));
    picIcon->setFrameStyle(QFrame::Box | QFrame::Plain);
    picIcon->setLineWidth(1);
    picIcon->adjustSize();
    classic::SetBackground(picIcon, ColorFromValue(classic::system_color::WindowBackground));

    lblTitle = MakeLabel(this, "lblTitle", TwipsRect(1050, 240, 3885, 360), "Application Title");
    SetTextColor(lblTitle, kBlack);
    lblVersion = MakeLabel(this, "lblVersion", TwipsRect(1050, 660, 3885, 225), "Version");
    lblDescription = MakeLabel(this, "lblDescription", TwipsRect(1080, 1005, 3885, 1050), kDescription);
    SetTextColor(lblDescription, kBlack);

    Label1 = MakeHeading(this, "Label1", TwipsRect(1080, 2160, 1335, 255), "HOMEPAGE:", 0x00004000);
    lblLinks[0] = MakeLink(this, "lblLinks_0", TwipsRect(2760, 2160, 1545, 195), "www.huemint.org");
    Label2 = MakeHeading(this, "Label2", TwipsRect(960, 2400, 1695, 255), "Email Address:", 0x00404000);
    lblLinks[1] = MakeLink(this, "lblLinks_1", TwipsRect(2760, 2400, 1935, 195), "hello@huemint.org");
    Label3 = MakeLabel(this, "Label3", TwipsRect(1080, 2760, 3855, 615), kCompanionNote);

    // An engraved separator: a grey line over a white line of double width.
    Line1[1] = MakeLine(this, "Line1_1", {90, 3525}, 5654, 0x00808080, 1);
    Line1[0] = MakeLine(this, "Line1_0", {105, 3540}, 5654, 0x00FFFFFF, 2);

    lblDisclaimer = MakeLabel(this, "lblDisclaimer", TwipsRect(255, 3585, 3870, 825), kDisclaimer);
    SetTextColor(lblDisclaimer, kBlack);
}

}  // namespace huemint::ui
