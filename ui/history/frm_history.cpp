/*
 * Lists the history and turns buttons, keys and double clicks into changes to it. Each list item
 * carries a copy of its colour and pin state, and the handlers act on the current item as Selected
 * reads it back. They leave the list alone after a change: ColorMemory passes the change to the
 * store, and Refresh rebuilds the list when the workspace signals HistoryChanged, putting the
 * selection back as well as it can.
 */
#include "ui/history/frm_history.h"

#include "color/color_forms.h"
#include "ui/contrast/frm_contrast_grid.h"
#include "ui/classic/dialog_buttons.h"
#include "ui/classic/system_colors.h"
#include "ui/color_reading.h"
#include "ui/history/color_memory.h"
#include "ui/history/swatch_icon.h"
#include "ui/list_window_buttons.h"
#include "ui/workspace/workspace.h"
#include "ui/readable_colors.h"
#include "ui/text.h"

#include <QBoxLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

#include <algorithm>
#include <tuple>

namespace huemint::ui {
namespace {

namespace system_color = classic::system_color;

// The item data Refresh writes and Selected and Select read, so that no colour has to be parsed
// back from the item's text.
constexpr int kRgbRole = Qt::UserRole;
constexpr int kPinnedRole = Qt::UserRole + 1;

// What the eye and a screen reader are told of a colour: "#FF33AB", or "#FF33AB, pinned".
QString EntryText(const color::HistoryEntry& entry) {
    return entry.pinned ? HexText(entry.color) + QStringLiteral(", pinned") : HexText(entry.color);
}


}  // namespace

frmHistory::frmHistory(Workspace& workspace)
    : workspace_(workspace), services_(workspace.Services()), memory_(workspace.Memory()) {
    setObjectName("frmHistory");
    setWindowTitle(QStringLiteral("History"));
    setWindowIcon(QGuiApplication::windowIcon());
    SetReadableColors(this, system_color::WindowText, system_color::ButtonFace);
    // Comes before the rest because Refresh and the connections below use the list it creates.
    CreateControls();
    Refresh();
    classic::FollowSystemColors(lstColors, [this] { Refresh(); });  // the swatches' outlines
    connect(&workspace_, &Workspace::HistoryChanged, this, &frmHistory::Refresh);
}

void frmHistory::CreateControls() {
    auto* columns = new QHBoxLayout(this);
    auto* listColumn = new QVBoxLayout;
    columns->addLayout(listColumn, 1);
    auto* caption = new QLabel(QStringLiteral("&Colors, pinned first:"), this);
    caption->setObjectName("lblColors");
    SetReadableColors(caption, system_color::WindowText, system_color::ButtonFace);
    listColumn->addWidget(caption);
    lstColors = new QListWidget(this);
    lstColors->setObjectName("lstColors");
    lstColors->setAccessibleName(QStringLiteral("Colors"));
    lstColors->setIconSize(QSize(16, 16));
    SetReadableColors(lstColors, system_color::WindowText, system_color::WindowBackground);
    // The window sees the list's key presses before the list does.
    lstColors->installEventFilter(this);
    caption->setBuddy(lstColors);
    listColumn->addWidget(lstColors);

    auto* buttons = new QVBoxLayout;
    columns->addLayout(buttons);
    cmdUse = AddColumnButton(this, buttons, "cmdUse", QStringLiteral("&Use"));
    cmdPin = AddColumnButton(this, buttons, "cmdPin", QStringLiteral("&Pin"));
    cmdRemove = AddColumnButton(this, buttons, "cmdRemove", QStringLiteral("&Remove"));
    cmdCopyAs = AddCopyAsButton(
        this, buttons,
        [this]() -> std::optional<color::Rgb> {
            // Looked up at each call, as the items are replaced by every Refresh.
            const std::optional<color::HistoryEntry> selected = Selected();
            return selected ? std::optional(selected->color) : std::nullopt;
        },
        [this](const QString& text) { mnuCopyAs_Click(text); }, workspace_.Services());
    cmdClear = AddColumnButton(this, buttons, "cmdClear", QStringLiteral("C&lear..."));
    cmdExport = AddColumnButton(this, buttons, "cmdExport", QStringLiteral("&Export"));
    mnuExport = new QMenu(cmdExport);
    mnuExport->setObjectName("mnuExport");
    mnuExport->addAction(QStringLiteral("&All Colors..."), this, &frmHistory::mnuExportAll_Click)
        ->setObjectName("mnuExportAll");
    mnuExport->addAction(QStringLiteral("&Pinned Colors..."), this, &frmHistory::mnuExportPinned_Click)
        ->setObjectName("mnuExportPinned");
    cmdExport->setMenu(mnuExport);
    cmdImport = AddColumnButton(this, buttons, "cmdImport", QStringLiteral("&Import..."));
    cmdContrastGrid = AddColumnButton(this, buttons, "cmdContrastGrid", QStringLiteral("Contrast &Grid..."));
    buttons->addStretch();
    cmdClose = AddColumnButton(this, buttons, "cmdClose", QStringLiteral("Close"));
    new classic::DialogButtons(this, nullptr, cmdClose);  // Esc closes

    connect(cmdUse, &QPushButton::clicked, this, &frmHistory::cmdUse_Click);
    connect(cmdPin, &QPushButton::clicked, this, &frmHistory::cmdPin_Click);
    connect(cmdRemove, &QPushButton::clicked, this, &frmHistory::cmdRemove_Click);
    connect(cmdClear, &QPushButton::clicked, this, &frmHistory::cmdClear_Click);
    connect(cmdImport, &QPushButton::clicked, this, &frmHistory::cmdImport_Click);
    connect(cmdContrastGrid, &QPushButton::clicked, this, &frmHistory::cmdContrastGrid_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(lstColors, &QListWidget::itemDoubleClicked, this, &frmHistory::cmdUse_Click);
    connect(lstColors, &QListWidget::currentRowChanged, this, &frmHistory::UpdateButtons);
    lstColors->setFocus();
}

void frmHistory::Refresh() {
    // Selection and row are both taken before clear() deletes the items: the colour finds its
    // entry again even where pinning moved it, and the row is the fallback when the entry is gone.
    const std::optional<color::HistoryEntry> selected = Selected();
    const int row = lstColors->currentRow();
    lstColors->clear();
    for (const color::HistoryEntry& entry : memory_.History().PinnedFirst()) {
        // Giving the list as parent appends the item and makes the list its owner, so clear()
        // deletes it.
        auto* item = new QListWidgetItem(SwatchIcon(entry.color), EntryText(entry), lstColors);
        item->setData(Qt::AccessibleTextRole, EntryText(entry));
        item->setData(kRgbRole, QVariant::fromValue(entry.color));
        item->setData(kPinnedRole, entry.pinned);
    }
    if (selected) {
        Select(selected->color);
    }
    // Removing the last of five gives row 4 and a count of 4, so clamp(4, 0, 3) selects row 3; at
    // the first fill the row is -1 and becomes 0. The count is tested because an empty list would
    // give clamp an upper bound below its lower one.
    if (lstColors->currentRow() < 0 && lstColors->count() > 0) {
        // The colour selected is gone: the one now in its place, or the last.
        lstColors->setCurrentRow(std::clamp(row, 0, lstColors->count() - 1));
    }
    // Called directly as well as on a row change: an empty list changes no row at the first fill,
    // yet its buttons must be disabled.
    UpdateButtons();
}

std::optional<color::HistoryEntry> frmHistory::Selected() const {
    const QListWidgetItem* item = lstColors->currentItem();
    if (item == nullptr) {
        return std::nullopt;
    }
    return color::HistoryEntry{item->data(kRgbRole).value<color::Rgb>(), item->data(kPinnedRole).toBool()};
}

// Without a match the current row stays as it was; after clear() that is -1, which Refresh tests
// for.
void frmHistory::Select(color::Rgb rgb) {
    for (int row = 0; row < lstColors->count(); ++row) {
        if (lstColors->item(row)->data(kRgbRole).value<color::Rgb>() == rgb) {
            lstColors->setCurrentRow(row);
            return;
        }
    }
}

void frmHistory::UpdateButtons() {
    const std::optional<color::HistoryEntry> selected = Selected();
    for (QPushButton* button : {cmdUse, cmdPin, cmdRemove, cmdCopyAs}) {
        button->setEnabled(selected.has_value());
    }
    // Both captions have P as their access key, so Alt+P pins and unpins alike.
    cmdPin->setText(selected && selected->pinned ? QStringLiteral("Un&pin") : QStringLiteral("&Pin"));
    // Depends on the whole history, not on the selection: with no entries, or only pinned ones,
    // there is nothing to clear.
    cmdClear->setEnabled(std::ranges::any_of(memory_.History().Entries(),
                                             [](const color::HistoryEntry& entry) { return !entry.pinned; }));
}

bool frmHistory::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lstColors && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The numeric keypad's Enter arrives with KeypadModifier, so it is let through;
        // combinations with Ctrl, Alt or Shift are left to the usual handling.
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
            switch (key->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                cmdUse_Click();
                return true;
            case Qt::Key_P:
                cmdPin_Click();
                // The key counts as handled even with nothing selected, so the list does not take
                // the P for its search by typing.
                return true;
            case Qt::Key_Delete:
                cmdRemove_Click();
                return true;
            default:
                break;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmHistory::cmdUse_Click() {
    // The keys reach the handlers even while the buttons are disabled, so each handler that needs
    // a selection tests for one itself.
    if (const std::optional<color::HistoryEntry> selected = Selected()) {
        workspace_.UseColor(selected->color);
    }
}

void frmHistory::cmdPin_Click() {
    if (const std::optional<color::HistoryEntry> selected = Selected()) {
        // The selection is a copy, not a pointer to the list item: the list may be rebuilt, and
        // the item deleted, before Change returns. The new state is the opposite of the one
        // listed.
        memory_.Change([&](color::History& history) { history.SetPinned(selected->color, !selected->pinned); });
    }
}

void frmHistory::cmdRemove_Click() {
    if (const std::optional<color::HistoryEntry> selected = Selected()) {
        memory_.Change([&](color::History& history) { history.Remove(selected->color); });
    }
}

void frmHistory::cmdClear_Click() {
    if (services_.messageBoxes.Ask(
            QStringLiteral("Remove every color that is not pinned from the history?\r\nPinned colors stay."),
            QStringLiteral("Clear History"))) {
        memory_.Change([](color::History& history) { history.ClearUnpinned(); });
    }
}

void frmHistory::mnuCopyAs_Click(const QString& text) {
    if (const std::optional<color::HistoryEntry> selected = Selected()) {
        memory_.CopyAs(selected->color, text);
    }
}

void frmHistory::mnuExportAll_Click() { Export(false); }
void frmHistory::mnuExportPinned_Click() { Export(true); }

void frmHistory::cmdContrastGrid_Click() {
    std::vector<color::Rgba> pinned;
    std::vector<color::Rgba> first;
    // One pass splits the history by pin state, keeping its order. With two pinned and three not,
    // the grid gets the two; with none pinned, the second list is the whole history and the grid
    // gets that, empty if the history is.
    for (const color::HistoryEntry& entry : memory_.History().PinnedFirst()) {
        (entry.pinned ? pinned : first).push_back(color::Rgba{entry.color});
    }
    OpenContrastGrid(services_, pinned.empty() ? first : pinned);
}

}  // namespace huemint::ui
