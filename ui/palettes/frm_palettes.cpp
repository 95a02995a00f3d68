/*
 * Shows the user's palettes in one list and the selected palette's colours in another, and turns
 * clicks, keys and drags into edits of the stored palettes. Handlers do not touch the lists'
 * contents themselves: they call the palette store, and the workspace's PalettesChanged signal
 * leads to Refresh, which refills the palettes, then ShowColors, then UpdateControls. After an
 * edit the handlers choose the row to select, which works because the lists have been refilled by
 * then. Palettes are identified by path and colours by row, so row i of the colour list has to
 * stand for colour i of the palette. Deletions and removals are pushed on undo_, which Undo pops
 * from the end.
 */
#include "ui/palettes/frm_palettes.h"

#include "ui/classic/dialog_buttons.h"
#include "ui/contrast/frm_contrast_grid.h"
#include "ui/classic/system_colors.h"
#include "ui/color_reading.h"
#include "ui/history/color_memory.h"
#include "ui/history/swatch_icon.h"
#include "ui/list_window_buttons.h"
#include "ui/palettes/list_files.h"
#include "ui/palettes/palette_memory.h"
#include "ui/readable_colors.h"
#include "ui/text.h"
#include "ui/workspace/workspace.h"

#include <QAbstractItemModel>
#include <QBoxLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>

#include <algorithm>

namespace huemint::ui {
namespace {

namespace system_color = classic::system_color;

// The item data that holds a palette's path. The item's text is its name, which the user can edit,
// so it cannot serve as the key.
constexpr int kPathRole = Qt::UserRole;
// The most colours the Add from History menu offers.
constexpr std::size_t kHistoryColors = 10;

// What the eye and a screen reader are told of a colour: "brand-500, #EC4899", or
// "#EC4899" for one without a name.
QString ColorText(const color::PaletteColor& color) {
    return color.name.empty() ? HexText(color.color) : QString::fromStdString(color.name) + ", " + HexText(color.color);
}


// Builds a label with a list under it and returns the list. The name must begin with a
// three-letter prefix, because the label's own name is made from what follows it.
QListWidget* MakeList(QWidget* window, QBoxLayout* column, const QString& name, const QString& caption,
                      const QString& accessibleName) {
    auto* label = new QLabel(caption, window);
    // "lstColors" gives "lblColors".
    label->setObjectName(QStringLiteral("lbl") + name.mid(3));
    SetReadableColors(label, system_color::WindowText, system_color::ButtonFace);
    column->addWidget(label);
    auto* list = new QListWidget(window);
    list->setObjectName(name);
    list->setAccessibleName(accessibleName);
    SetReadableColors(list, system_color::WindowText, system_color::WindowBackground);
    // The caption's mnemonic then moves the focus to the list: Alt+P for "&Palettes:".
    label->setBuddy(list);
    column->addWidget(list, 1);
    return list;
}

}  // namespace

// Both the workspace and its palettes are held by reference, so they must outlive the window. The
// controls have to exist before Refresh, which reads and fills them.
frmPalettes::frmPalettes(Workspace& workspace) : workspace_(workspace), palettes_(workspace.Palettes()) {
    setObjectName("frmPalettes");
    setWindowTitle(QStringLiteral("Palettes"));
    setWindowIcon(QGuiApplication::windowIcon());
    SetReadableColors(this, system_color::WindowText, system_color::ButtonFace);
    CreateControls();
    Refresh();
    if (lstPalettes->count() > 0) {
        lstPalettes->setCurrentRow(0);
    }
    classic::FollowSystemColors(lstColors, [this] { ShowColors(); });  // the swatches' outlines
    // The edits made below reach the lists by this connection; without it the selecting that
    // follows an edit would work on stale rows.
    connect(&workspace_, &Workspace::PalettesChanged, this, &frmPalettes::Refresh);
}

// Lays out palettes, colours and buttons side by side; spare width goes 2 to 3 to the two lists
// and none to the buttons. The signals are connected last, since their handlers use controls from
// all three columns.
void frmPalettes::CreateControls() {
    auto* columns = new QHBoxLayout(this);
    auto* paletteColumn = new QVBoxLayout;
    columns->addLayout(paletteColumn, 2);
    lstPalettes = MakeList(this, paletteColumn, "lstPalettes", QStringLiteral("&Palettes:"), QStringLiteral("Palettes"));
    // F2 or a double click opens the editor in the row. The text it leaves behind arrives in
    // lstPalettes_ItemChanged.
    lstPalettes->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::DoubleClicked);
    lstPalettes->installEventFilter(this);
    auto* paletteButtons = new QHBoxLayout;
    paletteColumn->addLayout(paletteButtons);
    auto* paletteButtonColumn = new QVBoxLayout;  // a button goes into a column
    paletteButtons->addLayout(paletteButtonColumn);
    cmdNew = AddColumnButton(this, paletteButtonColumn, "cmdNew", QStringLiteral("&New"));
    cmdRename = AddColumnButton(this, paletteButtonColumn, "cmdRename", QStringLiteral("R&ename"));
    auto* paletteButtonColumn2 = new QVBoxLayout;
    paletteButtons->addLayout(paletteButtonColumn2);
    cmdDuplicate = AddColumnButton(this, paletteButtonColumn2, "cmdDuplicate", QStringLiteral("&Duplicate"));
    cmdDelete = AddColumnButton(this, paletteButtonColumn2, "cmdDelete", QStringLiteral("De&lete"));

