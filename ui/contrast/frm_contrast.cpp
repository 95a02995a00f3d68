#include "ui/contrast/frm_contrast.h"

#include "color/hex_color.h"
#include "ui/classic/dialog_buttons.h"
#include "ui/classic/graphics.h"
#include "ui/classic/system_colors.h"
#include "ui/color_reading.h"
#include "ui/history/recent_colors.h"
#include "ui/readable_colors.h"
#include "ui/text.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSettings>

namespace huemint::ui {
namespace {

namespace system_color = classic::system_color;

constexpr std::uint32_t kFace = system_color::ButtonFace;
constexpr std::uint32_t kText = system_color::WindowText;
constexpr std::uint32_t kWhite = 0x00FFFFFF;
constexpr color::Rgb kFirstBackground{255, 255, 255};

const QString kTitle = QStringLiteral("Check Contrast");
const QString kBackgroundSetting = QStringLiteral("CheckContrast/Background");
const QString kCopyBusyMessage =
    QStringLiteral("Another program is holding the clipboard.\r\nClick Copy Result again to copy it.");

QString Hex(color::Rgb rgb) { return ToQString(color::FormatHexColor(rgb.red, rgb.green, rgb.blue)); }

// What each level asks, as its row shows it and a screen reader names its result.
QString LevelCaption(color::ContrastLevel level) {
    switch (level) {
        case color::ContrastLevel::NormalAA: return QStringLiteral("Normal text AA (4.5:1)");
        case color::ContrastLevel::NormalAAA: return QStringLiteral("Normal text AAA (7:1)");
        case color::ContrastLevel::LargeAA: return QStringLiteral("Large text AA (3:1)");
        case color::ContrastLevel::LargeAAA: return QStringLiteral("Large text AAA (4.5:1)");
        case color::ContrastLevel::Graphics: return QStringLiteral("UI components and graphics (3:1)");
    }
    return {};
}

QString LevelName(color::ContrastLevel level) {
    switch (level) {
        case color::ContrastLevel::NormalAA: return QStringLiteral("NormalAA");
        case color::ContrastLevel::NormalAAA: return QStringLiteral("NormalAAA");
        case color::ContrastLevel::LargeAA: return QStringLiteral("LargeAA");
        case color::ContrastLevel::LargeAAA: return QStringLiteral("LargeAAA");
        case color::ContrastLevel::Graphics: return QStringLiteral("Graphics");
    }
    return {};
}

// The last background used, or white the first time.
color::Rgb RememberedBackground() {
    const auto parsed = color::ParseHexColor(ToU16(QSettings().value(kBackgroundSetting).toString()));
    const auto* rgb = std::get_if<color::Rgb>(&parsed);
    return rgb != nullptr ? *rgb : kFirstBackground;
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& caption) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    SetReadableColors(label, kText, kFace);
    return label;
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, const QString& spoken) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAccessibleName(spoken);
    button->setAutoDefault(false);  // Enter in a box reads the box; it presses nothing
    SetReadableCaption(button, kText, kFace);
    return button;
}

QLineEdit* MakeBox(QWidget* parent, const QString& name, const QString& spoken) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setAccessibleName(spoken);
    SetReadableColors(box, kText, kWhite);
    return box;
}

// A square of the colour, outlined so that it shows on any face.
QIcon SwatchIcon(color::Rgb rgb, const QColor& outline) {
    QPixmap swatch(16, 16);
    swatch.fill(ToQColor(rgb));
    QPainter painter(&swatch);
    painter.setPen(outline);
    painter.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    return swatch;
}

}  // namespace

