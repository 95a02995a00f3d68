#pragma once
// The user's palettes as the windows use them: the palette files in palettes/ beside the
// history (platform/palette_folder.h), each change written at once by that palette's
// store, and what a store has to tell (a file set aside, a folder that cannot be written,
// saving again) shown once, in a message box, as the history's notices are. A palette
// that cannot be written is kept in memory until Huemint closes, listed all the same.

#include "color/named_palette.h"
#include "platform/palette_folder.h"
#include "platform/services.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace huemint::ui {

class PaletteMemory {
public:
    // `changed` is called after each change to any palette or to the list of them.
    PaletteMemory(platform::Services& services, std::function<void()> changed);

    // Every palette, by name, case aside.
    std::vector<platform::PaletteFolder::Listed> List() const;
    const color::NamedPalette& Palette(const QString& path);
    void Change(const QString& path, const std::function<void(color::NamedPalette&)>& change);

    // A new palette of that name (empty), or one with the colours of `from`; its path.
    QString Create(const QString& name, const color::NamedPalette& from = {});
    // Its file moved to deleted/; where it went, for Restore; nothing where it had no file.
    std::optional<QString> Delete(const QString& path);
    // Back from deleted/, under a free name where its own was taken meanwhile; its path.
    std::optional<QString> Restore(const QString& deletedPath, const QString& path);

private:
    platform::PaletteStore& Store(const QString& path);
    void ShowNotices(platform::PaletteStore& store);

    platform::Services& services_;
    platform::PaletteFolder folder_;
    std::function<void()> changed_;
    // The palettes used since the window opened, each with the store that keeps it.
    std::map<QString, std::unique_ptr<platform::PaletteStore>> stores_;
};

}  // namespace huemint::ui
