/*
 * Draws a table that pairs a list of colours with itself, text colours down and backgrounds
 * across, and copies it as Markdown, CSV or HTML. The list, the filter and the simulation meet in
 * Update, which computes the grid anew, refills the table's model and writes the summary. The
 * result stays in grid_, and the copy commands format that, so they give what was last drawn and
 * not text still being typed. A new list has to be stored in grid_ before Update runs.
 */
#include "ui/contrast/frm_contrast_grid.h"

#include "color/hex_color.h"
#include "ui/classic/dialog_buttons.h"
#include "ui/color_reading.h"
#include "ui/contrast/vision_choice.h"
#include "ui/text.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

#include <algorithm>

namespace huemint::ui {
namespace {

const QString kCopyBusyMessage =
    QStringLiteral("Another program is holding the clipboard.\r\nClick the Copy button again to copy the grid.");

// Bounds only the table's minimum size, in Update; the user can still make the window larger.
constexpr QSize kLargestGrid(960, 600);

// The names are joined by single spaces, and Update splits them at the spaces again to get its
// headers, so a name must not contain a space itself.
QString Names(const std::vector<color::Rgba>& colors) {
    QStringList names;
    for (const color::Rgba& rgba : colors) {
        names << ToQString(color::FormatHexRgba(rgba));
    }
    return names.join(u' ');
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);  // Enter in the box reads the box
    return button;
}

// A choice with its label, the label's mnemonic going to it.
QComboBox* MakeChoice(QWidget* parent, const char* name, const QString& caption, const QStringList& items,
                      QGridLayout* layout, int row) {
    auto* label = new QLabel(caption, parent);
    auto* choice = new QComboBox(parent);
    choice->setObjectName(QString::fromLatin1(name));
    choice->addItems(items);
    // The mnemonic mark and the colon are taken out for screen readers: "S&how:" is announced as
    // "Show".
    choice->setAccessibleName(QString(caption).remove(u'&').remove(u':'));
    label->setBuddy(choice);
    layout->addWidget(label, row, 0);
    layout->addWidget(choice, row, 1);
    return choice;
}

}  // namespace

// The signals are connected after CreateControls has filled the combo boxes, because adding the
// first item changes the current index and would call Update before the table and the summary
// exist. Setting the box's text does not emit returnPressed, so the first Update is called
// directly.
frmContrastGrid::frmContrastGrid(platform::Services& services, const std::vector<color::Rgba>& colors)
    : services_(services) {
    setObjectName("frmContrastGrid");
    setWindowTitle(QStringLiteral("Contrast Grid"));
    CreateControls();
    connect(txtColors, &QLineEdit::returnPressed, this, &frmContrastGrid::txtColors_Return);
    connect(cboFilter, &QComboBox::currentIndexChanged, this, &frmContrastGrid::cboFilter_Changed);
    connect(cboSimulate, &QComboBox::currentIndexChanged, this, &frmContrastGrid::cboSimulate_Changed);
    connect(cmdCopyMarkdown, &QPushButton::clicked, this, &frmContrastGrid::cmdCopyMarkdown_Click);
    connect(cmdCopyCsv, &QPushButton::clicked, this, &frmContrastGrid::cmdCopyCsv_Click);
    connect(cmdCopyHtml, &QPushButton::clicked, this, &frmContrastGrid::cmdCopyHtml_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmContrastGrid::cmdClose_Click);
    new classic::DialogButtons(this, nullptr, cmdClose);

    grid_.colors = colors;
    txtColors->setText(Names(colors));
    Update();
    txtColors->setFocus();
}

