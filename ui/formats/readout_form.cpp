/*
 * Turns the name kept in the settings into a template in two steps, a search of the saved forms
 * and a parse of the text found; a failure at either gives the same empty result.
 */
#include "ui/formats/readout_form.h"

#include "platform/saved_forms_store.h"

namespace huemint::ui {
namespace {

const QString kReadoutKey = QStringLiteral("Picker/ReadoutForm");

}  // namespace

QString ReadoutFormName(const platform::Settings& settings) { return settings.Value(kReadoutKey).toString(); }

void ChooseReadoutForm(platform::Settings& settings, const QString& name) { settings.SetValue(kReadoutKey, name); }

std::optional<color::ColorTemplate> ReadoutForm(const platform::Settings& settings, const QString& path) {
    const QString name = ReadoutFormName(settings);
    // With no form chosen, the saved forms are not opened at all.
    if (name.isEmpty()) {
        return std::nullopt;
    }
    platform::SavedFormsStore store(path);
    const color::SavedForm* form = color::FindSavedForm(store.Forms(), name.toStdString());
    if (form == nullptr) {
        return std::nullopt;
    }
    auto read = color::ColorTemplate::Read(form->text);
    if (auto* written = std::get_if<color::ColorTemplate>(&read)) {
        return std::move(*written);
    }
    return std::nullopt;
}

}  // namespace huemint::ui
