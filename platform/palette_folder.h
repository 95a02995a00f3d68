#pragma once
// The user's palettes: one GIMP palette file each (color/named_palette.h) in palettes/ of
// Huemint's data folder, beside history.gpl, each kept by a store of its own as the
// history is (platform/file_store.h). A palette's name may be any text; its file is named
// after it, made safe, and never takes another palette's file. A deleted palette's file
// is moved to palettes/deleted/, never unlinked.

#include "color/named_palette.h"
#include "platform/file_store.h"

#include <QString>

#include <optional>
#include <vector>

namespace huemint::platform {

struct PaletteFile {
    using Document = color::NamedPalette;
    static constexpr std::size_t kLargestFile = 1024 * 1024;
    static std::optional<color::NamedPalette> Read(std::string_view bytes);
    static std::string Write(const color::NamedPalette& palette);
};

class PaletteStore : public FileStore<PaletteFile> {
public:
    explicit PaletteStore(QString path) : FileStore(std::move(path)) {}
    const color::NamedPalette& Palette() { return Current(); }
};

class PaletteFolder {
public:
    explicit PaletteFolder(QString folder = DefaultFolder()) : folder_(std::move(folder)) {}

    // palettes/ beside the history (HistoryStore::DefaultPath).
    static QString DefaultFolder();
    const QString& Folder() const { return folder_; }

    struct Listed {
        QString path;
        QString name;  // the file's Name: line; the file's own name where it has none or does not read
    };
    // Every palette file, by name (case aside).
    std::vector<Listed> List() const;
    // The palette of that name (of that very name first, then case aside), or else of that
    // file name without ".gpl".
    std::optional<QString> Find(const QString& name) const;

    // A file name for `name`, made safe, and free: no path separators, no "..", no
    // control characters or characters Windows refuses, no name Windows keeps for
    // devices, at most 64 characters; "palette" where nothing is left.
    QString FreePath(const QString& name) const;
    // A new palette of that name, written at once; its file, or nothing where it cannot
    // be written.
    std::optional<QString> Create(const QString& name) const;
    // Moves the palette's file, under its lock, into deleted/; where it went, for Restore.
    std::optional<QString> Delete(const QString& path) const;
    // Moves a deleted palette back, under a free name where its own was taken meanwhile;
    // where it went.
    std::optional<QString> Restore(const QString& deletedPath, const QString& path) const;

private:
    QString folder_;
};

}  // namespace huemint::platform
