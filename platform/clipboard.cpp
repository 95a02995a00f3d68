#include "platform/clipboard.h"

#include "platform/clipboard_keeper.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace huemint::platform {

bool QtClipboard::SetText(const QString& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    auto* data = new QMimeData;  // the clipboard owns it
    data->setText(text);
    if (const QString marker = ClipboardMarkerType(); !marker.isEmpty()) {
        data->setData(marker, {});
    }
    clipboard->setMimeData(data);
    // QClipboard reports no failure; reading back is how a refusal shows (on Windows it
    // gives the other program's text, or none, while that program holds the clipboard).
    return clipboard->text() == text;
}

QString QtClipboard::Text() const { return QGuiApplication::clipboard()->text(); }

}  // namespace huemint::platform
