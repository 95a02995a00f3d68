/*
 * Turns the colour history into palette-file bytes and back for the store that keeps it on disk,
 * and works out where that file lives on each platform.
 */
#include "platform/history_store.h"

#include <QDir>

namespace huemint::platform {

// A refusal by ReadPalette is passed on as nothing, so a caller can tell it from a history without
// entries.
std::optional<color::History> HistoryFile::Read(std::string_view bytes) {
    std::optional<std::vector<color::HistoryEntry>> entries = color::ReadPalette(bytes);
    if (!entries) {
        return std::nullopt;
    }
    return color::History(*entries);
}

std::string HistoryFile::Write(const color::History& history) { return color::WritePalette(history.Entries()); }

QString HistoryStore::DefaultPath() {
#ifdef Q_OS_WIN
    return QDir(qEnvironmentVariable("APPDATA")).filePath("Huemint/history.gpl");
#else
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    if (!QDir::isAbsolutePath(data)) {  // a relative one is to be ignored, as if unset
        data = QDir::home().filePath(".local/share");
    }
    return QDir(data).filePath("huemint/history.gpl");
#endif
}

}  // namespace huemint::platform
