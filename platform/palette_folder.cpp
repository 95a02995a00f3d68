/*
 * Keeps named palettes as separate files in one folder: lists and finds them, and creates, deletes
 * and restores them. Listing reads the files directly, while changes and moves go through a
 * PaletteStore made for the one path. A new file's name comes from SafeStem, which makes the text
 * fit for a file system, and then FreeName, which steps around names already taken. Delete and
 * Restore use FreeName as well, so a move aims at an unused name.
 */
#include "platform/palette_folder.h"

#include "platform/history_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace huemint::platform {
namespace {

constexpr qsizetype kFileNameLimit = 64;
const QString kSuffix = QStringLiteral(".gpl");

std::optional<color::NamedPalette> ReadPaletteAt(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    // Reads at most one byte past the limit, so a huge file in the folder cannot fill memory while
    // the palettes are listed.
    const QByteArray bytes = file.read(static_cast<qint64>(PaletteFile::kLargestFile) + 1);
    return color::ReadNamedPalette(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

// The names Windows keeps for devices, whatever follows them.
bool IsDeviceName(const QString& stem) {
    static const QSet<QString> kDevices = [] {
        QSet<QString> names = {QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"),
                               QStringLiteral("NUL")};
        for (int n = 1; n <= 9; ++n) {
            names << QStringLiteral("COM%1").arg(n) << QStringLiteral("LPT%1").arg(n);
        }
        return names;
    }();
    // What follows the first dot is ignored: "nul.old" counts as NUL, while "console" is no
    // device.
    return kDevices.contains(stem.section(u'.', 0, 0).trimmed().toUpper());
}

QString SafeStem(const QString& name) {
    QString safe;
    for (const QChar c : name) {
        const bool refused = c.unicode() < 0x20 || c.unicode() == 0x7F || QStringLiteral("/\\:*?\"<>|").contains(c);
        safe += refused ? u'-' : c;
    }
    safe = safe.trimmed();
    while (safe.startsWith(u'.')) {  // no hidden file, no ".."
        safe.remove(0, 1);
    }
    if (safe.size() > kFileNameLimit) {
        // The limit counts UTF-16 units. Where the 64th is the first half of a surrogate pair, the
        // cut falls after 63, so no half character is left.
        safe.truncate(safe.at(kFileNameLimit - 1).isHighSurrogate() ? kFileNameLimit - 1 : kFileNameLimit);
    }
    // Has to follow the cut, which can itself leave a dot or a space at the end.
    while (safe.endsWith(u'.') || safe.endsWith(u' ')) {  // Windows drops them
        safe.chop(1);
    }
    if (safe.isEmpty()) {
        return QStringLiteral("palette");
    }
    return IsDeviceName(safe) ? safe + u'-' : safe;
}

// `stem` + ".gpl" in `folder`, or with "-2", "-3", … where that is taken, case aside, as
// on the file systems of Windows and macOS.
QString FreeName(const QString& folder, const QString& stem) {
    // A folder that does not exist yet lists nothing, so the plain name is free there.
    QSet<QString> taken;
    for (const QString& file : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
        taken.insert(file.toLower());
    }
    QString name = stem + kSuffix;
    // With red.gpl and Red-2.gpl present, the stem "red" gives red-3.gpl.
    for (int n = 2; taken.contains(name.toLower()); ++n) {
        name = stem + u'-' + QString::number(n) + kSuffix;
    }
    return QDir(folder).filePath(name);
}

}  // namespace

std::optional<color::NamedPalette> PaletteFile::Read(std::string_view bytes) { return color::ReadNamedPalette(bytes); }

std::string PaletteFile::Write(const color::NamedPalette& palette) { return color::WriteNamedPalette(palette); }

QString PaletteFolder::DefaultFolder() {
    return QFileInfo(HistoryStore::DefaultPath()).dir().filePath(QStringLiteral("palettes"));
}

std::vector<PaletteFolder::Listed> PaletteFolder::List() const {
    std::vector<Listed> listed;
    for (const QFileInfo& file : QDir(folder_).entryInfoList({u'*' + kSuffix}, QDir::Files)) {
        const std::optional<color::NamedPalette> palette = ReadPaletteAt(file.filePath());
        const QString name = palette && !palette->Name().empty() ? QString::fromStdString(palette->Name())
                                                                 : file.completeBaseName();
        listed.push_back({file.filePath(), name});
    }
    // Names equal aside from case keep the order of the directory listing, and Find returns the
    // first match in this order.
    std::stable_sort(listed.begin(), listed.end(), [](const Listed& a, const Listed& b) {
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
    return listed;
}

std::optional<QString> PaletteFolder::Find(const QString& name) const {
    const std::vector<Listed> listed = List();
    // Four passes, the shown name before the file name and exact before case aside. So for "red",
    // a palette shown as "Red" wins over one shown as "Sky" in red.gpl.
    for (const bool byFileName : {false, true}) {
        for (const Qt::CaseSensitivity sensitivity : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
            for (const Listed& each : listed) {
                const QString key = byFileName ? QFileInfo(each.path).completeBaseName() : each.name;
                if (key.compare(name, sensitivity) == 0) {
                    return each.path;
                }
            }
        }
    }
    return std::nullopt;
}

QString PaletteFolder::FreePath(const QString& name) const { return FreeName(folder_, SafeStem(name)); }

std::optional<QString> PaletteFolder::Create(const QString& name) const {
    const QString path = FreePath(name);
    PaletteStore store(path);
    const std::string shown = name.toStdString();
    // The palette keeps the name as given, whatever the file is called: "a/b" is stored in a-b.gpl
    // but still listed as "a/b".
    store.Change([&shown](color::NamedPalette& palette) { palette.SetName(shown); });
    // Success is read from the disk: FreePath chose a path where no file was listed, so if none is
    // there after the change, nothing was written.
    if (!QFileInfo::exists(path)) {
        return std::nullopt;
    }
    return path;
}

std::optional<QString> PaletteFolder::Delete(const QString& path) const {
    const QString deleted = QDir(folder_).filePath(QStringLiteral("deleted"));
    // A second deleted red.gpl becomes red-2.gpl, leaving the earlier one restorable.
    const QString target = FreeName(deleted, QFileInfo(path).completeBaseName());
    if (!PaletteStore(path).MoveTo(target)) {
        return std::nullopt;
    }
    return target;
}

std::optional<QString> PaletteFolder::Restore(const QString& deletedPath, const QString& path) const {
    // The name comes from the original path, not from the deleted file, so a palette kept as
    // deleted/red-2.gpl returns as red.gpl if that is free.
    const QString target = QFileInfo::exists(path) ? FreeName(folder_, QFileInfo(path).completeBaseName()) : path;
    if (!PaletteStore(deletedPath).MoveTo(target)) {
        return std::nullopt;
    }
    return target;
}

}  // namespace huemint::platform
