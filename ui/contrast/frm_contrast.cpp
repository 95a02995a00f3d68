#include "ui/contrast/frm_contrast.h"

#include "color/contrast_lines.h"
#include "color/hex_color.h"
#include "ui/classic/dialog_buttons.h"
#include "ui/classic/graphics.h"
#include "ui/classic/system_colors.h"
#include "ui/color_reading.h"
#include "ui/contrast/contrast_controls.h"
#include "ui/contrast/frm_contrast_grid.h"
#include "ui/contrast/vision_choice.h"
#include "ui/history/recent_colors.h"
#include "ui/history/swatch_icon.h"
#include "ui/readable_colors.h"
#include "ui/text.h"
#include "ui/workspace/workspace.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace huemint::ui {
namespace {

using namespace contrast_controls;

namespace system_color = classic::system_color;

constexpr std::uint32_t kFace = system_color::ButtonFace;
constexpr std::uint32_t kText = system_color::WindowText;

const QString kTitle = QStringLiteral("Check Contrast");
const QString kBackgroundSetting = QStringLiteral("CheckContrast/Background");
const QString kUnderSetting = QStringLiteral("CheckContrast/Under");
const QString kCopyBusyMessage =
    QStringLiteral("Another program is holding the clipboard.\r\nClick Copy Result again to copy it.");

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

// The colour last used under `key` ("#RRGGBB", or "#RRGGBBAA" where translucent), or
// white the first time and where what is kept is no colour.
color::Rgba Remembered(const platform::Settings& settings, const QString& key) {
    return ReadColor(settings.Value(key).toString()).value_or(color::Rgba{color::kWhite});
}

}  // namespace

frmContrast::frmContrast(Workspace& workspace, color::Rgb textColor)
    : workspace_(workspace), services_(workspace.Services()), memory_(workspace.Memory()) {
    setObjectName("frmContrast");
    setWindowTitle(kTitle);
    SetReadableColors(this, kText, kFace);
    CreateControls();

    connect(txtText, &QLineEdit::editingFinished, this, &frmContrast::txtText_LostFocus);
    connect(txtBackground, &QLineEdit::editingFinished, this, &frmContrast::txtBackground_LostFocus);
    connect(txtUnder, &QLineEdit::editingFinished, this, &frmContrast::txtUnder_LostFocus);
    connect(txtText, &QLineEdit::returnPressed, this, &frmContrast::txtText_Return);
    connect(txtBackground, &QLineEdit::returnPressed, this, &frmContrast::txtBackground_Return);
    connect(txtUnder, &QLineEdit::returnPressed, this, &frmContrast::txtUnder_Return);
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
    connect(cboSimulate, &QComboBox::currentIndexChanged, this, &frmContrast::cboSimulate_Changed);
    connect(cmdContrastGrid, &QPushButton::clicked, this, &frmContrast::cmdContrastGrid_Click);
    connect(&workspace_, &Workspace::HistoryChanged, this, &frmContrast::RecentColorsChanged);
    new classic::DialogButtons(this, nullptr, cmdClose);

    const color::Rgba background = Remembered(services_.settings, kBackgroundSetting);
    const color::Rgb under = color::OpaqueUnder(Remembered(services_.settings, kUnderSetting));
    txtBackground->setText(HexText(background));
    txtUnder->setText(HexText(under));
    txtText->setText(HexText(textColor));
    Check(color::Rgba{textColor}, background, under);
    RecentColorsChanged();
    txtText->setFocus();
}

// The boxes lose the focus as the window goes, when nothing is left to read them into.
frmContrast::~frmContrast() {
    txtText->disconnect(this);
    txtBackground->disconnect(this);
    txtUnder->disconnect(this);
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
    CreateAddedControls();
}

