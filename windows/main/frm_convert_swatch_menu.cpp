// The swatch's context menu: the text box's own items, Pick From Screen and Copy As,
// which lists the swatch's colour in the forms style sheets are written in.

#include "windows/main/frm_convert.h"

#include "color/css_color.h"
#include "platform/text.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

namespace huemint::windows {

void frmConvert::CreateSwatchMenu() {
    txtColor->setToolTip(
        "Pick From Screen: F3, or right-click here\n"
        "Copy As: right-click here, or Shift+F10 or the Menu key");
    txtColor->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(txtColor, &QLineEdit::customContextMenuRequested, this, &frmConvert::txtColor_ContextMenu);

    // The Menu key opens it through the platform; Shift+F10 is Windows' other way, which
    // X11 and Wayland do not turn into a context menu on their own.
    auto* keyboardMenu = new QAction(txtColor);
    keyboardMenu->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10));
    keyboardMenu->setShortcutContext(Qt::WidgetShortcut);
    connect(keyboardMenu, &QAction::triggered, this, [this] {
        // At the caret, where Qt opens a menu asked for with the Menu key.
        txtColor_ContextMenu(txtColor->inputMethodQuery(Qt::ImCursorRectangle).toRect().center());
    });
    txtColor->addAction(keyboardMenu);
}

// Made anew each time, so that Copy As lists the colour the swatch shows now.
void frmConvert::txtColor_ContextMenu(const QPoint& position) {
    QMenu* menu = txtColor->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addSeparator();
    menu->addAction(mnuPickFromScreen);

    QMenu* copyAs = menu->addMenu("Copy As");
    copyAs->setObjectName("mnuCopyAs");
    const QColor swatch = txtColor->palette().color(txtColor->backgroundRole());
    const color::Rgb rgb{static_cast<std::uint8_t>(swatch.red()), static_cast<std::uint8_t>(swatch.green()),
                         static_cast<std::uint8_t>(swatch.blue())};
    for (const std::string& form : color::CopyAsTexts(rgb)) {
        const QString text = platform::ToQString(form);
        // The item's text is what it copies; none of the forms holds an ampersand.
        copyAs->addAction(text, this, [this, text] { mnuCopyAs_Click(text); });
    }
    menu->popup(txtColor->mapToGlobal(position));
}

void frmConvert::mnuCopyAs_Click(const QString& text) {
    if (!services_.clipboard.SetText(text)) {
        services_.messageBoxes.Show(platform::ToQString(color::CopyAsBusyMessage),
                                    platform::ToQString(color::HuemintTipTitle), platform::MessageIcon::Warning);
    }
}

}  // namespace huemint::windows
