/*
 * Builds the user's part of a Copy As menu and keeps the choice of built-in forms behind it. That
 * choice is a list of form names under one settings key, while a saved form carries its own flag
 * in the store. Both kinds pass through AddTemplateItem, which formats the colour when the menu is
 * built, so a click only hands over finished text.
 */
#include "ui/formats/copy_as_forms.h"

#include "color/code_forms.h"
#include "color/color_template.h"
#include "platform/history_store.h"
#include "platform/saved_forms_store.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace huemint::ui {

namespace {

const QString kCodeFormsKey = QStringLiteral("Formats/CodeFormsInCopyAs");

// An item that copies the template's text for `rgb`; false where the template does not read.
bool AddTemplateItem(QMenu* menu, std::string_view templateText, color::Rgb rgb,
                     const std::function<void(const QString&)>& copy) {
    const auto read = color::ColorTemplate::Read(templateText);
    const auto* written = std::get_if<color::ColorTemplate>(&read);
    if (written == nullptr) {
        return false;
    }
    const QString text = QString::fromStdString(written->Format(color::Rgba{rgb}));
    // The label shows the text; an ampersand in it is no mnemonic.
    QAction* item = menu->addAction(QString(text).replace(QLatin1Char('&'), QStringLiteral("&&")));
    // `copy` and `text` are captured by value, because the click comes after this function has
    // returned. With the menu as context, the connection ends when the menu is deleted.
    QObject::connect(item, &QAction::triggered, menu, [copy, text] { copy(text); });
    return true;
}

}  // namespace

int AddSavedFormItems(QMenu* menu, color::Rgb rgb, const std::function<void(const QString&)>& copy,
                      const QString& path, const platform::Settings& settings) {
    int added = 0;
    for (const color::CodeForm& form : color::CodeForms()) {
        const QString name = QString::fromUtf8(form.name.data(), static_cast<qsizetype>(form.name.size()));
        // Counted only if an item was really added: a chosen form whose template does not read
        // adds nothing to the number returned.
        if (CodeFormInCopyAs(settings, name) && AddTemplateItem(menu, form.text, rgb, copy)) {
            ++added;
        }
    }
    platform::SavedFormsStore store(path);
    for (const color::SavedForm& form : store.Forms()) {
        if (form.copyAs && AddTemplateItem(menu, form.text, rgb, copy)) {
            ++added;
        }
    }
    return added;
}

bool CodeFormInCopyAs(const platform::Settings& settings, const QString& name) {
    return settings.Value(kCodeFormsKey).toStringList().contains(name);
}

void ShowCodeFormInCopyAs(platform::Settings& settings, const QString& name, bool shown) {
    QStringList names = settings.Value(kCodeFormsKey).toStringList();
    // Removed first in both cases, so showing a form twice still leaves its name in the list once.
    // The order of the names has no effect, as the menu follows CodeForms().
    names.removeAll(name);
    if (shown) {
        names.append(name);
    }
    settings.SetValue(kCodeFormsKey, names);
}

QString SavedFormsPath(const platform::Services& services) {
    // Joins the history's folder to the default file name: a history at /tmp/a/h.dat and a default
    // path ending in f.dat give /tmp/a/f.dat.
    return QFileInfo(services.history.Path())
        .dir()
        .filePath(QFileInfo(platform::SavedFormsStore::DefaultPath()).fileName());
}

}  // namespace huemint::ui
