// Paste Color: the colour a style sheet, a browser's developer tools or a design file
// wrote, read from the clipboard's text. Ctrl+Shift+V, or the swatch's context menu
// (frm_convert_swatch_menu.cpp). A colour read is shown as a pick is.

#include "ui/main/frm_convert.h"

#include "ui/color_reading.h"

#include <QAction>

namespace huemint::ui {

void frmConvert::CreatePasting() {
    mnuPasteColor = AddShortcut("Paste Color", "mnuPasteColor", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V), &frmConvert::mnuPasteColor_Click);
}

void frmConvert::mnuPasteColor_Click() {
    if (const std::optional<color::Rgb> rgb = ReadPastedColor(services_)) {
        ShowColor(*rgb);
    }
}

}  // namespace huemint::ui