    auto* colorColumn = new QVBoxLayout;
    columns->addLayout(colorColumn, 3);
    lstColors = MakeList(this, colorColumn, "lstColors", QStringLiteral("&Colors:"), QStringLiteral("Colors"));
    lstColors->setIconSize(QSize(16, 16));
    // The view reorders its own rows on a drop, and the palette is brought into line afterwards by
    // lstColors_RowsMoved.
    lstColors->setDragDropMode(QAbstractItemView::InternalMove);
    lstColors->setDefaultDropAction(Qt::MoveAction);
    lstColors->installEventFilter(this);
    auto* nameRow = new QHBoxLayout;
    colorColumn->addLayout(nameRow);
    auto* lblName = new QLabel(QStringLiteral("Na&me:"), this);
    lblName->setObjectName("lblName");
    SetReadableColors(lblName, system_color::WindowText, system_color::ButtonFace);
    nameRow->addWidget(lblName);
    txtName = new QLineEdit(this);
    txtName->setObjectName("txtName");
    txtName->setAccessibleName(QStringLiteral("Name"));
    txtName->setMaxLength(static_cast<int>(color::NamedPalette::kNameLimit));
    lblName->setBuddy(txtName);
    nameRow->addWidget(txtName, 1);

    auto* buttons = new QVBoxLayout;
    columns->addLayout(buttons);
    cmdAddCurrent = AddColumnButton(this, buttons, "cmdAddCurrent", QStringLiteral("Add Curren&t"));
    cmdAddFromHistory = AddColumnButton(this, buttons, "cmdAddFromHistory", QStringLiteral("Add from &History"));
    mnuAddFromHistory = new QMenu(cmdAddFromHistory);
    mnuAddFromHistory->setObjectName("mnuAddFromHistory");
    // A button with a menu opens it when pressed, so this one has no click handler; the menu is
    // filled just before it shows.
    cmdAddFromHistory->setMenu(mnuAddFromHistory);
    cmdUse = AddColumnButton(this, buttons, "cmdUse", QStringLiteral("&Use"));
    // The first function looks up the selection when it is called, so it gives the colour selected
    // at that moment, or nothing where there is none.
    cmdCopyAs = AddCopyAsButton(
        this, buttons,
        [this]() -> std::optional<color::Rgb> {
            const std::optional<color::PaletteColor> selected = SelectedColor();
            return selected ? std::optional(selected->color) : std::nullopt;
        },
        [this](const QString& text) { mnuCopyAs_Click(text); }, workspace_.Services());
    cmdMoveUp = AddColumnButton(this, buttons, "cmdMoveUp", QStringLiteral("Move Up"));
    cmdMoveUp->setToolTip(QStringLiteral("Ctrl+Up in the list"));
    cmdMoveDown = AddColumnButton(this, buttons, "cmdMoveDown", QStringLiteral("Move Down"));
    cmdMoveDown->setToolTip(QStringLiteral("Ctrl+Down in the list"));
    cmdRemove = AddColumnButton(this, buttons, "cmdRemove", QStringLiteral("&Remove"));
    cmdUndo = AddColumnButton(this, buttons, "cmdUndo", QStringLiteral("Und&o"));
    cmdUndo->setToolTip(QStringLiteral("Ctrl+Z"));
    cmdScale = AddColumnButton(this, buttons, "cmdScale", QStringLiteral("&Scale..."));
    cmdImport = AddColumnButton(this, buttons, "cmdImport", QStringLiteral("&Import..."));
    cmdExport = AddColumnButton(this, buttons, "cmdExport", QStringLiteral("E&xport..."));
    cmdContrastGrid = AddColumnButton(this, buttons, "cmdContrastGrid", QStringLiteral("Contrast &Grid..."));
    cmdContrastGrid->setToolTip(QStringLiteral("Every color of the palette as text on every other"));
    buttons->addStretch();
    cmdClose = AddColumnButton(this, buttons, "cmdClose", QStringLiteral("Close"));
    new classic::DialogButtons(this, nullptr, cmdClose);  // Esc closes
    // Works wherever the focus is in the window, except that a line edit being typed in takes the
    // same keys for undoing its own text.
    auto* undoKey = new QShortcut(QKeySequence::Undo, this);
    connect(undoKey, &QShortcut::activated, this, &frmPalettes::cmdUndo_Click);

