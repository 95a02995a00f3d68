#include "ui/history/color_memory.h"

#include "color/css_color.h"
#include "platform/history_store.h"
#include "ui/text.h"

#include <QDir>
#include <QSettings>

namespace huemint::ui {
namespace {

const QString kRememberKey = QStringLiteral("History/RememberColors");

QString NoticeText(const platform::HistoryStore::Notice& notice) {
    const QString path = QDir::toNativeSeparators(notice.path);
    switch (notice.kind) {
    case platform::HistoryStore::Notice::SetAside:
        return QStringLiteral("Huemint could not read its color history and has started a new one.\r\n"
                              "The file it could not read was kept, unchanged, as:\r\n%1")
            .arg(path);
    case platform::HistoryStore::Notice::CannotWrite:
        return QStringLiteral("Huemint cannot save its color history to:\r\n%1\r\n"
                              "Colors are remembered, and saved with the next color once it can.")
            .arg(path);
    case platform::HistoryStore::Notice::SavedAgain:
        break;
    }
    return QStringLiteral("Huemint has saved its color history again, with every color since it could not, to:\r\n%1")
        .arg(path);
}

// A failure is a warning; saving again is good news, told as quietly.
platform::MessageIcon NoticeIcon(const platform::HistoryStore::Notice& notice) {
    return notice.kind == platform::HistoryStore::Notice::SavedAgain ? platform::MessageIcon::None
                                                                    : platform::MessageIcon::Warning;
}

}  // namespace

bool ColorMemory::Remembering() {
    if (!remembering_) {
        remembering_ = QSettings().value(kRememberKey, true).toBool();
    }
    return *remembering_;
}

void ColorMemory::SetRemembering(bool on) {
    remembering_ = on;
    QSettings().setValue(kRememberKey, on);
}

const color::History& ColorMemory::History() {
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
    while (const std::optional<platform::HistoryStore::Notice> notice = services_.history.TakeNotice()) {
        services_.messageBoxes.Show(NoticeText(*notice), {}, NoticeIcon(*notice));
    }
}

}  // namespace huemint::ui
