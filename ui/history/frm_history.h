#pragma once
// The History window: every colour remembered, pinned ones first, each as a swatch with
// its #RRGGBB. A colour is used as a pick is, copied in a Copy As form, pinned or
// unpinned, or removed; the colours not pinned are cleared after a confirmation; the
// history is exported to a file and imported from one; the pinned colours open in the
// Contrast Grid. Everything works from the
// keyboard: in the list Enter uses, P pins or unpins and Delete removes, and each button
// has an access key. One window at most, non-modal, without an owner.

#include "color/history.h"
#include "platform/services.h"

#include <QWidget>

#include <optional>

class QListWidget;
class QMenu;
class QPushButton;

namespace huemint::ui {

class ColorMemory;
class Workspace;

class frmHistory final : public QWidget {
public:
    // Use puts a colour into the main window through the workspace, as a pick does; the
    // list follows the workspace's history.
    explicit frmHistory(Workspace& workspace);

    void cmdUse_Click();
    void cmdPin_Click();
    void cmdRemove_Click();
    void cmdClear_Click();
    void mnuCopyAs_Click(const QString& text);
    void mnuExportAll_Click();
    void mnuExportPinned_Click();
    void cmdImport_Click();
    // The contrast grid of the pinned colours; with none pinned, of the first that it takes.
    void cmdContrastGrid_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    std::optional<color::HistoryEntry> Selected() const;
    void Select(color::Rgb rgb);
    void UpdateButtons();
    void Export(bool pinnedOnly);
    // Lists the history as it is now; the selected colour stays selected.
    void Refresh();

    Workspace& workspace_;
    platform::Services& services_;
    ColorMemory& memory_;

    QListWidget* lstColors = nullptr;
    QPushButton* cmdUse = nullptr;
    QPushButton* cmdPin = nullptr;
    QPushButton* cmdRemove = nullptr;
    QPushButton* cmdCopyAs = nullptr;
    QPushButton* cmdClear = nullptr;
    QPushButton* cmdExport = nullptr;
    QPushButton* cmdImport = nullptr;
    QPushButton* cmdContrastGrid = nullptr;
    QPushButton* cmdClose = nullptr;
    QMenu* mnuExport = nullptr;
};

}  // namespace huemint::ui
