/*
 * Empties a store's queue of notices into message boxes, one box per notice, with the text and the
 * icon both chosen by the notice's kind.
 */
#include "ui/store_notices.h"

#include <QDir>

namespace huemint::ui {
namespace {

// Both values go into one arg call, which fills the places in a single pass: a path that itself
// contains "%1" is shown as it is, where chained calls would replace it.
QString NoticeText(const platform::StoreNotice& notice, const QString& what) {
    const QString path = QDir::toNativeSeparators(notice.path);
    switch (notice.kind) {
    case platform::StoreNotice::SetAside:
        return QStringLiteral("Huemint could not read %1 and has started a new one.\r\n"
                              "The file it could not read was kept, unchanged, as:\r\n%2")
            .arg(what, path);
    case platform::StoreNotice::CannotWrite:
        return QStringLiteral("Huemint cannot save %1 to:\r\n%2\r\n"
                              "Colors are remembered, and saved with the next color once it can.")
            .arg(what, path);
    // Its text follows the switch, so every path returns a string.
    case platform::StoreNotice::SavedAgain:
        break;
    }
    return QStringLiteral("Huemint has saved %1 again, with every color since it could not, to:\r\n%2")
        .arg(what, path);
}

// A failure is a warning; saving again is good news, told as quietly.
platform::MessageIcon NoticeIcon(const platform::StoreNotice& notice) {
    return notice.kind == platform::StoreNotice::SavedAgain ? platform::MessageIcon::None
                                                            : platform::MessageIcon::Warning;
}

}  // namespace

void ShowStoreNotices(platform::StoreFile& store, platform::MessageBoxes& messageBoxes, const QString& what) {
    // Ends at the first empty optional, so a store with nothing to tell shows no box.
    while (const std::optional<platform::StoreNotice> notice = store.TakeNotice()) {
        messageBoxes.Show(NoticeText(*notice, what), {}, NoticeIcon(*notice));
    }
}

}  // namespace huemint::ui
