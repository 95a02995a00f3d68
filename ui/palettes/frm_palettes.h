#pragma once
// The Palettes window: the user's named palettes on the left, the colours of the one
// selected on the right, each as a swatch with its name and #RRGGBB. Palettes are made,
// renamed (F2, or Rename), duplicated and deleted; colours are added (the main window's
// colour, or one from the history), named, moved (Ctrl+Up and Ctrl+Down, or dragged),
// used as a pick is, copied in a Copy As form and removed; Contrast Grid opens the grid of
// the palette's colours. A deleted palette or colour comes back with Undo (Ctrl+Z) for as
// long as the window is open; a deleted palette's file waits in deleted/ in any case.
// Scale opens the main window's colour's tonal scale and harmonies, which are saved as
// palettes from there. Import makes palettes of a GIMP palette, design tokens or a text
// of CSS colours; Export writes the selected one in a form web projects build with.
// Every action works from the keyboard. One window at
// most, non-modal, without an owner.

#include "color/named_palette.h"

#include <QString>
#include <QWidget>

#include <optional>
#include <variant>
#include <vector>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPushButton;

namespace huemint::ui {

class PaletteMemory;
class Workspace;

class frmPalettes final : public QWidget {
public:
    explicit frmPalettes(Workspace& workspace);

    void cmdNew_Click();
    void cmdRename_Click();
    void cmdDuplicate_Click();
    void cmdDelete_Click();
    void cmdAddCurrent_Click();
    void mnuAddFromHistory_Click(color::Rgb rgb);
    void txtName_Return();
    void cmdMoveUp_Click();
    void cmdMoveDown_Click();
    void cmdUse_Click();
    void mnuCopyAs_Click(const QString& text);
    void cmdRemove_Click();
    void cmdUndo_Click();
    void cmdScale_Click();
    void cmdImport_Click();
    void cmdExport_Click();
    // The Contrast Grid of the selected palette's colours, its first 50.
    void cmdContrastGrid_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    // Lists the palettes and the selected one's colours as they are now; what is
    // selected stays selected.
    void Refresh();
    void ShowColors();
    void UpdateControls();
    std::optional<QString> SelectedPalette() const;
    std::optional<color::PaletteColor> SelectedColor() const;
    void SelectPalette(const QString& path);
    void SelectColor(std::size_t place);
    void Move(int by);
    void FillAddFromHistory();
    void lstPalettes_ItemChanged(QListWidgetItem* item);
    void lstColors_RowsMoved(int from, int to);

    // What Undo brings back, newest last.
    struct DeletedPalette {
        QString deletedPath;
        QString path;
    };
    struct RemovedColor {
        QString path;
        color::PaletteColor color;
        std::size_t place;
    };
    std::vector<std::variant<DeletedPalette, RemovedColor>> undo_;

    Workspace& workspace_;
    PaletteMemory& palettes_;
    bool refreshing_ = false;  // the lists' own signals while they are filled are not the user's

    QListWidget* lstPalettes = nullptr;
    QPushButton* cmdNew = nullptr;
    QPushButton* cmdRename = nullptr;
    QPushButton* cmdDuplicate = nullptr;
    QPushButton* cmdDelete = nullptr;
    QListWidget* lstColors = nullptr;
    QLineEdit* txtName = nullptr;
    QPushButton* cmdAddCurrent = nullptr;
    QPushButton* cmdAddFromHistory = nullptr;
    QMenu* mnuAddFromHistory = nullptr;
    QPushButton* cmdUse = nullptr;
    QPushButton* cmdCopyAs = nullptr;
    QPushButton* cmdMoveUp = nullptr;
    QPushButton* cmdMoveDown = nullptr;
    QPushButton* cmdRemove = nullptr;
    QPushButton* cmdUndo = nullptr;
    QPushButton* cmdScale = nullptr;
    QPushButton* cmdImport = nullptr;
    QPushButton* cmdExport = nullptr;
    QPushButton* cmdContrastGrid = nullptr;
    QPushButton* cmdClose = nullptr;
};

}  // namespace huemint::ui
