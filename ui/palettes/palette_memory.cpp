/*
 * Stands between the windows and the palette files: it finds a palette's store by its path, passes
 * reads and changes to it, and shows what the store has to tell. The path is the key throughout,
 * and stores_ holds one store for each path used, which is also how a palette without a file can
 * still be listed. Change, Delete and Restore report through changed_, and Create does so by going
 * through Change.
 */
#include "ui/palettes/palette_memory.h"

#include "ui/store_notices.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace huemint::ui {
namespace {

QString Described(const color::NamedPalette& palette) {
    return QStringLiteral("the palette \u201C%1\u201D").arg(QString::fromStdString(palette.Name()));
}

}  // namespace

// The folder sits beside the history file: a history at data/history.json gives data/palettes.
PaletteMemory::PaletteMemory(platform::Services& services, std::function<void()> changed)
    : services_(services),
      folder_(QFileInfo(services.history.Path()).dir().filePath(QStringLiteral("palettes"))),
      changed_(std::move(changed)) {}

std::vector<platform::PaletteFolder::Listed> PaletteMemory::List() const {
    std::vector<platform::PaletteFolder::Listed> listed = folder_.List();
    for (const auto& [path, store] : stores_) {
        // Palettes with a file already came from the folder; adding those here would list them
        // twice.
        if (!QFileInfo::exists(path)) {  // kept in memory only
            listed.push_back({path, QString::fromStdString(store->Palette().Name())});
        }
    }
    // Stable, so names that differ only in case keep the order they came in.
    std::stable_sort(listed.begin(), listed.end(), [](const auto& a, const auto& b) {
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
    return listed;
}

platform::PaletteStore& PaletteMemory::Store(const QString& path) {
    // Looking up a new path inserts a null entry, which is filled at once. A map's entries stay
    // put as others are added, so the returned store remains valid until Delete erases its path.
    std::unique_ptr<platform::PaletteStore>& store = stores_[path];
    if (store == nullptr) {
        store = std::make_unique<platform::PaletteStore>(path);
    }
    return *store;
}

const color::NamedPalette& PaletteMemory::Palette(const QString& path) {
    platform::PaletteStore& store = Store(path);
    const color::NamedPalette& palette = store.Palette();
    ShowNotices(store);
    return palette;
}

void PaletteMemory::Change(const QString& path, const std::function<void(color::NamedPalette&)>& change) {
    platform::PaletteStore& store = Store(path);
    store.Change(change);
    // Called before the notices, so the windows are already up to date when a message box comes
    // up.
    changed_();
    ShowNotices(store);
}

QString PaletteMemory::Create(const QString& name, const color::NamedPalette& from) {
    QString path = folder_.FreePath(name);
    // Where "brand" is held in memory, "brand 2" is tried, then "brand 3", until the path has no
    // store.
    for (int n = 2; stores_.contains(path); ++n) {  // a palette kept in memory has it
        path = folder_.FreePath(name + QStringLiteral(" %1").arg(n));
    }
    const std::string shown = name.toStdString();
    Change(path, [&](color::NamedPalette& palette) {
        // Takes the colours of from but not its name; the name asked for is set next.
        palette = color::NamedPalette(std::string(), from.Colors());
        palette.SetName(shown);
    });
    return path;
}

std::optional<QString> PaletteMemory::Delete(const QString& path) {
    const std::optional<QString> deleted = folder_.Delete(path);
    // Done even where no file was moved, so a palette held in memory alone leaves the list too.
    stores_.erase(path);
    changed_();
    return deleted;
}

std::optional<QString> PaletteMemory::Restore(const QString& deletedPath, const QString& path) {
    const std::optional<QString> restored = folder_.Restore(deletedPath, path);
    changed_();
    return restored;
}

void PaletteMemory::ShowNotices(platform::PaletteStore& store) {
    ShowStoreNotices(store, services_.messageBoxes, Described(store.Palette()));
}

}  // namespace huemint::ui