void frmContrastGrid::CreateControls() {
    auto* layout = new QGridLayout(this);
    auto* colorsLabel = new QLabel(QStringLiteral("&Colors:"), this);
    txtColors = new QLineEdit(this);
    txtColors->setObjectName("txtColors");
    txtColors->setAccessibleName(QStringLiteral("Colors"));
    txtColors->setAccessibleDescription(QStringLiteral("Any CSS colors, up to 50; Enter draws the grid"));
    colorsLabel->setBuddy(txtColors);
    layout->addWidget(colorsLabel, 0, 0);
    layout->addWidget(txtColors, 0, 1);
    // Update casts the chosen index straight to color::GridFilter, so these items must stay in the
    // order of its values.
    cboFilter = MakeChoice(this, "cboFilter", QStringLiteral("S&how:"),
                           {QStringLiteral("All pairs"), QStringLiteral("Pairs that pass AA"),
                            QStringLiteral("Pairs that pass AA large")},
                           layout, 1);
    cboSimulate = MakeChoice(this, "cboSimulate", QStringLiteral("Si&mulate:"), VisionChoices(), layout, 2);
    lblSummary = new QLabel(this);
    lblSummary->setObjectName("lblSummary");
    layout->addWidget(lblSummary, 3, 0, 1, 2);
    grdContrast = new QTableView(this);
    // The view does not take ownership of its model; the window, as parent, deletes it.
    cells_ = new QStandardItemModel(this);
    grdContrast->setModel(cells_);
    grdContrast->setObjectName("grdContrast");
    grdContrast->setAccessibleName(QStringLiteral("Contrast grid: text down, background across"));
    grdContrast->setTabKeyNavigation(false);  // Tab leaves the grid; the arrows move in it
    layout->addWidget(grdContrast, 4, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    cmdCopyMarkdown = MakeButton(this, "cmdCopyMarkdown", QStringLiteral("Copy Mar&kdown"));
    cmdCopyCsv = MakeButton(this, "cmdCopyCsv", QStringLiteral("Copy C&SV"));
    cmdCopyHtml = MakeButton(this, "cmdCopyHtml", QStringLiteral("Copy H&TML Page"));
    cmdClose = MakeButton(this, "cmdClose", QStringLiteral("Close"));
    for (QPushButton* button : {cmdCopyMarkdown, cmdCopyCsv, cmdCopyHtml, cmdClose}) {
        buttons->addWidget(button);
    }
    layout->addLayout(buttons, 5, 0, 1, 2);
}

void frmContrastGrid::Update() {
    // The list is handed over by move and read back from the result, which is how the colours
    // survive a change of filter or simulation.
    grid_ = color::ComputeGrid(std::move(grid_.colors), ChosenVision(cboSimulate->currentIndex()),
                               static_cast<color::GridFilter>(cboFilter->currentIndex()));
    const auto count = static_cast<int>(grid_.colors.size());
    const QString names = Names(grid_.colors);
    // Skipping empty parts matters for an empty list: splitting an empty string would otherwise
    // give one blank header for zero columns.
    const QStringList headers = names.split(u' ', Qt::SkipEmptyParts);
    // Clearing also deletes the old items and drops the headers and the dimensions, so all of
    // these are set again.
    cells_->clear();
    cells_->setRowCount(count);
    cells_->setColumnCount(count);
    cells_->setHorizontalHeaderLabels(headers);
    cells_->setVerticalHeaderLabels(headers);
    int shown = 0;
    int failing = 0;
    for (int text = 0; text < count; ++text) {
        for (int background = 0; background < count; ++background) {
            const color::GridCell& cell =
                grid_.At(static_cast<std::size_t>(text), static_cast<std::size_t>(background));
            auto* item = new QStandardItem;
            item->setEditable(false);
            // Positions are compared, not colours: a colour listed twice still gets a measured
            // cell where its two entries cross.
            if (text == background) {
                item->setText(QStringLiteral("\u2014"));
                item->setData(QStringLiteral("the same color"), Qt::AccessibleTextRole);
            } else if (cell.shown) {
                // Both orders of a pair count, and the diagonal does not: three colours give nine
                // cells and at most six pairs shown. Failures are counted among the shown pairs
                // only.
                ++shown;
                failing += cell.mark == color::GridMark::Fails ? 1 : 0;
                item->setText(ToQString(cell.Label()));
                item->setForeground(ToQColor(cell.text));
                item->setBackground(ToQColor(cell.background));
                item->setData(QStringLiteral("%1 on %2: %3").arg(headers[text], headers[background], item->text()),
                              Qt::AccessibleTextRole);
            } else {
                // The cell stays blank, so this text is all a screen reader has to tell it from a
                // missing value.
                item->setData(QStringLiteral("hidden by the filter"), Qt::AccessibleTextRole);
            }
            // The model takes ownership of the item here.
            cells_->setItem(text, background, item);
        }
    }
    grdContrast->resizeColumnsToContents();
    // Room for the whole grid, up to what a screen shows; a larger one scrolls.
    const int frame = 2 * grdContrast->frameWidth();
    // The columns must be resized first, since length() adds up their current widths. With a 70
    // pixel row header, columns of 80 and a frame of 2, five colours ask for 472 pixels, while
    // twenty would ask for 1672 and are held to 960.
    grdContrast->setMinimumSize(
        std::min(kLargestGrid.width(), grdContrast->verticalHeader()->sizeHint().width() +
                                           grdContrast->horizontalHeader()->length() + frame),
        std::min(kLargestGrid.height(), grdContrast->horizontalHeader()->sizeHint().height() +
                                            grdContrast->verticalHeader()->length() + frame));
    adjustSize();
    lblSummary->setText(QStringLiteral("%1 colors: %2 pairs shown, %3 of them fail").arg(count).arg(shown).arg(failing));
}

// A list that cannot be read leaves grid_ and the table as they were; only the summary changes,
// and the reason stays there until the next Update.
void frmContrastGrid::txtColors_Return() {
    std::string message;
    const std::optional<std::vector<color::Rgba>> colors =
        color::ReadGridColors(txtColors->text().toStdString(), message);
    if (!colors) {
        // The reader's message speaks of a file, but here the colours come from the box.
        lblSummary->setText(QStringLiteral("No grid: %1").arg(ToQString(message).replace(QStringLiteral("the file"),
                                                                                          QStringLiteral("the text"))));
        return;
    }
    grid_.colors = *colors;
    Update();
}

void frmContrastGrid::cboFilter_Changed() { Update(); }

void frmContrastGrid::cboSimulate_Changed() { Update(); }

// Nothing is kept for a retry after a failure; clicking the button again formats grid_ afresh.
void frmContrastGrid::Copy(const std::string& text) {
    if (!services_.clipboard.SetText(QString::fromStdString(text))) {  // UTF-8
        services_.messageBoxes.Show(kCopyBusyMessage, ToQString(color::HuemintTipTitle), platform::MessageIcon::Warning);
    }
}

void frmContrastGrid::cmdCopyMarkdown_Click() { Copy(color::GridMarkdown(grid_)); }

void frmContrastGrid::cmdCopyCsv_Click() { Copy(color::GridCsv(grid_)); }

void frmContrastGrid::cmdCopyHtml_Click() { Copy(color::GridHtml(grid_)); }

void frmContrastGrid::cmdClose_Click() { close(); }

// Colours past the limit are dropped from the end without a message, and a shorter list keeps its
// length. Each call opens another window, which deletes itself on closing, so the returned pointer
// must not be used after that.
frmContrastGrid* OpenContrastGrid(platform::Services& services, std::vector<color::Rgba> colors) {
    colors.resize(std::min(colors.size(), color::kGridColorLimit));
    auto* grid = new frmContrastGrid(services, colors);
    grid->setAttribute(Qt::WA_DeleteOnClose);
    grid->show();
    return grid;
}

}  // namespace huemint::ui
