// Paste Color: the colour a style sheet, a browser's developer tools or a design file
// wrote, read from the clipboard's text. Ctrl+Shift+V, or the swatch's context menu
// (frm_convert_swatch_menu.cpp). A colour read is shown as a pick is.

#include "ui/main/frm_convert.h"

#include "ui/color_reading.h"

#include <QAction>

namespace huemint::ui {

void frmConvert::CreatePasting() {
    // A window shortcut, not a menu bar item: the menus stay as they are.
    mnuPasteColor = new QAction("Paste Color", this);
    mnuPasteColor->setObjectName("mnuPasteColor");
    mnuPasteColor->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    connect(mnuPasteColor, &QAction::triggered, this, &frmConvert::mnuPasteColor_Click);
    addAction(mnuPasteColor);
}

void frmConvert::mnuPasteColor_Click() {
    if (const std::optional<color::Rgb> rgb = ReadPastedColor(services_)) {
        ShowColor(*rgb);
    }
}

}  // namespace huemint::ui