    connect(cmdNew, &QPushButton::clicked, this, &frmPalettes::cmdNew_Click);
    connect(cmdRename, &QPushButton::clicked, this, &frmPalettes::cmdRename_Click);
    connect(cmdDuplicate, &QPushButton::clicked, this, &frmPalettes::cmdDuplicate_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmPalettes::cmdDelete_Click);
    connect(cmdAddCurrent, &QPushButton::clicked, this, &frmPalettes::cmdAddCurrent_Click);
    connect(cmdUse, &QPushButton::clicked, this, &frmPalettes::cmdUse_Click);
    connect(cmdMoveUp, &QPushButton::clicked, this, &frmPalettes::cmdMoveUp_Click);
    connect(cmdMoveDown, &QPushButton::clicked, this, &frmPalettes::cmdMoveDown_Click);
    connect(cmdRemove, &QPushButton::clicked, this, &frmPalettes::cmdRemove_Click);
    connect(cmdUndo, &QPushButton::clicked, this, &frmPalettes::cmdUndo_Click);
    connect(cmdScale, &QPushButton::clicked, this, &frmPalettes::cmdScale_Click);
    connect(cmdImport, &QPushButton::clicked, this, &frmPalettes::cmdImport_Click);
    connect(cmdExport, &QPushButton::clicked, this, &frmPalettes::cmdExport_Click);
    connect(cmdContrastGrid, &QPushButton::clicked, this, &frmPalettes::cmdContrastGrid_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(txtName, &QLineEdit::returnPressed, this, &frmPalettes::txtName_Return);
    connect(mnuAddFromHistory, &QMenu::aboutToShow, this, &frmPalettes::FillAddFromHistory);
    // While Refresh refills the list the current row changes more than once; those changes are
    // passed over, and Refresh calls ShowColors itself when it is done.
    connect(lstPalettes, &QListWidget::currentRowChanged, this, [this] {
        if (!refreshing_) {
            ShowColors();
        }
    });
    connect(lstPalettes, &QListWidget::itemChanged, this, &frmPalettes::lstPalettes_ItemChanged);
    // This one also runs while the list is being refilled. ShowColors calls UpdateControls again
    // at its end, so the last state shown is the settled one.
    connect(lstColors, &QListWidget::currentRowChanged, this, &frmPalettes::UpdateControls);
    connect(lstColors, &QListWidget::itemDoubleClicked, this, &frmPalettes::cmdUse_Click);
    // QListWidget has no signal of its own for moved rows, so its model is listened to. The last
    // argument is the row that the moved one was put in front of.
    connect(lstColors->model(), &QAbstractItemModel::rowsMoved, this,
            [this](const QModelIndex&, int from, int, const QModelIndex&, int to) { lstColors_RowsMoved(from, to); });
    lstPalettes->setFocus();
}

// Remembers the selection by path, since a palette's row may shift when others are added, renamed
// or deleted. The old row number is kept too, for when that path is gone.
void frmPalettes::Refresh() {
    const std::optional<QString> selected = SelectedPalette();
    const int row = lstPalettes->currentRow();
    // Filling an item raises itemChanged, which would otherwise be taken for a rename typed by the
    // user.
    refreshing_ = true;
    lstPalettes->clear();
    for (const platform::PaletteFolder::Listed& each : palettes_.List()) {
        // Giving the list as the parent appends the item and makes the list its owner.
        auto* item = new QListWidgetItem(each.name, lstPalettes);
        item->setData(kPathRole, each.path);
        // List items are not editable by default; without this flag neither F2 nor Rename could
        // open the editor.
        item->setFlags(item->flags() | Qt::ItemIsEditable);
    }
    if (selected) {
        SelectPalette(*selected);
    }
    // The selected palette is gone, or nothing was selected: take the row that moved into its
    // place. With three palettes and row 2 deleted, two are left and 2 is clamped to 1; a row of
    // -1 becomes 0.
    if (lstPalettes->currentRow() < 0 && lstPalettes->count() > 0) {
        lstPalettes->setCurrentRow(std::clamp(row, 0, lstPalettes->count() - 1));
    }
    refreshing_ = false;
    // Called after the flag is cleared, because ShowColors sets and clears the same flag and would
    // end the guard early from inside it.
    ShowColors();
}

// Refills the colour list from the selected palette, or leaves it empty where none is selected. It
// keeps the row number and not the colour, so a caller that has moved a colour must select its new
// place itself. The row is read first because clearing the list resets it.
void frmPalettes::ShowColors() {
    const int row = lstColors->currentRow();
    refreshing_ = true;
    lstColors->clear();
    if (const std::optional<QString> path = SelectedPalette()) {
        for (const color::PaletteColor& each : palettes_.Palette(*path).Colors()) {
            auto* item = new QListWidgetItem(SwatchIcon(each.color), ColorText(each), lstColors);
            item->setData(Qt::AccessibleTextRole, ColorText(each));
            item->setFlags(item->flags() & ~Qt::ItemIsDropEnabled);  // dropped between, not onto
        }
    }
    // An empty list must be left out: its upper bound would be -1, below the lower one, which
    // std::clamp does not allow. Going from row 4 to a palette of three colours selects row 2.
    if (lstColors->count() > 0) {
        lstColors->setCurrentRow(std::clamp(row, 0, lstColors->count() - 1));
    }
    refreshing_ = false;
    UpdateControls();
}

// Works out what is enabled from the selection and undo_ alone, so it has to run after a change to
// either. New, Scale, Import and Close need no selection and are left alone.
void frmPalettes::UpdateControls() {
    const bool palette = SelectedPalette().has_value();
    const std::optional<color::PaletteColor> selected = SelectedColor();
    for (QWidget* control : std::initializer_list<QWidget*>{cmdRename, cmdDuplicate, cmdDelete, cmdAddCurrent,
                                                            cmdAddFromHistory, cmdExport, lstColors}) {
        control->setEnabled(palette);
    }
    for (QWidget* control : std::initializer_list<QWidget*>{cmdUse, cmdCopyAs, cmdRemove, txtName}) {
        control->setEnabled(selected.has_value());
    }
    const int row = lstColors->currentRow();
    // Of three rows, row 0 cannot go up, and row 2 cannot go down since 2 + 1 is not below 3.
    cmdMoveUp->setEnabled(selected && row > 0);
    cmdMoveDown->setEnabled(selected && row + 1 < lstColors->count());
    cmdUndo->setEnabled(!undo_.empty());
    cmdContrastGrid->setEnabled(lstColors->count() > 0);
    // Replaces whatever is in the box, so a name typed but not confirmed with Return is lost when
    // the selection changes.
    txtName->setText(selected ? QString::fromStdString(selected->name) : QString());
}

// Returns the path by value, so it stays good after a refill has destroyed the item it came from.
std::optional<QString> frmPalettes::SelectedPalette() const {
    const QListWidgetItem* item = lstPalettes->currentItem();
    return item != nullptr ? std::optional(item->data(kPathRole).toString()) : std::nullopt;
}

// Returns a copy, which callers go on using after the palette has changed. The row is checked
// against the palette as well as for -1, because the list can briefly still show, or already lack,
// other colours than the palette holds.
std::optional<color::PaletteColor> frmPalettes::SelectedColor() const {
    const std::optional<QString> path = SelectedPalette();
    const int row = lstColors->currentRow();
    if (!path || row < 0) {
        return std::nullopt;
    }
    const std::vector<color::PaletteColor>& colors = palettes_.Palette(*path).Colors();
    return static_cast<std::size_t>(row) < colors.size() ? std::optional(colors[static_cast<std::size_t>(row)])
                                                         : std::nullopt;
}

// Outside a refill, a change of row also shows that palette's colours, through the list's signal.
// A path that is not listed leaves the selection as it is.
void frmPalettes::SelectPalette(const QString& path) {
    for (int row = 0; row < lstPalettes->count(); ++row) {
        if (lstPalettes->item(row)->data(kPathRole).toString() == path) {
            lstPalettes->setCurrentRow(row);
            return;
        }
    }
}

// A place past the end selects the last row: after removing the last of four colours, place 3
// becomes row 2. In an empty list the result is -1, which selects nothing.
void frmPalettes::SelectColor(std::size_t place) {
    lstColors->setCurrentRow(std::min(static_cast<int>(place), lstColors->count() - 1));
}

// Sees the keys of both lists before they do. Returning true keeps a key from the list; the rest
// go on as usual.
bool frmPalettes::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Keys on the numeric pad carry a modifier of their own, so its Enter and Del are let
        // through here as well.
        const bool plain = key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier;
        // While a name is edited, its keys go to the editor, not to the list.
        if (watched == lstPalettes && plain && key->key() == Qt::Key_Delete) {
            cmdDelete_Click();
            return true;
        }
        if (watched == lstColors && plain && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            cmdUse_Click();
            return true;
        }
        if (watched == lstColors && plain && key->key() == Qt::Key_Delete) {
            cmdRemove_Click();
            return true;
        }
        // Taken even at the top or bottom, where Move does nothing, so that the list does not move
        // its current row with the same keys.
        if (watched == lstColors && key->modifiers() == Qt::ControlModifier &&
            (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
            Move(key->key() == Qt::Key_Up ? -1 : 1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Makes the palette under a stock name first and then opens the editor on its row, so leaving the
// editor without a change still leaves a palette behind.
void frmPalettes::cmdNew_Click() {
    const QString path = palettes_.Create(QStringLiteral("New Palette"));
    SelectPalette(path);
    if (QListWidgetItem* item = lstPalettes->currentItem()) {
        lstPalettes->setFocus();
        lstPalettes->editItem(item);  // the user names it at once
    }
}

// Opens the editor and no more; the new name is stored by lstPalettes_ItemChanged.
void frmPalettes::cmdRename_Click() {
    if (QListWidgetItem* item = lstPalettes->currentItem()) {
        lstPalettes->setFocus();
        lstPalettes->editItem(item);
    }
}

void frmPalettes::lstPalettes_ItemChanged(QListWidgetItem* item) {
    if (refreshing_) {
        return;
    }
    // Path and name are copied now, because the item may have been destroyed by a refill before
    // the queued call runs.
    const QString path = item->data(kPathRole).toString();
    const std::string name = item->text().toStdString();
    // After the editor has let go of the item: the change lists the palettes anew.
    QMetaObject::invokeMethod(
        this,
        [this, path, name] {
            palettes_.Change(path, [&name](color::NamedPalette& palette) { palette.SetName(name); });
            SelectPalette(path);
        },
        Qt::QueuedConnection);
}

// The source is copied before Create adds to the store, so the new palette does not depend on a
// reference into it. "Brand" is duplicated as "Brand copy".
void frmPalettes::cmdDuplicate_Click() {
    if (const std::optional<QString> path = SelectedPalette()) {
        const color::NamedPalette copied = palettes_.Palette(*path);
        SelectPalette(palettes_.Create(QString::fromStdString(copied.Name()) + QStringLiteral(" copy"), copied));
    }
}

void frmPalettes::cmdDelete_Click() {
    if (const std::optional<QString> path = SelectedPalette()) {
        // Undo needs both where the deleted palette now lies and where it was. Where Delete
        // returns nothing, there is nothing to bring back and no entry is made.
        if (const std::optional<QString> deleted = palettes_.Delete(*path)) {
            undo_.push_back(DeletedPalette{*deleted, *path});
        }
        // A refill set off by Delete ran before the entry was pushed, so the Undo button has to be
        // brought up to date once more.
        UpdateControls();
    }
}

void frmPalettes::cmdAddCurrent_Click() { mnuAddFromHistory_Click(workspace_.CurrentColor()); }

void frmPalettes::mnuAddFromHistory_Click(color::Rgb rgb) {
    if (const std::optional<QString> path = SelectedPalette()) {
        palettes_.Change(*path, [rgb](color::NamedPalette& palette) { palette.Add(rgb); });
        // Selects the last colour of the palette as it stands after the change.
        SelectColor(palettes_.Palette(*path).Colors().size() - 1);
    }
}

// Runs each time the menu is about to open, so it shows the history of that moment. Clearing the
// menu also deletes the actions it made the time before.
void frmPalettes::FillAddFromHistory() {
    mnuAddFromHistory->clear();
    for (const color::Rgb rgb : workspace_.Memory().History().Recent(kHistoryColors)) {
        mnuAddFromHistory->addAction(SwatchIcon(rgb), HexText(rgb), this, [this, rgb] { mnuAddFromHistory_Click(rgb); });
    }
}

// Gives the selected colour the typed name. Row and text are read before the change, since the
// refill resets the list and the name box; the colour keeps its row, which is selected again.
void frmPalettes::txtName_Return() {
    const std::optional<QString> path = SelectedPalette();
    if (const std::optional<color::PaletteColor> selected = SelectedColor(); path && selected) {
        const int row = lstColors->currentRow();
        const std::string name = txtName->text().toStdString();
        palettes_.Change(*path, [&](color::NamedPalette& palette) { palette.Rename(*selected, name); });
        SelectColor(static_cast<std::size_t>(row));
        // Takes the user back to the list, where the arrow keys lead to the next colour to name.
        lstColors->setFocus();
    }
}

// Moves the selected colour by the given number of rows, and does nothing where that would leave
// the list: row 0 by -1 gives -1. The new place is selected afterwards because the refill keeps
// the row number, which by then belongs to the neighbour.
void frmPalettes::Move(int by) {
    const std::optional<QString> path = SelectedPalette();
    const int row = lstColors->currentRow();
    if (const std::optional<color::PaletteColor> selected = SelectedColor();
        path && selected && row + by >= 0 && row + by < lstColors->count()) {
        const auto place = static_cast<std::size_t>(row + by);
        palettes_.Change(*path, [&](color::NamedPalette& palette) { palette.Move(*selected, place); });
        SelectColor(place);
    }
}

void frmPalettes::cmdMoveUp_Click() { Move(-1); }
void frmPalettes::cmdMoveDown_Click() { Move(1); }

// A drag within the list: the list has moved its row already; the palette follows.
void frmPalettes::lstColors_RowsMoved(int from, int to) {
    const std::optional<QString> path = SelectedPalette();
    if (refreshing_ || !path) {
        return;
    }
    // The palette is still in the old order here, so `from` finds the dragged colour in it, though
    // not in the list.
    const std::vector<color::PaletteColor>& colors = palettes_.Palette(*path).Colors();
    if (from < 0 || static_cast<std::size_t>(from) >= colors.size()) {
        return;
    }
    const color::PaletteColor moved = colors[static_cast<std::size_t>(from)];
    // Dragging row 1 below row 3 gives `to` 4 and place 3, one less because the row left a gap
    // above. Dragging row 3 up to row 1 gives `to` 1 and place 1.
    const auto place = static_cast<std::size_t>(to > from ? to - 1 : to);  // `to` counts the row it left
    QMetaObject::invokeMethod(this, [this, path, moved, place] {  // after the view has finished its drop
        palettes_.Change(*path, [&](color::NamedPalette& palette) { palette.Move(moved, place); });
        SelectColor(place);
    }, Qt::QueuedConnection);
}

// Reached from the button, a double click, and Enter in the list.
void frmPalettes::cmdUse_Click() {
    if (const std::optional<color::PaletteColor> selected = SelectedColor()) {
        workspace_.UseColor(selected->color);
    }
}

void frmPalettes::mnuCopyAs_Click(const QString& text) {
    if (const std::optional<color::PaletteColor> selected = SelectedColor()) {
        workspace_.Memory().CopyAs(selected->color, text);
    }
}

// Colour and place are noted before the removal, as Undo needs both. The same place is selected
// afterwards: removing B from A, B, C selects C, and removing C selects B.
void frmPalettes::cmdRemove_Click() {
    const std::optional<QString> path = SelectedPalette();
    if (const std::optional<color::PaletteColor> selected = SelectedColor(); path && selected) {
        const auto place = static_cast<std::size_t>(lstColors->currentRow());
        palettes_.Change(*path, [&](color::NamedPalette& palette) { palette.Remove(*selected); });
        undo_.push_back(RemovedColor{*path, *selected, place});
        SelectColor(place);
        // Needed even after SelectColor, which raises no signal if the row stays the same, while
        // the refill ran before undo_ grew.
        UpdateControls();
    }
}

// Hands over a copy of the colours, so later edits to the palette do not reach that list.
void frmPalettes::cmdContrastGrid_Click() {
    if (const std::optional<QString> path = SelectedPalette()) {
        std::vector<color::Rgba> colors;
        for (const color::PaletteColor& each : palettes_.Palette(*path).Colors()) {
            colors.push_back(color::Rgba{each.color});
        }
        OpenContrastGrid(workspace_.Services(), std::move(colors));
    }
}

void frmPalettes::cmdUndo_Click() {
    if (undo_.empty()) {
        return;
    }
    // Copied out before the entry is popped, since a reference to it would dangle. The entry is
    // used up even if restoring fails.
    const auto undone = undo_.back();
    undo_.pop_back();
    if (const auto* deleted = std::get_if<DeletedPalette>(&undone)) {
        if (const std::optional<QString> restored = palettes_.Restore(deleted->deletedPath, deleted->path)) {
            // Selects the path that Restore reports, not the one noted at deletion.
            SelectPalette(*restored);
        }
    } else {
        const auto& removed = std::get<RemovedColor>(undone);
        palettes_.Change(removed.path, [&removed](color::NamedPalette& palette) {
            // The colour is added and then moved back to its old place: with B removed from place
            // 1 of A, B, C, it returns between A and C. Move looks for the colour with its name,
            // so it is given the name as CleanName leaves it. If Add refuses the colour, the order
            // stays untouched.
            if (palette.Add(removed.color.color, removed.color.name)) {
                palette.Move({removed.color.color, color::CleanName(removed.color.name)}, removed.place);
            }
        });
        // The user may have gone to another palette since the removal, and SelectColor acts on the
        // one shown.
        SelectPalette(removed.path);
        SelectColor(removed.place);
    }
    // Covers the case where nothing was refilled, such as a failed restore, though undo_ has
    // become shorter.
    UpdateControls();
}

void frmPalettes::cmdScale_Click() { workspace_.ShowScale(); }

// Makes one palette of each list read and leaves the last one selected; with no lists nothing
// changes. Only the red, green and blue of a colour are taken over, so its alpha is dropped, and a
// colour that Add refuses is left out.
void frmPalettes::cmdImport_Click() {
    for (const color::NamedColors& list : ImportColorLists(this, workspace_.Services())) {
        color::NamedPalette palette;
        for (const color::NamedColor& each : list.colors) {
            palette.Add(each.color.rgb, each.name);
        }
        SelectPalette(palettes_.Create(QString::fromStdString(list.name), palette));
    }
}

void frmPalettes::cmdExport_Click() {
    if (const std::optional<QString> path = SelectedPalette()) {
        const color::NamedPalette& palette = palettes_.Palette(*path);
        // Name and colours are copied into a list of their own, so the export does not work on the
        // stored palette.
        color::NamedColors list{palette.Name(), {}};
        for (const color::PaletteColor& each : palette.Colors()) {
            list.colors.push_back({each.name, color::Rgba{each.color}});
        }
        ExportColorList(this, workspace_.Services(), list, QStringLiteral("Export Palette"));
    }
}

}  // namespace huemint::ui