void frmContrast::CreateAddedControls() {
    auto* grid = static_cast<QGridLayout*>(layout());
    lblUnder = MakeLabel(this, "lblUnder", "&Under the background:");
    txtUnder = MakeBox(this, "txtUnder", "Color under the background");
    txtUnder->setAccessibleDescription(QStringLiteral("What a translucent background is painted over"));
    lblUnder->setBuddy(txtUnder);
    grid->addWidget(lblUnder, 13, 0);
    grid->addWidget(txtUnder, 13, 1);
    lblPaintedCaption = MakeLabel(this, "lblPaintedCaption", "Measured as painted:");
    lblPainted = MakeLabel(this, "lblPainted", QString());
    lblPainted->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grid->addWidget(lblPaintedCaption, 14, 0);
    grid->addWidget(lblPainted, 14, 1, 1, 4);
    CreateSimulationControls(grid, 15);
    cmdContrastGrid = MakeButton(this, "cmdContrastGrid", "Contrast &Grid...",
                                 "Contrast Grid of the text and background colors");
    grid->addWidget(cmdContrastGrid, 21, 0, 1, 2);
    QWidget::setTabOrder(cmdClose, txtUnder);
    QWidget::setTabOrder(txtUnder, cboSimulate);
    QWidget::setTabOrder(cboSimulate, cmdContrastGrid);
}

void frmContrast::txtText_Return() { ReadBox(txtText, true, &frmContrast::SetTextColor); }
void frmContrast::txtBackground_Return() { ReadBox(txtBackground, true, &frmContrast::SetBackgroundColor); }
void frmContrast::txtUnder_Return() { ReadBox(txtUnder, true, &frmContrast::SetUnderColor); }

// Leaving a box takes its colour too, but says nothing of a text that is none: the focus
// may be on its way to another program.
void frmContrast::txtText_LostFocus() { ReadBox(txtText, false, &frmContrast::SetTextColor); }
void frmContrast::txtBackground_LostFocus() { ReadBox(txtBackground, false, &frmContrast::SetBackgroundColor); }
void frmContrast::txtUnder_LostFocus() { ReadBox(txtUnder, false, &frmContrast::SetUnderColor); }

void frmContrast::ReadBox(QLineEdit* box, bool sayWhyNot, void (frmContrast::*set)(color::Rgba)) {
    const std::optional<color::Rgba> rgba =
        sayWhyNot ? ReadColorOrSay(box->text(), color::ColorSource::Entry, services_.messageBoxes, kTitle)
                  : ReadColor(box->text());
    if (rgba) {
        (this->*set)(*rgba);
    }
}

void frmContrast::cmdPickText_Click() {
    workspace_.PickFor(this, [this](color::Rgb picked) { SetTextColor(color::Rgba{picked}); });
}

void frmContrast::cmdPickBackground_Click() {
    workspace_.PickFor(this, [this](color::Rgb picked) { SetBackgroundColor(color::Rgba{picked}); });
}

void frmContrast::cmdPasteText_Click() {
    if (const std::optional<color::Rgba> rgba = ReadPastedRgba(services_)) {
        SetTextColor(*rgba);
    }
}

void frmContrast::cmdPasteBackground_Click() {
    if (const std::optional<color::Rgba> rgba = ReadPastedRgba(services_)) {
        SetBackgroundColor(*rgba);
    }
}

void frmContrast::mnuRecentText_AboutToShow() {
    FillRecentColors(mnuRecentText, memory_, [this](color::Rgb rgb) { SetTextColor(color::Rgba{rgb}); });
}

void frmContrast::mnuRecentBackground_AboutToShow() {
    FillRecentColors(mnuRecentBackground, memory_, [this](color::Rgb rgb) { SetBackgroundColor(color::Rgba{rgb}); });
}

void frmContrast::RecentColorsChanged() {
    const bool any = !memory_.History().Recent(1).empty();
    cmdRecentText->setEnabled(any);
    cmdRecentBackground->setEnabled(any);
}