frmContrast::frmContrast(platform::Services& services, ColorMemory& memory, color::Rgb text,
                         PickFromScreen pickFromScreen)
    : services_(services), memory_(memory), pickFromScreen_(std::move(pickFromScreen)) {
    setObjectName("frmContrast");
    setWindowTitle(kTitle);
    SetReadableColors(this, kText, kFace);
    CreateControls();

    connect(txtText, &QLineEdit::editingFinished, this, &frmContrast::txtText_LostFocus);
    connect(txtBackground, &QLineEdit::editingFinished, this, &frmContrast::txtBackground_LostFocus);
    connect(txtText, &QLineEdit::returnPressed, this, &frmContrast::txtText_Return);
    connect(txtBackground, &QLineEdit::returnPressed, this, &frmContrast::txtBackground_Return);
    connect(cmdPickText, &QPushButton::clicked, this, &frmContrast::cmdPickText_Click);
    connect(cmdPickBackground, &QPushButton::clicked, this, &frmContrast::cmdPickBackground_Click);
    connect(cmdPasteText, &QPushButton::clicked, this, &frmContrast::cmdPasteText_Click);
    connect(cmdPasteBackground, &QPushButton::clicked, this, &frmContrast::cmdPasteBackground_Click);
    connect(mnuRecentText, &QMenu::aboutToShow, this, &frmContrast::mnuRecentText_AboutToShow);
    connect(mnuRecentBackground, &QMenu::aboutToShow, this, &frmContrast::mnuRecentBackground_AboutToShow);
    connect(cmdSwap, &QPushButton::clicked, this, &frmContrast::cmdSwap_Click);
    connect(cmdNearestAA, &QPushButton::clicked, this, &frmContrast::cmdNearestAA_Click);
    connect(cmdNearestAAA, &QPushButton::clicked, this, &frmContrast::cmdNearestAAA_Click);
    connect(cmdCopy, &QPushButton::clicked, this, &frmContrast::cmdCopy_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmContrast::cmdClose_Click);
    new classic::DialogButtons(this, nullptr, cmdClose);

    check_.background = RememberedBackground();
    SetText(text);
    txtBackground->setText(Hex(check_.background));
    RecentColorsChanged();
    txtText->setFocus();
}

// The boxes lose the focus as the window goes, when nothing is left to read them into.
frmContrast::~frmContrast() {
    txtText->disconnect(this);
    txtBackground->disconnect(this);
}

