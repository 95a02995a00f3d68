/*
 * Writes a list of named colours to a file the user chooses, and reads such lists back. On export,
 * the name filter chosen in the dialog picks the form. On import, the readers are tried in turn, a
 * named palette first, then design tokens, then plain text of colours, and each result is brought
 * to NamedColors. After that, lists without a name take the file's, and where part was left out
 * the user is asked before anything is returned. An empty vector stands for a cancel, a refusal
 * and a no alike, the user having been told the reason for a refusal.
 */
#include "ui/palettes/list_files.h"

#include "color/color_export.h"
#include "color/named_palette.h"
#include "ui/export_file.h"
#include "ui/palettes/dtcg_import.h"
#include "ui/text.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

#include <algorithm>
#include <array>

namespace huemint::ui {
namespace {

// Two forms share the suffix css, so a suffix does not tell the form; the label does, and labels
// have to stay distinct. The order is that of the dialog's filters.
constexpr std::array<ListExport, 6> kExports = {{
    {color::ListForm::Css, "CSS custom properties", "css"},
    {color::ListForm::Scss, "SCSS variables", "scss"},
    {color::ListForm::Tailwind, "Tailwind CSS theme", "css"},
    {color::ListForm::Dtcg, "Design tokens, DTCG", "json"},
    {color::ListForm::Gimp, "GIMP palette", "gpl"},
    {color::ListForm::PlainText, "Plain text", "txt"},
}};

const QString kImportTitle = QStringLiteral("Import Palette");
// A larger file is not read: no palette comes near it.
constexpr qint64 kLargestFile = 1024 * 1024;

color::NamedColors FromPalette(const color::NamedPalette& palette) {
    color::NamedColors list{palette.Name(), {}};
    for (const color::PaletteColor& each : palette.Colors()) {
        list.colors.push_back({each.name, color::Rgba{each.color}});
    }
    return list;
}

}  // namespace

// The span looks into an array that lives as long as the program, so callers may keep it and its
// labels.
std::span<const ListExport> ListExports() { return kExports; }

void ExportColorList(QWidget* parent, platform::Services& services, const color::NamedColors& list,
                     const QString& title) {
    QFileDialog dialog(parent, title);
    dialog.setObjectName("dlgExport");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QStringList filters;
    for (const ListExport& each : kExports) {
        // Builds for example "GIMP palette (*.gpl)". The same string is looked up again after the
        // dialog to find the export.
        filters << QStringLiteral("%1 (*.%2)").arg(QString::fromLatin1(each.label), QString::fromLatin1(each.suffix));
    }
    dialog.setNameFilters(filters);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    // The filters stand in the order of kExports, so a filter's index is the export's. One not
    // found gives -1, which is raised to 0, the first export, to keep the index in range.
    const ListExport& chosen =
        kExports[static_cast<std::size_t>(std::max<qsizetype>(filters.indexOf(dialog.selectedNameFilter()), 0))];
    QString path = dialog.selectedFiles().constFirst();
    // With the GIMP form chosen, "scale" becomes "scale.gpl", while "scale.txt" keeps its name and
    // still gets GIMP content: a typed suffix changes the name, not the form.
    if (QFileInfo(path).suffix().isEmpty()) {
        path += QLatin1Char('.') + QLatin1String(chosen.suffix);  // the form chosen, where the name gives none
    }
    WriteExportFile(services.messageBoxes, path, color::ExportList(list, chosen.form), title);
}

std::vector<color::NamedColors> ImportColorLists(QWidget* parent, platform::Services& services) {
    QFileDialog dialog(parent, kImportTitle);
    dialog.setObjectName("dlgImport");
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({QStringLiteral("Palettes, design tokens and text (*.gpl *.json *.css *.txt)"),
                           QStringLiteral("All files (*)")});
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    const QString path = dialog.selectedFiles().constFirst();
    const QString shown = QDir::toNativeSeparators(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        services.messageBoxes.Show(QStringLiteral("Huemint could not open %1:\r\n%2").arg(shown, file.errorString()),
                                   kImportTitle, platform::MessageIcon::Warning);
        return {};
    }
    const QByteArray bytes = file.read(kLargestFile + 1);
    // Only a view into bytes, which therefore has to stay alive and unchanged until the last
    // reader is done.
    const std::string_view view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    // Drops the last suffix alone: "brand.v2.json" gives "brand.v2".
    const std::string fileName = QFileInfo(path).completeBaseName().toStdString();
    std::vector<color::NamedColors> lists;
    QString message;
    if (const std::optional<color::NamedPalette> palette = color::ReadNamedPalette(view)) {
        lists.push_back(FromPalette(*palette));
    } else if (QFileInfo(path).suffix().compare(QStringLiteral("json"), Qt::CaseInsensitive) == 0 ||
               bytes.trimmed().startsWith('{')) {
        // Reached by the suffix json in either case, or by a first visible character {, so tokens
        // kept in a .txt file are read as tokens too.
        const DtcgImport tokens = ReadDtcg(bytes);
        // The one message field has two uses: for a refused file it is the reason, shown before
        // giving up; otherwise it tells what was left out and is put to the user below.
        if (tokens.refused) {
            services.messageBoxes.Show(tokens.message, kImportTitle, platform::MessageIcon::Warning);
            return {};
        }
        lists = tokens.palettes;
        message = tokens.message;
    } else {
        const color::ImportResult imported = color::ImportColors(view);
        if (imported.refused) {
            services.messageBoxes.Show(ToQString(color::RefusedImportMessage(*imported.refused)), kImportTitle,
                                       platform::MessageIcon::Warning);
            return {};
        }
        color::NamedColors list{fileName, {}};
        for (const color::Rgb rgb : imported.colors) {
            // Plain text gives colours without names, so the name of each is left empty.
            list.colors.push_back({{}, color::Rgba{rgb}});
        }
        lists.push_back(std::move(list));
        if (!imported.badLines.empty()) {
            message = ToQString(color::SkippedLinesMessage(imported.badLines));
        }
    }
    for (color::NamedColors& list : lists) {
        // Names from the file win. Several unnamed lists from one file all get the same name here.
        if (list.name.empty()) {
            list.name = fileName;
        }
    }
    // An empty message means nothing was left out, and then no question is asked.
    if (!message.isEmpty() &&
        !services.messageBoxes.Ask(message + QStringLiteral("\r\nImport what could be read?"), kImportTitle)) {
        return {};
    }
    return lists;
}

}  // namespace huemint::ui
