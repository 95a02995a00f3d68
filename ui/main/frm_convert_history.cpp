// The colour history in the main window: each result the user gets is remembered
// (ui/history/color_memory.h); the swatch's context menu lists the last colours under
// Recent Colors, opens the History window (also F5) and turns Remember Colors on and off.
// Nothing here reads the history before the user asks for it, so that the window's first
// paint waits for no file.

#include "ui/main/frm_convert.h"

#include "ui/history/recent_colors.h"

#include <QAction>
#include <QMenu>

namespace huemint::ui {

void frmConvert::CreateHistory() {
    mnuHistory = AddShortcut("History...", "mnuHistory", QKeySequence(Qt::Key_F5), &frmConvert::mnuHistory_Click);
}

// Recent Colors right after Paste Color, then History and Remember Colors.
void frmConvert::AddHistoryItems(QMenu* menu) {
    mnuRecentColors = menu->addMenu("Recent Colors");
    mnuRecentColors->setObjectName("mnuRecentColors");
    menu->addAction(mnuHistory);
    mnuRememberColors = menu->addAction("Remember Colors");
    mnuRememberColors->setObjectName("mnuRememberColors");
    mnuRememberColors->setCheckable(true);
    connect(mnuRememberColors, &QAction::triggered, this, &frmConvert::mnuRememberColors_Click);
}

// At each open of the swatch's menu: the history as it is then.
void frmConvert::RefreshRecentColors() {
    mnuRememberColors->setChecked(workspace_.Memory().Remembering());
    FillRecentColors(mnuRecentColors, workspace_.Memory(), [this](color::Rgb rgb) { mnuRecentColor_Click(rgb); });
    mnuRecentColors->menuAction()->setEnabled(!mnuRecentColors->isEmpty());
}

void frmConvert::mnuRecentColor_Click(color::Rgb rgb) { ShowColor(rgb); }

void frmConvert::mnuHistory_Click() { workspace_.ShowHistory(); }

void frmConvert::mnuRememberColors_Click(bool on) { workspace_.Memory().SetRemembering(on); }

}  // namespace huemint::ui