void frmContrast::CreateControls() {
    auto* grid = new QGridLayout(this);
    lblText = MakeLabel(this, "lblText", "&Text:");
    txtText = MakeBox(this, "txtText", "Text color");
    lblText->setBuddy(txtText);
    cmdPickText = MakeButton(this, "cmdPickText", "Pick", "Pick the text color from the screen");
    cmdPasteText = MakeButton(this, "cmdPasteText", "Paste", "Paste the text color");
    cmdRecentText = MakeButton(this, "cmdRecentText", "Recent", "Choose the text color from Recent Colors");
    mnuRecentText = new QMenu(cmdRecentText);
    mnuRecentText->setObjectName("mnuRecentText");
    cmdRecentText->setMenu(mnuRecentText);
    lblBackground = MakeLabel(this, "lblBackground", "&Background:");
    txtBackground = MakeBox(this, "txtBackground", "Background color");
    lblBackground->setBuddy(txtBackground);
    cmdPickBackground = MakeButton(this, "cmdPickBackground", "Pick", "Pick the background color from the screen");
    cmdPasteBackground = MakeButton(this, "cmdPasteBackground", "Paste", "Paste the background color");
    cmdRecentBackground =
        MakeButton(this, "cmdRecentBackground", "Recent", "Choose the background color from Recent Colors");
    mnuRecentBackground = new QMenu(cmdRecentBackground);
    mnuRecentBackground->setObjectName("mnuRecentBackground");
    cmdRecentBackground->setMenu(mnuRecentBackground);
    cmdSwap = MakeButton(this, "cmdSwap", "S&wap", "Swap text and background");
    grid->addWidget(lblText, 0, 0);
    grid->addWidget(txtText, 0, 1);
    grid->addWidget(cmdPickText, 0, 2);
    grid->addWidget(cmdPasteText, 0, 3);
    grid->addWidget(cmdRecentText, 0, 4);
    grid->addWidget(lblBackground, 1, 0);
    grid->addWidget(txtBackground, 1, 1);
    grid->addWidget(cmdPickBackground, 1, 2);
    grid->addWidget(cmdPasteBackground, 1, 3);
    grid->addWidget(cmdRecentBackground, 1, 4);
    grid->addWidget(cmdSwap, 2, 1);

    lblRatioCaption = MakeLabel(this, "lblRatioCaption", "Contrast ratio:");
    lblRatio = MakeLabel(this, "lblRatio", QString());
    QFont large = lblRatio->font();
    large.setPointSizeF(large.pointSizeF() * 2);
    large.setBold(true);
    lblRatio->setFont(large);
    grid->addWidget(lblRatioCaption, 3, 0);
    grid->addWidget(lblRatio, 3, 1, 1, 4);
    for (std::size_t i = 0; i < color::kContrastLevels.size(); ++i) {
        const color::ContrastLevel level = color::kContrastLevels[i];
        lblLevels[i] = MakeLabel(this, "lblLevel" + LevelName(level), LevelCaption(level) + ":");
        lblResults[i] = MakeLabel(this, "lblResult" + LevelName(level), QString());
        const int row = 4 + static_cast<int>(i);
        grid->addWidget(lblLevels[i], row, 0);
        grid->addWidget(lblResults[i], row, 1, 1, 4);
    }

    // The sample is drawn in the two colours as they are, whatever they are.
    fraSample = new QFrame(this);
    fraSample->setObjectName("fraSample");
    fraSample->setFrameShape(QFrame::Box);
    auto* sample = new QVBoxLayout(fraSample);
    const QString line = QStringLiteral("The quick brown fox jumps over the lazy dog");
    lblSampleNormal = new QLabel(line + QStringLiteral(" (normal text)"), fraSample);
    lblSampleNormal->setObjectName("lblSampleNormal");
    lblSampleLarge = new QLabel(QStringLiteral("Large text, 18 pt"), fraSample);
    lblSampleLarge->setObjectName("lblSampleLarge");
    QFont points18 = font();
    points18.setPointSizeF(18);
    lblSampleLarge->setFont(points18);
    lblSampleBold = new QLabel(QStringLiteral("Large text, 14 pt bold"), fraSample);
    lblSampleBold->setObjectName("lblSampleBold");
    QFont points14Bold = font();
    points14Bold.setPointSizeF(14);
    points14Bold.setBold(true);
    lblSampleBold->setFont(points14Bold);
    for (QLabel* label : {lblSampleNormal, lblSampleLarge, lblSampleBold}) {
        sample->addWidget(label);
    }
    grid->addWidget(fraSample, 9, 0, 1, 5);

    lblNearest = MakeLabel(this, "lblNearest", "Nearest text color of the same hue:");
    cmdNearestAA = MakeButton(this, "cmdNearestAA", QString(), QString());
    cmdNearestAAA = MakeButton(this, "cmdNearestAAA", QString(), QString());
    grid->addWidget(lblNearest, 10, 0, 1, 5);
    grid->addWidget(cmdNearestAA, 11, 0, 1, 2);
    grid->addWidget(cmdNearestAAA, 11, 2, 1, 3);

    cmdCopy = MakeButton(this, "cmdCopy", "&Copy Result", "Copy Result");
    cmdClose = MakeButton(this, "cmdClose", "Close", "Close");
    grid->addWidget(cmdCopy, 12, 0, 1, 2);
    grid->addWidget(cmdClose, 12, 2, 1, 3);

    // Tab follows the rows, each colour's box before its buttons.
    QWidget* const order[] = {txtText,       cmdPickText,         cmdPasteText,       cmdRecentText,
                              txtBackground, cmdPickBackground,   cmdPasteBackground, cmdRecentBackground,
                              cmdSwap,       cmdNearestAA,        cmdNearestAAA,      cmdCopy,
                              cmdClose};
    for (std::size_t i = 1; i < std::size(order); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
    }
}

void frmContrast::txtText_Return() { ReadBox(txtText, true, &frmContrast::SetText); }
void frmContrast::txtBackground_Return() { ReadBox(txtBackground, true, &frmContrast::SetBackground); }

// Leaving a box takes its colour too, but says nothing of a text that is none: the focus
// may be on its way to another program.
void frmContrast::txtText_LostFocus() { ReadBox(txtText, false, &frmContrast::SetText); }
void frmContrast::txtBackground_LostFocus() { ReadBox(txtBackground, false, &frmContrast::SetBackground); }

void frmContrast::ReadBox(QLineEdit* box, bool sayWhyNot, void (frmContrast::*set)(color::Rgb)) {
    const std::optional<color::Rgb> rgb =
        sayWhyNot ? ReadColorOrSay(box->text(), color::ColorSource::Entry, services_.messageBoxes, kTitle)
                  : ReadOpaqueColor(box->text());
    if (rgb) {
        (this->*set)(*rgb);
    }
}

void frmContrast::cmdPickText_Click() {
    pickFromScreen_(this, [this](const QColor& picked) { SetText(ToRgb(picked)); });
}

