// The swatch's context menu: the text box's own items, Pick From Screen, Paste Color, the
// history's items (frm_convert_history.cpp), Copy As, which lists the swatch's colour in
// the forms style sheets are written in, and Check Contrast.

#include "ui/main/frm_convert.h"

#include "color/color_forms.h"
#include "ui/color_reading.h"
#include "ui/formats/copy_as_forms.h"
#include "ui/formats/frm_formats.h"
#include "ui/text.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

#include <tuple>

namespace huemint::ui {
namespace {

// The text box's own items, found by their labels and named as later Qt versions name
// them, with the states QLineEdit gives them when it makes its menu: a menu kept from one
// open to the next shows what a new one would.
struct EditItem {
    const char* name;
    const char* label;  // untranslated, without the shortcut
    bool (*enabled)(const QLineEdit& box, const platform::Clipboard& clipboard);
};

bool CanCopy(const QLineEdit& box, const platform::Clipboard&) {
    return box.hasSelectedText() && box.echoMode() == QLineEdit::Normal;
}

const EditItem kEditItems[] = {
    {"edit-undo", "&Undo", [](const QLineEdit& box, const platform::Clipboard&) { return box.isUndoAvailable(); }},
    {"edit-redo", "&Redo", [](const QLineEdit& box, const platform::Clipboard&) { return box.isRedoAvailable(); }},
    {"edit-cut", "Cu&t",
     [](const QLineEdit& box, const platform::Clipboard& clipboard) {
         return !box.isReadOnly() && CanCopy(box, clipboard);
     }},
    {"edit-copy", "&Copy", CanCopy},
    {"edit-paste", "&Paste",
     [](const QLineEdit& box, const platform::Clipboard& clipboard) {
         return !box.isReadOnly() && !clipboard.Text().isEmpty();
     }},
    {"edit-delete", "Delete",
     [](const QLineEdit& box, const platform::Clipboard&) { return !box.isReadOnly() && box.hasSelectedText(); }},
    {"select-all", "Select All",
     [](const QLineEdit& box, const platform::Clipboard&) {
         const bool allSelected = box.selectionStart() == 0 && box.selectionLength() == box.text().size();
         return !box.text().isEmpty() && !allSelected;
     }},
};

void NameEditItems(const QMenu& menu) {
    for (QAction* item : menu.actions()) {
        const QString label = item->text().section(QLatin1Char('\t'), 0, 0);
        for (const EditItem& edit : kEditItems) {
            if (label == QLineEdit::tr(edit.label)) {
                item->setObjectName(QString::fromLatin1(edit.name));
            }
        }
    }
}

void RefreshEditItems(const QMenu& menu, const QLineEdit& box, const platform::Clipboard& clipboard) {
    for (const EditItem& edit : kEditItems) {
        if (auto* item = menu.findChild<QAction*>(QString::fromLatin1(edit.name), Qt::FindDirectChildrenOnly)) {
            item->setEnabled(edit.enabled(box, clipboard));
        }
    }
}

}  // namespace

void frmConvert::CreateSwatchMenu() {
    txtColor->setToolTip(
        "Pick From Screen: F3, or right-click here\n"
        "Paste Color: Ctrl+Shift+V, or right-click here\n"
        "Copy As: right-click here, or Shift+F10 or the Menu key\n"
        "History: F5, or right-click here\n"
        "Check Contrast: F6, or right-click here\n"
        "Palettes: F7, or right-click here");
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

// At the first open, not with the window: the text box's items look up the icon theme,
// which would delay the window's first paint.
void frmConvert::BuildSwatchMenu() {
    mnuSwatch = txtColor->createStandardContextMenu();
    NameEditItems(*mnuSwatch);
    mnuSwatch->addSeparator();
    mnuSwatch->addAction(mnuPickFromScreen);
    mnuSwatch->addAction(mnuPasteColor);
    AddHistoryItems(mnuSwatch);
    AddPaletteItems(mnuSwatch);
    mnuCopyAs = mnuSwatch->addMenu("Copy As");
    mnuCopyAs->setObjectName("mnuCopyAs");
    const std::size_t forms = color::CopyAsTexts(color::Rgb{}).size();
    for (std::size_t i = 0; i < forms; ++i) {
        // The item's text is what it copies; none of the forms holds an ampersand.
        QAction* item = mnuCopyAs->addAction(QString());
        connect(item, &QAction::triggered, this, [this, item] { mnuCopyAs_Click(item->text()); });
    }
    mnuSwatch->addAction(mnuCheckContrast);
    mnuSwatch->addAction("&Formats...", this, [this] { frmFormats::Open(this, services_, swatchColor_); });
}

// Kept from one open to the next, with its windows: making them anew, and the text box's
// icons, took most of an open's time. Each open brings the items up to date.
void frmConvert::txtColor_ContextMenu(const QPoint& position) {
    if (mnuSwatch == nullptr) {
        BuildSwatchMenu();
    }
    RefreshEditItems(*mnuSwatch, *txtColor, services_.clipboard);
    RefreshRecentColors();
    RefreshAddToPalette();
    const QList<QAction*> items = mnuCopyAs->actions();
    const auto texts = color::CopyAsTexts(swatchColor_);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        items[static_cast<qsizetype>(i)]->setText(ui::ToQString(texts[i]));
    }
    for (qsizetype i = static_cast<qsizetype>(texts.size()); i < items.size(); ++i) {
        delete items[i];  // the user's forms of the last open
    }
    AddSavedFormItems(mnuCopyAs, swatchColor_, [this](const QString& text) { mnuCopyAs_Click(text); },
                      SavedFormsPath(services_), services_.settings);
    mnuSwatch->popup(txtColor->mapToGlobal(position));
}

void frmConvert::mnuCopyAs_Click(const QString& text) {
    workspace_.Memory().CopyAs(swatchColor_, text);
}

}  // namespace huemint::ui
