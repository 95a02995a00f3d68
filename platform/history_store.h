#pragma once
// The colour history on disk, shared by every Huemint running (platform/file_store.h says
// how each change is made and written), in the palette file color/palette_file.h
// describes.

#include "color/history.h"
#include "color/palette_file.h"
#include "platform/file_store.h"

namespace huemint::platform {

struct HistoryFile {
    using Document = color::History;
    static constexpr std::size_t kLargestFile = color::kLargestPaletteFile;
    static std::optional<color::History> Read(std::string_view bytes);
    static std::string Write(const color::History& history);
};

class HistoryStore : public FileStore<HistoryFile> {
public:
    explicit HistoryStore(QString path = DefaultPath()) : FileStore(std::move(path)) {}

    // On Windows %APPDATA%\Huemint\history.gpl; elsewhere history.gpl in huemint/ of
    // $XDG_DATA_HOME, else of ~/.local/share.
    static QString DefaultPath();

    const color::History& History() { return Current(); }
};

}  // namespace huemint::platform
