// The palettes in the main window: the swatch's context menu opens the Palettes window
// (also F7) and adds the swatch's colour to a palette, each listed by name, or to a new
// one. The palettes are read when the menu opens, not with the window.

#include "ui/main/frm_convert.h"

#include "ui/palettes/palette_memory.h"

#include <QAction>
#include <QMenu>

namespace huemint::ui {

void frmConvert::CreatePalettes() {
    // A window shortcut, not a menu bar item: the menus stay as they are.
    mnuPalettes = new QAction("Palettes...", this);
    mnuPalettes->setObjectName("mnuPalettes");
    mnuPalettes->setShortcut(QKeySequence(Qt::Key_F7));
    connect(mnuPalettes, &QAction::triggered, this, &frmConvert::mnuPalettes_Click);
    addAction(mnuPalettes);
}

// After the history's items: Palettes, then Add to Palette.
void frmConvert::AddPaletteItems(QMenu* menu) {
    menu->addAction(mnuPalettes);
    mnuAddToPalette = menu->addMenu("Add to Palette");
    mnuAddToPalette->setObjectName("mnuAddToPalette");
}

// At each open of the swatch's menu: the palettes as they are then.
void frmConvert::RefreshAddToPalette() {
    mnuAddToPalette->clear();
    for (const platform::PaletteFolder::Listed& palette : workspace_.Palettes().List()) {
        QString caption = palette.name;
        caption.replace(u'&', QStringLiteral("&&"));  // a name's own ampersand is no access key
        const QString path = palette.path;
        mnuAddToPalette->addAction(caption, this, [this, path] { mnuAddToPalette_Click(path); });
    }
    mnuAddToPalette->addSeparator();
    mnuAddToPalette->addAction("New Palette...", this, &frmConvert::mnuAddToNewPalette_Click)
        ->setObjectName("mnuAddToNewPalette");
}

void frmConvert::mnuPalettes_Click() { workspace_.ShowPalettes(); }

void frmConvert::mnuAddToPalette_Click(const QString& path) {
    const color::Rgb rgb = swatchColor_;
    workspace_.Palettes().Change(path, [rgb](color::NamedPalette& palette) { palette.Add(rgb); });
}

// The new palette takes the colour, and its window opens for it to be named.
void frmConvert::mnuAddToNewPalette_Click() {
    const QString path = workspace_.Palettes().Create("New Palette");
    mnuAddToPalette_Click(path);
    workspace_.ShowPalettes();
}

}  // namespace huemint::ui
