// Paste Color: the colour a style sheet, a browser's developer tools or a design file
// wrote, read from the clipboard's text. Ctrl+Shift+V, or the swatch's context menu
// (frm_convert_swatch_menu.cpp). A colour read is written as a pick writes it.

#include "ui/main/frm_convert.h"

#include "color/css_color_parser.h"
#include "color/hex_color.h"
#include "ui/text.h"

#include <QAction>
#include <QColor>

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
    const QString text = services_.clipboard.Text();
    const std::optional<color::Rgb> rgb = color::ReadCssColor(ui::ToU16(text));
    if (!rgb) {
        services_.messageBoxes.Show(QString::fromStdU16String(color::NotAColorMessage(ui::ToU16(text))),
                                    ui::ToQString(color::PasteColorTitle));
        return;
    }
    ApplyPickedColor(QColor(rgb->red, rgb->green, rgb->blue));
}

}  // namespace huemint::ui
