#include "ui/main/frm_convert.h"

#include "color/component_entry.h"
#include "color/component_numbers.h"
#include "color/hex_color.h"
#include "ui/classic/dialog_buttons.h"
#include "ui/classic/graphics.h"
#include "ui/classic/system_colors.h"
#include "ui/text.h"
#include "ui/classic/twips.h"
#include "ui/color_reading.h"
#include "ui/readable_colors.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <array>

namespace huemint::ui {
namespace {

constexpr QSize kClientSize(classic::TwipsToPixels(4155), classic::TwipsToPixels(4665));
constexpr std::uint32_t kFrameColor = 0x00990000;  // RGB(0, 0, 153)
constexpr int kDrawWidth = 4;

double ReadComponent(const QLineEdit* box) { return color::ReadLeadingNumber(ToU16(box->text())); }

void PutCaretAtEnd(QLineEdit* box) {
    box->setCursorPosition(static_cast<int>(box->text().size()));  // also drops any selection
}

}  // namespace

frmConvert::frmConvert(platform::Services& services)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                               Qt::MSWindowsFixedSizeDialogHint),
      services_(services),
      workspace_(services, this) {
    setObjectName("frmConvert");
    setWindowTitle(QGuiApplication::applicationDisplayName());
    setWindowIcon(QGuiApplication::windowIcon());

    client_ = new classic::PersistentCanvas(this);
    client_->setObjectName("client");
    client_->setFixedSize(kClientSize);
    SetReadableColors(client_, classic::system_color::WindowText, classic::system_color::Desktop);
    setCentralWidget(client_);

    CreateControls(client_);
    CreateMenus();
    CreatePicking();
    CreatePasting();
    CreateHistory();
    CreateSwatchMenu();
    CreateContrastCheck();
    CreatePalettes();
    new classic::DialogButtons(this, cmdClip, cmdClip);

    for (QLineEdit* box : {txtRgbRed, txtRgbGreen, txtRgbBlue}) {
        box->installEventFilter(this);
    }
    connect(HScroll1, &QScrollBar::valueChanged, this, &frmConvert::HScroll1_Change);
    connect(HScroll2, &QScrollBar::valueChanged, this, &frmConvert::HScroll2_Change);
    connect(HScroll3, &QScrollBar::valueChanged, this, &frmConvert::HScroll3_Change);
    connect(cmdToHEX, &QPushButton::clicked, this, &frmConvert::cmdToHEX_Click);
    connect(cmdToRGB, &QPushButton::clicked, this, &frmConvert::cmdToRGB_Click);
    connect(cmdClip, &QPushButton::clicked, this, &frmConvert::cmdClip_Click);
    connect(&workspace_, &Workspace::ColorUsed, this, &frmConvert::ShowColor);

    Form_Load();
    setFixedSize(sizeHint());
}

void frmConvert::Form_Load() {
    // The boxes lie over the middle of their bars, so that only the arrows show.
    HScroll1->lower();
    HScroll2->lower();
    HScroll3->lower();
    classic::SendGraphicalControlsToBack(client_);

    txtRgbRed->setCursorPosition(1);
    txtRgbRed->setFocus();

    client_->DrawBox({0, 0}, {kClientSize.width(), kClientSize.height()}, classic::ColorFromValue(kFrameColor),
                     kDrawWidth);
}

// A window shortcut, not a menu bar item: the menus stay as they are.
QAction* frmConvert::AddShortcut(const QString& text, const char* name, const QKeySequence& key,
                                 void (frmConvert::*handler)()) {
    auto* item = new QAction(text, this);
    item->setObjectName(name);
    item->setShortcut(key);
    connect(item, &QAction::triggered, this, handler);
    addAction(item);
    return item;
}

