// The History window's export and import, through the file dialogs. Export writes the
// whole file or nothing (QSaveFile). Import only adds, pinned, so that nothing imported
// is dropped; a file too large or not text changes nothing.

#include "ui/history/frm_history.h"

#include "color/code_forms.h"
#include "color/color_export.h"
#include "color/palette_file.h"
#include "platform/saved_forms_store.h"
#include "ui/export_file.h"
#include "ui/formats/copy_as_forms.h"
#include "ui/history/color_memory.h"
#include "ui/text.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

#include <algorithm>
#include <deque>
#include <vector>

namespace huemint::ui {
namespace {

struct ExportFilter {
    QString filter;
    const char* suffix;
    color::ExportForm form;
    const color::ColorForm* lineForm;
};

// The palette, the style sheet, and plain text in To HEX's form, then in each other form
// of the table but the name, which most colours have not.
const std::vector<ExportFilter>& ExportFilters() {
    static const std::vector<ExportFilter> filters = [] {
        const color::ColorForm& hex = color::ColorForms().front();
        std::vector<ExportFilter> listed = {
            {QStringLiteral("GIMP palette (*.gpl)"), "gpl", color::ExportForm::GimpPalette, &hex},
            {QStringLiteral("CSS custom properties (*.css)"), "css", color::ExportForm::CssCustomProperties, &hex},
            {QStringLiteral("Plain text (*.txt)"), "txt", color::ExportForm::PlainText, &hex},
        };
        for (const color::ColorForm& form : color::ColorForms()) {
            if (&form != &hex && form.name != "name") {
                listed.push_back({QStringLiteral("Plain text in %1 (*.txt)").arg(ToQString(form.name)),
                                  "txt", color::ExportForm::PlainText, &form});
            }
        }
        return listed;
    }();
    return filters;
}

// The user's saved forms, each as a template, one line per colour; what the filters point
// into, for as long as the export takes.
struct SavedFormFilters {
    std::deque<color::SavedForm> forms;  // the forms keep their names by view
    std::deque<color::ColorForm> written;
    std::vector<ExportFilter> filters;
};

void AddSavedForms(SavedFormFilters& saved, const QString& path) {
    platform::SavedFormsStore store(path);
    for (const color::SavedForm& form : store.Forms()) {
        saved.forms.push_back(form);
        auto written = color::TemplateForm(saved.forms.back().text, saved.forms.back().name);
        if (auto* ready = std::get_if<color::ColorForm>(&written)) {
            saved.written.push_back(std::move(*ready));
            saved.filters.push_back({QStringLiteral("Plain text as %1 (*.txt)").arg(QString::fromStdString(form.name)),
                                     "txt", color::ExportForm::PlainText, &saved.written.back()});
        }
    }
}

const QString kImportTitle = QStringLiteral("Import Colors");
const QString kExportTitle = QStringLiteral("Export Colors");

}  // namespace

void frmHistory::Export(bool pinnedOnly) {
    std::vector<color::HistoryEntry> entries = memory_.History().PinnedFirst();
    if (pinnedOnly) {
        std::erase_if(entries, [](const color::HistoryEntry& entry) { return !entry.pinned; });
    }
    QFileDialog dialog(this, pinnedOnly ? QStringLiteral("Export Pinned Colors") : QStringLiteral("Export History"));
    dialog.setObjectName("dlgExport");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    SavedFormFilters saved;
    saved.filters = ExportFilters();
    AddSavedForms(saved, SavedFormsPath(services_));
    QStringList filters;
    for (const ExportFilter& filter : saved.filters) {
        filters << filter.filter;
    }
    dialog.setNameFilters(filters);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    const ExportFilter& chosen =
        saved.filters[static_cast<std::size_t>(std::max<qsizetype>(filters.indexOf(dialog.selectedNameFilter()), 0))];
    QString path = dialog.selectedFiles().constFirst();
    if (QFileInfo(path).suffix().isEmpty()) {
        path += QLatin1Char('.') + QLatin1String(chosen.suffix);  // the form chosen, where the name gives none
    }
    WriteExportFile(services_.messageBoxes, path, color::ExportColors(entries, chosen.form, *chosen.lineForm),
                    kExportTitle);
}

void frmHistory::cmdImport_Click() {
    QFileDialog dialog(this, kImportTitle);
    dialog.setObjectName("dlgImport");
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({QStringLiteral("Palettes and text (*.gpl *.css *.txt)"), QStringLiteral("All files (*)")});
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    const QString path = dialog.selectedFiles().constFirst();
    const QString shown = QDir::toNativeSeparators(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        services_.messageBoxes.Show(QStringLiteral("Huemint could not open %1:\r\n%2").arg(shown, file.errorString()),
                                    kImportTitle, platform::MessageIcon::Warning);
        return;
    }
    // One byte past the limit tells a file that is too large, even one that grows.
    const QByteArray bytes = file.read(static_cast<qint64>(color::kLargestPaletteFile) + 1);
    // The view does not copy the bytes, so they must stay alive while ImportColors reads them. The
    // explicit size lets a zero byte in the file pass through instead of ending the text.
    const color::ImportResult imported =
        color::ImportColors(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    // Has to come before any use of the colours, so that a refused file never reaches Change.
    if (imported.refused) {
        services_.messageBoxes.Show(ToQString(color::RefusedImportMessage(*imported.refused)), kImportTitle,
                                    platform::MessageIcon::Warning);
        return;
    }
    // Without colours Change is not called, which spares a store update and a call of the listener
    // for nothing.
    if (!imported.colors.empty()) {
        memory_.Change([&imported](color::History& history) { history.Import(imported.colors); });
    }
    // The good colours are already in the history when this message comes: three colours and one
    // bad line add three, then report the line. A file with bad lines and no colour gets this
    // message and not the one below. When every line was fine and colours were found, nothing is
    // shown.
    if (!imported.badLines.empty()) {
        services_.messageBoxes.Show(ToQString(color::SkippedLinesMessage(imported.badLines)), kImportTitle);
    } else if (imported.colors.empty()) {
        services_.messageBoxes.Show(QStringLiteral("%1 holds no color.").arg(shown), kImportTitle);
    }
}

}  // namespace huemint::ui
