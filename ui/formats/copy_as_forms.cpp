#include "ui/formats/copy_as_forms.h"

#include "color/color_template.h"
#include "platform/history_store.h"
#include "platform/saved_forms_store.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace huemint::ui {

int AddSavedFormItems(QMenu* menu, color::Rgb rgb, const std::function<void(const QString&)>& copy,
                      const QString& path) {
    platform::SavedFormsStore store(path);
    int added = 0;
    for (const color::SavedForm& form : store.Forms()) {
        if (!form.copyAs) {
            continue;
        }
        const auto read = color::ColorTemplate::Read(form.text);
        if (const auto* written = std::get_if<color::ColorTemplate>(&read)) {
            const QString text = QString::fromStdString(written->Format(color::Rgba{rgb}));
            // The label shows the text; an ampersand in it is no mnemonic.
            QAction* item = menu->addAction(QString(text).replace(QLatin1Char('&'), QStringLiteral("&&")));
            QObject::connect(item, &QAction::triggered, menu, [copy, text] { copy(text); });
            ++added;
        }
    }
    return added;
}

QString SavedFormsPath(const platform::Services& services) {
    return QFileInfo(services.history.Path())
        .dir()
        .filePath(QFileInfo(platform::SavedFormsStore::DefaultPath()).fileName());
}

}  // namespace huemint::ui
