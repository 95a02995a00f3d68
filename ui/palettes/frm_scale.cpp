/*
 * Shows one colour as a tonal scale or as one of its harmonies, and hands what is shown to a
 * palette, the clipboard or a file. Two things decide the content, color_ and the row chosen in
 * cboShow: Refresh draws the list from them, and Shown works the colours out again from them
 * instead of reading the list's rows. Typed text reaches color_ through txtColor_Return, so text
 * not yet entered with Return changes neither the list nor what is saved. The controls have to
 * exist before the first Refresh, which reads cboShow and fills lstSteps.
 */
#include "ui/palettes/frm_scale.h"

#include "color/contrast_check.h"
#include "color/tonal_scale.h"
#include "ui/classic/dialog_buttons.h"
#include "ui/classic/system_colors.h"
#include "ui/color_reading.h"
#include "ui/history/swatch_icon.h"
#include "ui/list_window_buttons.h"
#include "ui/palettes/list_files.h"
#include "ui/palettes/palette_memory.h"
#include "ui/readable_colors.h"
#include "ui/workspace/workspace.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

#include <algorithm>
#include <array>

namespace huemint::ui {
namespace {

namespace system_color = classic::system_color;

// What the list shows: the scale, then each harmony.
constexpr std::array<const char*, 6> kShown = {"Tonal scale", "Complementary", "Analogous", "Triadic",
                                               "Split complementary", "Tetradic"};

// The mark follows the flag passed in, not the formatted ratio, so however the digits are rounded,
// the mark cannot change with them.
QString RatioText(double ratio, bool aa) {
    return QString::fromStdString(color::FormatRatio(ratio)) + (aa ? QStringLiteral(" AA") : QString());
}

// "500 #EC4899, 3.68:1 on white, 5.71:1 AA on black": as the eye sees it, and a screen reader.
QString StepText(const color::ScaleStep& step) {
    // The first arg takes %1 and the second call fills the three markers left, %2 to %4, in one
    // pass, so text put in for one is not searched for another.
    return QStringLiteral("%1 %2, %3 on white, %4 on black")
        .arg(step.name)
        .arg(HexText(step.color), RatioText(step.onWhite, step.aaOnWhite), RatioText(step.onBlack, step.aaOnBlack));
}

}  // namespace

frmScale::frmScale(Workspace& workspace, color::Rgb color) : workspace_(workspace), color_(color) {
    setObjectName("frmScale");
    setWindowTitle(QStringLiteral("Scale"));
    setWindowIcon(QGuiApplication::windowIcon());
    SetReadableColors(this, system_color::WindowText, system_color::ButtonFace);
    CreateControls();
    // Needed for the first fill: the combo box took its first row before any handler was
    // connected, so no change signal has drawn the list.
    Refresh();
}

void frmScale::CreateControls() {
    auto* columns = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    columns->addLayout(left, 1);
    auto* fields = new QFormLayout;
    left->addLayout(fields);
    txtColor = new QLineEdit(HexText(color_), this);
    txtColor->setObjectName("txtColor");
    txtColor->setAccessibleName(QStringLiteral("Color"));
    auto* lblColor = new QLabel(QStringLiteral("C&olor:"), this);
    lblColor->setBuddy(txtColor);
    fields->addRow(lblColor, txtColor);
    cboShow = new QComboBox(this);
    cboShow->setObjectName("cboShow");
    cboShow->setAccessibleName(QStringLiteral("Show"));
    // The order of kShown is a rule, not just a display order: row 0 has to be the scale, and the
    // rows after it have to follow the values of color::Harmony, because Refresh and Shown turn
    // the row number into a harmony.
    for (const char* shown : kShown) {
        cboShow->addItem(QString::fromLatin1(shown));
    }
    auto* lblShow = new QLabel(QStringLiteral("&Show:"), this);
    lblShow->setBuddy(cboShow);
    fields->addRow(lblShow, cboShow);
    lstSteps = new QListWidget(this);
    lstSteps->setObjectName("lstSteps");
    lstSteps->setAccessibleName(QStringLiteral("Colors"));
    lstSteps->setIconSize(QSize(16, 16));
    SetReadableColors(lstSteps, system_color::WindowText, system_color::WindowBackground);
    // Wide and tall enough for the longest step's line and all eleven, without scrolling.
    const QFontMetrics metrics = lstSteps->fontMetrics();
    // A row is at least 16 high because the swatch is, even with a smaller font. One row more than
    // the steps is allowed for: with eleven steps and a font 20 high, that is 12 * 20 + 8 = 248.
    lstSteps->setMinimumSize(
        metrics.horizontalAdvance(QStringLiteral("950 #FFFFFF, 20.00:1 AA on white, 20.00:1 AA on black")) + 48,
        static_cast<int>(color::kScaleSteps + 1) * std::max(metrics.height(), 16) + 8);
    left->addWidget(lstSteps, 1);
    lblMessage = new QLabel(this);
    lblMessage->setObjectName("lblMessage");
    left->addWidget(lblMessage);
    txtName = new QLineEdit(QStringLiteral("brand"), this);
    txtName->setObjectName("txtName");
    txtName->setAccessibleName(QStringLiteral("Name"));
    auto* lblName = new QLabel(QStringLiteral("&Name:"), this);
    lblName->setBuddy(txtName);
    auto* nameRow = new QFormLayout;
    nameRow->addRow(lblName, txtName);
    left->addLayout(nameRow);
    for (QLabel* label : {lblColor, lblShow, lblName, lblMessage}) {
        SetReadableColors(label, system_color::WindowText, system_color::ButtonFace);
    }

    auto* buttons = new QVBoxLayout;
    columns->addLayout(buttons);
    cmdSaveAsPalette = AddColumnButton(this, buttons, "cmdSaveAsPalette", QStringLiteral("Save as &Palette"));
    cmdCopyAs = AddColumnButton(this, buttons, "cmdCopyAs", QStringLiteral("Copy &As"));
    mnuCopyAs = new QMenu(cmdCopyAs);
    mnuCopyAs->setObjectName("mnuCopyAs");
    for (const ListExport& each : ListExports()) {
        // The form is copied into the lambda, since the lambda runs long after the loop's
        // reference is gone. Passing this as the context ends the connection with the window.
        mnuCopyAs->addAction(QString::fromLatin1(each.label), this, [this, form = each.form] { mnuCopyAs_Click(form); });
    }
    cmdCopyAs->setMenu(mnuCopyAs);
    cmdExport = AddColumnButton(this, buttons, "cmdExport", QStringLiteral("&Export..."));
    buttons->addStretch();
    cmdClose = AddColumnButton(this, buttons, "cmdClose", QStringLiteral("Close"));
    new classic::DialogButtons(this, nullptr, cmdClose);  // Esc closes

    // Connected after the combo box is filled: adding its first item makes row 0 current, and a
    // handler connected by then would have run Refresh while lstSteps was still null.
    connect(txtColor, &QLineEdit::returnPressed, this, &frmScale::txtColor_Return);
    connect(cboShow, &QComboBox::currentIndexChanged, this, &frmScale::cboShow_Change);
    connect(cmdSaveAsPalette, &QPushButton::clicked, this, &frmScale::cmdSaveAsPalette_Click);
    connect(cmdExport, &QPushButton::clicked, this, &frmScale::cmdExport_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    // The list takes the focus, so the arrow keys walk the colours as soon as the window is up.
    lstSteps->setFocus();
}

// Builds the rows anew each time, so the selection is lost and set again at the end. The message
// label is left alone; its text belongs to the handlers.
void frmScale::Refresh() {
    lstSteps->clear();
    if (cboShow->currentIndex() == 0) {
        for (const color::ScaleStep& step : color::TonalScale(color_)) {
            // Giving the list as the parent also appends the item and makes the list its owner, so
            // nothing here adds or deletes it.
            auto* item = new QListWidgetItem(SwatchIcon(step.color), StepText(step), lstSteps);
            item->setData(Qt::AccessibleTextRole, item->text());
        }
        // The index from OwnStep is used as a row number, which holds only while the rows stand in
        // the order TonalScale gives them, one a step.
        lstSteps->setCurrentRow(static_cast<int>(color::OwnStep(color_)));
        return;
    }
    // Row 0 is the scale, so harmonies start one row later: row 3, Triadic, becomes harmony value
    // 2. Shown does the same sum, and the two have to stay alike.
    const auto harmony = static_cast<color::Harmony>(cboShow->currentIndex() - 1);
    for (const color::Rgb turned : color::Harmonies(color_, harmony)) {
        auto* item = new QListWidgetItem(SwatchIcon(turned), HexText(turned), lstSteps);
        item->setData(Qt::AccessibleTextRole, item->text());
    }
    lstSteps->setCurrentRow(0);
}

// Names come from txtName at the moment of the call, so a changed name needs no Refresh.
color::NamedColors frmScale::Shown() const {
    // A name of nothing but spaces counts as empty and gives "brand", so a list never goes out
    // nameless.
    const std::string name = txtName->text().trimmed().isEmpty() ? "brand" : txtName->text().trimmed().toStdString();
    if (cboShow->currentIndex() == 0) {
        return color::ScaleColors(name, color::TonalScale(color_));
    }
    color::NamedColors list{name, {}};
    int place = 1;
    for (const color::Rgb turned :
         color::Harmonies(color_, static_cast<color::Harmony>(cboShow->currentIndex() - 1))) {
        // Numbered from 1 in the order of the rows: with the name "accent", the third row is saved
        // as accent-3.
        list.colors.push_back({name + "-" + std::to_string(place++), color::Rgba{turned}});
    }
    return list;
}

// A colour that cannot be read leaves color_ and the list as they were and says so. One that can
// be read also clears the label, including what an earlier save wrote there.
void frmScale::txtColor_Return() {
    const std::optional<color::Rgb> read = ReadOpaqueColor(txtColor->text());
    lblMessage->setText(read ? QString() : QStringLiteral("Huemint cannot read that color."));
    if (read) {
        color_ = *read;
        Refresh();
    }
}

void frmScale::cboShow_Change() { Refresh(); }

// Added to the palette of that name where there is one, else saved as a new one.
void frmScale::cmdSaveAsPalette_Click() {
    // Taken once, so the name looked up, the colours added and the message all speak of the same
    // list.
    const color::NamedColors shown = Shown();
    const QString name = QString::fromStdString(shown.name);
    // Only adds colours, so the same function serves a palette that already has some and a new
    // empty one.
    const auto add = [&shown](color::NamedPalette& palette) {
        for (const color::NamedColor& each : shown.colors) {
            palette.Add(each.color.rgb, each.name);
        }
    };
    PaletteMemory& palettes = workspace_.Palettes();
    for (const platform::PaletteFolder::Listed& each : palettes.List()) {
        // An exact comparison, case included: with a palette "Brand" in the list, saving as
        // "brand" goes on to make a new one. Where two palettes share the name, the first listed
        // gets the colours and the return keeps the second untouched.
        if (each.name == name) {
            palettes.Change(each.path, add);
            lblMessage->setText(QStringLiteral("Added to the palette %1.").arg(name));
            return;
        }
    }
    // This palette carries colours but no name of its own; Create sets the name.
    color::NamedPalette palette;
    add(palette);
    palettes.Create(name, palette);
    lblMessage->setText(QStringLiteral("Saved as the palette %1.").arg(name));
}

void frmScale::mnuCopyAs_Click(color::ListForm form) {
    workspace_.Services().clipboard.SetText(QString::fromStdString(color::ExportList(Shown(), form)));
}

void frmScale::cmdExport_Click() {
    ExportColorList(this, workspace_.Services(), Shown(), QStringLiteral("Export Scale"));
}

}  // namespace huemint::ui
