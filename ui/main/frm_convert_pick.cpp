// Picking a colour from the screen into the main window: F3 or the swatch's context menu
// (frm_convert_swatch_menu.cpp), through the workspace's picker (ui/workspace/picker.h).
// The picked colour is shown as any colour from elsewhere.

#include "ui/main/frm_convert.h"

#include <QAction>

namespace huemint::ui {

void frmConvert::CreatePicking() {
    // A window shortcut, not a menu bar item: the menus stay as they are.
    mnuPickFromScreen = new QAction("Pick From Screen", this);
    mnuPickFromScreen->setObjectName("mnuPickFromScreen");
    mnuPickFromScreen->setShortcut(QKeySequence(Qt::Key_F3));
    connect(mnuPickFromScreen, &QAction::triggered, this, &frmConvert::mnuPickFromScreen_Click);
    addAction(mnuPickFromScreen);
}

void frmConvert::mnuPickFromScreen_Click() {
    workspace_.PickFor(this, [this](color::Rgb rgb) { ShowColor(rgb); });
}

}  // namespace huemint::ui
