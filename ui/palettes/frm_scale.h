#pragma once
// The Scale window: a colour's tonal scale, 50 to 950, each step a swatch with its
// #RRGGBB and its WCAG ratios on white and on black with AA marks; or one of its
// harmonies. The colour is the main window's when it opens, and any CSS colour typed in.
// What is shown is saved as a palette, or added to the palette of that name where there
// is one (its colours named brand-50 ... brand-950, or brand-1 ... for a harmony), copied
// in an export's form, or exported to a file. Every
// action works from the keyboard. One window at most, non-modal, without an owner.

#include "color/hex_color.h"
#include "color/palette_export.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;

namespace huemint::ui {

class Workspace;

class frmScale final : public QWidget {
public:
    frmScale(Workspace& workspace, color::Rgb color);

    void txtColor_Return();
    void cboShow_Change();
    void cmdSaveAsPalette_Click();
    void mnuCopyAs_Click(color::ListForm form);
    void cmdExport_Click();

    // What is shown, as a list of named colours.
    color::NamedColors Shown() const;

private:
    void CreateControls();
    void Refresh();

    Workspace& workspace_;
    color::Rgb color_;

    QLineEdit* txtColor = nullptr;
    QComboBox* cboShow = nullptr;
    QListWidget* lstSteps = nullptr;
    QLabel* lblMessage = nullptr;
    QLineEdit* txtName = nullptr;
    QPushButton* cmdSaveAsPalette = nullptr;
    QPushButton* cmdCopyAs = nullptr;
    QMenu* mnuCopyAs = nullptr;
    QPushButton* cmdExport = nullptr;
    QPushButton* cmdClose = nullptr;
};

}  // namespace huemint::ui
