/*
 * Opens, writes and commits in one condition, each step run only if the one before worked;
 * QSaveFile writes to a temporary file, so until the commit an older file at the path stays as it
 * was.
 */
#include "ui/export_file.h"

#include <QDir>
#include <QSaveFile>

namespace huemint::ui {

void WriteExportFile(platform::MessageBoxes& messageBoxes, const QString& path, std::string_view text,
                     const QString& title) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), static_cast<qint64>(text.size())) < 0 ||
        !file.commit()) {
        messageBoxes.Show(
            QStringLiteral("Huemint could not write %1:\r\n%2").arg(QDir::toNativeSeparators(path), file.errorString()),
            title, platform::MessageIcon::Warning);
    }
}

}  // namespace huemint::ui
