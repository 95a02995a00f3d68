/*
 * Adds a colour to a saved palette or prints the palette in an export form, finding its file by
 * name through PaletteFolder. Adding runs through a PaletteStore, whose notices afterwards decide
 * the status; exporting only reads the file.
 */
#include "app/palette_command.h"

#include "app/convert_command.h"
#include "platform/palette_folder.h"

#include <QDir>

#include <cstdio>

namespace huemint::app {
namespace {

void PrintError(const std::string& program, const QString& message) {
    std::fprintf(stderr, "%s: %s\n", program.c_str(), message.toLocal8Bit().constData());
}

}  // namespace

int AddToPalette(const QString& name, std::u16string_view text, const std::string& program) {
    // Read before the palette is looked up, so text that is no colour neither changes a palette
    // nor makes one.
    const std::optional<color::Rgb> rgb = ReadColorArgument(text, program);
    if (!rgb) {
        return kNotAColor;
    }
    const platform::PaletteFolder folder;
    const std::optional<QString> found = folder.Find(name);
    const QString path = found ? *found : folder.FreePath(name);
    platform::PaletteStore store(path);
    const std::string shown = name.toStdString();
    const color::Rgb added = *rgb;
    store.Change([&](color::NamedPalette& palette) {
        // Only a nameless palette takes the given name. One found by its file's name keeps the
        // name it has.
        if (palette.Name().empty()) {
            palette.SetName(shown);
        }
        palette.Add(added);
    });
    int status = 0;
    // Takes notices until none is left, as one change may leave several. Only CannotWrite changes
    // the status: a file set aside is reported, but the status stays 0 if the new one is saved.
    while (const std::optional<platform::StoreNotice> notice = store.TakeNotice()) {
        if (notice->kind == platform::StoreNotice::CannotWrite) {
            PrintError(program, QStringLiteral("cannot save the palette to %1").arg(QDir::toNativeSeparators(notice->path)));
            status = kPaletteNotSaved;
        } else if (notice->kind == platform::StoreNotice::SetAside) {
            PrintError(program, QStringLiteral("the palette's file could not be read; it was kept, unchanged, as %1")
                                    .arg(QDir::toNativeSeparators(notice->path)));
        }
    }
    return status;
}

int ExportPalette(const QString& name, color::ListForm listForm, const color::ColorForm* colorForm,
                  const std::string& program) {
    const std::optional<QString> found = platform::PaletteFolder().Find(name);
    if (!found) {
        PrintError(program, QStringLiteral("no palette is named '%1'").arg(name));
        return kNotAColor;
    }
    const std::optional<color::NamedPalette> palette = platform::PaletteFolder::Read(*found);
    // The status is the same as for an unknown name; only the message tells the two apart.
    if (!palette) {
        PrintError(program, QStringLiteral("the palette's file %1 cannot be read").arg(QDir::toNativeSeparators(*found)));
        return kNotAColor;
    }
    color::NamedColors list{palette->Name(), {}};
    for (const color::PaletteColor& each : palette->Colors()) {
        list.colors.push_back({each.name, color::Rgba{each.color}});
    }
    const std::string text = color::ExportList(list, listForm, colorForm);
    // Written by size with no line feed added, so the output is exactly what ExportList returned.
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
}

}  // namespace huemint::app