bool frmConvert::eventFilter(QObject* watched, QEvent* event) {
    // A held key repeats, but counts as released once, at its end.
    if (event->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
        if (watched == txtRgbRed) {
            txtRgbRed_KeyUp();
        } else if (watched == txtRgbGreen) {
            txtRgbGreen_KeyUp();
        } else if (watched == txtRgbBlue) {
            txtRgbBlue_KeyUp();
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmConvert::txtRgbRed_KeyUp() { ComponentKeyUp(txtRgbRed, HScroll1); }
void frmConvert::txtRgbGreen_KeyUp() { ComponentKeyUp(txtRgbGreen, HScroll2); }
void frmConvert::txtRgbBlue_KeyUp() { ComponentKeyUp(txtRgbBlue, HScroll3); }
void frmConvert::HScroll1_Change() { ScrollBarChange(HScroll1, txtRgbRed); }
void frmConvert::HScroll2_Change() { ScrollBarChange(HScroll2, txtRgbGreen); }
void frmConvert::HScroll3_Change() { ScrollBarChange(HScroll3, txtRgbBlue); }

void frmConvert::ComponentKeyUp(QLineEdit* box, QScrollBar* bar) {
    const color::ClampedComponent clamped = color::ClampComponent(ToU16(box->text()));
    if (clamped.replacementText) {
        box->setText(ToQString(*clamped.replacementText));
    }
    bar->setValue(clamped.barValue);  // a new value rewrites the box before the caret moves
    PutCaretAtEnd(box);
}

void frmConvert::ScrollBarChange(QScrollBar* bar, QLineEdit* box) {
    box->setText(ToQString(color::FormatScrollText(static_cast<std::int16_t>(bar->value()))));
    PutCaretAtEnd(box);
}

void frmConvert::cmdToHEX_Click() {
    struct Entry {
        QLineEdit* box;
        color::Component component;
        double value;
    };
    const std::array<Entry, 3> entries = {{
        {txtRgbRed, color::Component::Red, ReadComponent(txtRgbRed)},
        {txtRgbGreen, color::Component::Green, ReadComponent(txtRgbGreen)},
        {txtRgbBlue, color::Component::Blue, ReadComponent(txtRgbBlue)},
    }};
    for (const Entry& entry : entries) {
        // Below 0 only gets here by pasting without a key release; it fails like above 255.
        if (entry.box->text().isEmpty() || entry.value > 255.0 || entry.value < 0.0) {
            services_.messageBoxes.Show(ToQString(color::ComponentRangeMessage(entry.component)));
            entry.box->setFocus();
            return;
        }
    }
    const double red = entries[0].value;
    const double green = entries[1].value;
    const double blue = entries[2].value;
    ShowHexResult(ToQString(color::FormatHexColor(red, green, blue)),
                  {color::RoundToComponent(red), color::RoundToComponent(green), color::RoundToComponent(blue)});
}

void frmConvert::ShowHexResult(const QString& hex, color::Rgb rgb) {
    txtHex->setText(hex);
    PaintSwatch(rgb);
    if (CopyHexColor(hex)) {
        workspace_.Memory().Remember(rgb);
    }
}

void frmConvert::ShowColor(color::Rgb rgb) {
    WriteComponent(txtRgbRed, HScroll1, rgb.red);
    WriteComponent(txtRgbGreen, HScroll2, rgb.green);
    WriteComponent(txtRgbBlue, HScroll3, rgb.blue);
    ShowHexResult(HexText(rgb), rgb);
}

bool frmConvert::CopyHexColor(const QString& hex) {
    if (!services_.clipboard.SetText(hex)) {
        services_.messageBoxes.Show(ToQString(color::ClipboardBusyMessage), ToQString(color::HuemintTipTitle),
                                    platform::MessageIcon::Warning);
        return false;
    }
    return true;
}

void frmConvert::cmdToRGB_Click() {
    const auto parsed = color::ParseHexColor(ToU16(txtHex->text()));
    if (const auto* rejection = std::get_if<color::HexRejection>(&parsed)) {
        if (*rejection == color::HexRejection::WrongForm) {
            services_.messageBoxes.Show(ToQString(color::HexFormatPrompt), ToQString(color::HuemintTipTitle));
        } else {
            services_.messageBoxes.Show(ToQString(color::InvalidHexCharacterMessage));
        }
        return;
    }
    const color::Rgb rgb = std::get<color::Rgb>(parsed);
    WriteComponent(txtRgbRed, HScroll1, rgb.red);
    WriteComponent(txtRgbGreen, HScroll2, rgb.green);
    WriteComponent(txtRgbBlue, HScroll3, rgb.blue);
    PaintSwatch(rgb);
    // The one failure that can happen after the checks; what was written stays.
    if (!services_.clipboard.SetText(ToQString(color::FormatRgbColor(rgb.red, rgb.green, rgb.blue)))) {
        services_.messageBoxes.Show(ToQString(color::ConversionProblemWarning), ToQString(color::HuemintTipTitle),
                                    platform::MessageIcon::Warning);
        return;
    }
    workspace_.Memory().Remember(rgb);
}

void frmConvert::WriteComponent(QLineEdit* box, QScrollBar* bar, std::uint8_t value) {
    box->setText(ToQString(color::FormatPlainDecimal(value)));
    bar->setValue(value);  // only a different value rewrites the box in the bar's form
}

void frmConvert::PaintSwatch(color::Rgb rgb) {
    swatchColor_ = rgb;
    workspace_.SetCurrentColor(rgb);
    classic::SetBackground(txtColor, ToQColor(rgb));
    DescribeSwatch();
}

// Screen readers tell the swatch's colour in the notation of the hexadecimal box.
void frmConvert::DescribeSwatch() {
    txtColor->setAccessibleDescription(HexText(swatchColor_));
}

// Closing hides the window; the program ends once no window of it is left open.
void frmConvert::cmdClip_Click() { close(); }

void frmConvert::mnuHelpHow_Click() { workspace_.ShowHowToUse(); }
void frmConvert::mnuHelpColor_Click() { workspace_.ShowAboutColor(); }
void frmConvert::mnuAboutHuemint_Click() { workspace_.ShowAbout(); }

}  // namespace huemint::ui
