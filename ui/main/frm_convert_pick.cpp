// Picking a colour from the screen into the main window: F3 or the swatch's context menu
// (frm_convert_swatch_menu.cpp), through the workspace's picker (ui/workspace/picker.h).
// The picked colour is shown as any colour from elsewhere.

#include "ui/main/frm_convert.h"

#include <QAction>

namespace huemint::ui {

void frmConvert::CreatePicking() {
    mnuPickFromScreen = AddShortcut("Pick From Screen", "mnuPickFromScreen", QKeySequence(Qt::Key_F3), &frmConvert::mnuPickFromScreen_Click);
}

void frmConvert::mnuPickFromScreen_Click() {
    workspace_.PickFor(this, [this](color::Rgb rgb) { ShowColor(rgb); });
}

}  // namespace huemint::ui
