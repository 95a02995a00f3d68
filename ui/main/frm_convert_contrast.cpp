// Check Contrast for the swatch's colour: F6, or the swatch's context menu
// (frm_convert_swatch_menu.cpp). The window is one of the workspace's, as the help
// windows are.

#include "ui/main/frm_convert.h"

#include <QAction>

namespace huemint::ui {

void frmConvert::CreateContrastCheck() {
    mnuCheckContrast = AddShortcut("Check Contrast...", "mnuCheckContrast", QKeySequence(Qt::Key_F6), &frmConvert::mnuCheckContrast_Click);
}

// The text colour is the swatch's when the window opens; an open window keeps its own.
void frmConvert::mnuCheckContrast_Click() { workspace_.ShowContrast(swatchColor_); }

}  // namespace huemint::ui