void frmContrast::cmdPickBackground_Click() {
    pickFromScreen_(this, [this](const QColor& picked) { SetBackground(ToRgb(picked)); });
}

void frmContrast::cmdPasteText_Click() {
    if (const std::optional<color::Rgb> rgb = ReadPastedColor(services_)) {
        SetText(*rgb);
    }
}

void frmContrast::cmdPasteBackground_Click() {
    if (const std::optional<color::Rgb> rgb = ReadPastedColor(services_)) {
        SetBackground(*rgb);
    }
}

void frmContrast::mnuRecentText_AboutToShow() {
    FillRecentColors(mnuRecentText, memory_, [this](color::Rgb rgb) { SetText(rgb); });
}

void frmContrast::mnuRecentBackground_AboutToShow() {
    FillRecentColors(mnuRecentBackground, memory_, [this](color::Rgb rgb) { SetBackground(rgb); });
}

void frmContrast::RecentColorsChanged() {
    const bool any = !memory_.History().Recent(1).empty();
    cmdRecentText->setEnabled(any);
    cmdRecentBackground->setEnabled(any);
}

void frmContrast::cmdSwap_Click() {
    const color::Rgb text = check_.text;
    SetText(check_.background);
    SetBackground(text);
}

void frmContrast::cmdNearestAA_Click() {
    if (check_.nearestAA) {
        SetText(check_.nearestAA->color);
    }
}

void frmContrast::cmdNearestAAA_Click() {
    if (check_.nearestAAA) {
        SetText(check_.nearestAAA->color);
    }
}

void frmContrast::cmdCopy_Click() {
    if (!services_.clipboard.SetText(QString::fromStdString(color::ContrastResultLine(check_)))) {
        services_.messageBoxes.Show(kCopyBusyMessage, ToQString(color::HuemintTipTitle),
                                    platform::MessageIcon::Warning);
    }
}

void frmContrast::cmdClose_Click() { close(); }

void frmContrast::SetText(color::Rgb text) {
    txtText->setText(Hex(text));
    check_ = color::CheckContrast(text, check_.background);
    Update();
}

void frmContrast::SetBackground(color::Rgb background) {
    txtBackground->setText(Hex(background));
    check_ = color::CheckContrast(check_.text, background);
    QSettings().setValue(kBackgroundSetting, Hex(background));
    Update();
}

void frmContrast::Update() {
    const QString ratio = ToQString(color::FormatRatio(check_.ratio));
    lblRatio->setText(ratio);
    lblRatio->setAccessibleName(QStringLiteral("Contrast ratio %1").arg(ratio));
    for (std::size_t i = 0; i < color::kContrastLevels.size(); ++i) {
        const bool passes = check_.passes[i];
        // A mark and a word, never a colour alone.
        lblResults[i]->setText(passes ? QStringLiteral("\u2713 Pass") : QStringLiteral("\u2717 Fail"));
        lblResults[i]->setAccessibleName(LevelCaption(color::kContrastLevels[i]) +
                                         (passes ? QStringLiteral(": pass") : QStringLiteral(": fail")));
    }
    classic::SetColors(fraSample, ToQColor(check_.text), ToQColor(check_.background));
    ShowSuggestion(cmdNearestAA, "AA", check_.nearestAA);
    ShowSuggestion(cmdNearestAAA, "AAA", check_.nearestAAA);
}

void frmContrast::ShowSuggestion(QPushButton* button, const char* level,
                                 const std::optional<color::Suggestion>& suggestion) {
    const QString name = QString::fromLatin1(level);
    button->setEnabled(suggestion.has_value());
    if (!suggestion) {
        button->setIcon(QIcon());
        button->setText(QStringLiteral("%1: none of this hue").arg(name));
        button->setAccessibleName(QStringLiteral("No text color of this hue reaches %1").arg(name));
        return;
    }
    const QString hex = Hex(suggestion->color);
    const bool itself = suggestion->color == check_.text;
    button->setIcon(SwatchIcon(suggestion->color, button->palette().color(QPalette::ButtonText)));
    button->setText(QStringLiteral("%1: %2%3").arg(name, hex, itself ? QStringLiteral(" (this color)") : QString()));
    button->setAccessibleName(QStringLiteral("Use %1 as text color for %2%3")
                                  .arg(hex, name, itself ? QStringLiteral(", the text color already") : QString()));
}

}  // namespace huemint::ui
