/*
 * Stands between the windows and the history store. Remembering, copying and direct edits all end
 * in Change, which runs the edit on the store, then the changed callback, then shows what the
 * store has to tell.
 */
#include "ui/history/color_memory.h"

#include "color/css_color.h"
#include "platform/history_store.h"
#include "ui/store_notices.h"
#include "ui/text.h"

#include <QSettings>

namespace huemint::ui {
namespace {

const QString kRememberKey = QStringLiteral("History/RememberColors");

}  // namespace

bool ColorMemory::Remembering() {
    if (!remembering_) {
        // Read once: later calls answer from the cached value, which SetRemembering keeps in step
        // with the setting.
        remembering_ = QSettings().value(kRememberKey, true).toBool();
    }
    return *remembering_;
}

void ColorMemory::SetRemembering(bool on) {
    remembering_ = on;
    QSettings().setValue(kRememberKey, on);
}

const color::History& ColorMemory::History() {
    // Fetched before the notices are shown, since loading the file may itself give the store
    // something to tell.
    const color::History& history = services_.history.History();
    ShowNotices();
    return history;
}

void ColorMemory::Remember(color::Rgb rgb) {
    if (Remembering()) {
        Change([rgb](color::History& history) { history.Add(rgb); });
    }
}

void ColorMemory::CopyAs(color::Rgb rgb, const QString& text) {
    if (!services_.clipboard.SetText(text)) {
        services_.messageBoxes.Show(ToQString(color::CopyAsBusyMessage), ToQString(color::HuemintTipTitle),
                                    platform::MessageIcon::Warning);
        return;
    }
    Remember(rgb);
}

void ColorMemory::Change(const std::function<void(color::History&)>& change) {
    services_.history.Change(change);
    changed_();
    ShowNotices();
}

void ColorMemory::ShowNotices() {
    ShowStoreNotices(services_.history, services_.messageBoxes, QStringLiteral("its color history"));
}

}  // namespace huemint::ui
