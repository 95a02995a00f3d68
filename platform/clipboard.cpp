#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace huemint::platform {

bool QtClipboard::SetText(const QString& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(text);
    // QClipboard reports no failure; reading back is how a refusal shows (on Windows it
    // gives the other program's text, or none, while that program holds the clipboard).
    return clipboard->text() == text;
}

}  // namespace huemint::platform
