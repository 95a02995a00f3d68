/*
 * Passes each call to a short-lived default QSettings, so the application's names must be set
 * beforehand.
 */
#include "platform/settings.h"

#include <QSettings>

namespace huemint::platform {

QVariant QtSettings::Value(const QString& key, const QVariant& fallback) const {
    return QSettings().value(key, fallback);
}

void QtSettings::SetValue(const QString& key, const QVariant& value) { QSettings().setValue(key, value); }

}  // namespace huemint::platform
