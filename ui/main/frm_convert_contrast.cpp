// Check Contrast for the swatch's colour: F6, or the swatch's context menu
// (frm_convert_swatch_menu.cpp). The window is one of its own, as the help windows are,
// and picks from the screen through the main window's picking.

#include "ui/main/frm_convert.h"

#include "ui/color_reading.h"
#include "ui/contrast/frm_contrast.h"
#include "ui/info/show_window.h"

#include <QAction>
#include <QLineEdit>

namespace huemint::ui {

void frmConvert::CreateContrastCheck() {
    // A window shortcut, not a menu bar item: the menus stay as they are.
    mnuCheckContrast = new QAction("Check Contrast...", this);
    mnuCheckContrast->setObjectName("mnuCheckContrast");
    mnuCheckContrast->setShortcut(QKeySequence(Qt::Key_F6));
    connect(mnuCheckContrast, &QAction::triggered, this, &frmConvert::mnuCheckContrast_Click);
    addAction(mnuCheckContrast);
}

// The text colour is the swatch's when the window opens; an open window keeps its own.
void frmConvert::mnuCheckContrast_Click() {
    const color::Rgb text = SwatchRgb();
    ShowSingleInstance(contrastWindow_, services_, memory_, text,
                       [this](QObject* receiver, std::function<void(const QColor&)> apply) {
                           PickFromScreen(receiver, std::move(apply));
                       });
}

}  // namespace huemint::ui