void frmContrast::cmdSwap_Click() {
    const color::Rgba text = check_.givenText;
    SetTextColor(check_.givenBackground);
    SetBackgroundColor(text);
}

// A suggestion keeps the text's alpha.
void frmContrast::cmdNearestAA_Click() {
    if (check_.nearestAA) {
        SetTextColor({check_.nearestAA->color, check_.givenText.alpha});
    }
}

void frmContrast::cmdNearestAAA_Click() {
    if (check_.nearestAAA) {
        SetTextColor({check_.nearestAAA->color, check_.givenText.alpha});
    }
}

// The line of the pair as the simulation chosen sees it, which it names.
void frmContrast::cmdCopy_Click() {
    const color::Vision vision = ChosenVision(cboSimulate->currentIndex());
    if (!services_.clipboard.SetText(QString::fromStdString(color::ContrastResultLine(check_, vision)))) {
        services_.messageBoxes.Show(kCopyBusyMessage, ToQString(color::HuemintTipTitle),
                                    platform::MessageIcon::Warning);
    }
}

void frmContrast::cmdClose_Click() { close(); }

void frmContrast::cmdContrastGrid_Click() {
    OpenContrastGrid(services_, {check_.givenText, check_.givenBackground});
}

void frmContrast::SetTextColor(color::Rgba textColor) {
    txtText->setText(HexText(textColor));
    Check(textColor, check_.givenBackground, check_.under);
}

void frmContrast::SetBackgroundColor(color::Rgba backgroundColor) {
    txtBackground->setText(HexText(backgroundColor));
    services_.settings.SetValue(kBackgroundSetting, HexText(backgroundColor));
    Check(check_.givenText, backgroundColor, check_.under);
}

void frmContrast::SetUnderColor(color::Rgba underColor) {
    const color::Rgb under = color::OpaqueUnder(underColor);
    txtUnder->setText(HexText(under));
    services_.settings.SetValue(kUnderSetting, HexText(under));
    Check(check_.givenText, check_.givenBackground, under);
}

void frmContrast::Check(color::Rgba text, color::Rgba background, color::Rgb under) {
    check_ = color::CheckContrast(text, background, under);
    Update();
}

void frmContrast::Update() {
    const QString ratio = ToQString(color::FormatRatio(check_.ratio));
    lblRatio->setText(ratio);
    lblRatio->setAccessibleName(QStringLiteral("Contrast ratio %1").arg(ratio));
    for (std::size_t i = 0; i < color::kContrastLevels.size(); ++i) {
        const bool passes = check_.passes[i];
        lblResults[i]->setText(ResultText(passes));
        lblResults[i]->setAccessibleName(LevelCaption(color::kContrastLevels[i]) + SpokenResult(passes));
    }
    // The under box matters only under a translucent background; hidden, Tab passes it.
    const bool translucent = !check_.givenBackground.Opaque();
    lblUnder->setVisible(translucent);
    txtUnder->setVisible(translucent);
    const QString painted = QStringLiteral("%1 on %2").arg(HexText(check_.text), HexText(check_.background));
    lblPainted->setText(painted);
    lblPainted->setAccessibleName(QStringLiteral("Measured as painted: text %1, background %2")
                                      .arg(HexText(check_.text), HexText(check_.background)));
    ShowSimulations();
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
    const QString hex = HexText(color::Rgba{suggestion->color, check_.givenText.alpha});
    const bool itself = suggestion->color == check_.givenText.rgb;
    button->setIcon(SwatchIcon(suggestion->color, button->palette().color(QPalette::ButtonText)));
    button->setText(QStringLiteral("%1: %2%3").arg(name, hex, itself ? QStringLiteral(" (this color)") : QString()));
    button->setAccessibleName(QStringLiteral("Use %1 as text color for %2%3")
                                  .arg(hex, name, itself ? QStringLiteral(", the text color already") : QString()));
}

}  // namespace huemint::ui
