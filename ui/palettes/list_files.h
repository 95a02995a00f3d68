#pragma once
// Lists of named colours to files and back, through the file dialogs, for the Palettes
// and Scale windows. Export writes the whole file or nothing (QSaveFile), in a form a web
// project builds with (color/palette_export.h). Import reads a GIMP palette with its
// names, design tokens (DTCG JSON) or any text of CSS colours; where part of a file
// cannot be read, the user is told what and asked whether to take the rest, and nothing
// is read from a file refused whole.

#include "color/palette_export.h"
#include "platform/services.h"

#include <QString>

#include <span>
#include <vector>

class QWidget;

namespace huemint::ui {

// The exports, as the windows list them: "CSS custom properties", with the suffix of the
// file it makes.
struct ListExport {
    color::ListForm form;
    const char* label;
    const char* suffix;
};
std::span<const ListExport> ListExports();

// Asks for a file and an export, and writes `list` there.
void ExportColorList(QWidget* parent, platform::Services& services, const color::NamedColors& list,
                     const QString& title);

// Asks for a file and reads its palettes; none where the user cancelled, the file was
// refused, or the user did not take what could be read. A palette without a name of its
// own is named after the file.
std::vector<color::NamedColors> ImportColorLists(QWidget* parent, platform::Services& services);

}  // namespace huemint::ui
