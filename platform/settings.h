#pragma once
// What Huemint keeps from one run to the next (Remember Colors, Check Contrast's
// background). The windows read and write it through Settings; the real one is the
// system's, QtSettings, and tests put one in memory in its place.

#include <QString>
#include <QVariant>

namespace huemint::platform {

class Settings {
public:
    Settings() = default;
    virtual ~Settings() = default;
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    // The value kept under `key`, or `fallback` where none is.
    virtual QVariant Value(const QString& key, const QVariant& fallback = {}) const = 0;
    virtual void SetValue(const QString& key, const QVariant& value) = 0;
};

// QSettings under the application's name, read at each call, not while the program starts.
class QtSettings final : public Settings {
public:
    QVariant Value(const QString& key, const QVariant& fallback = {}) const override;
    void SetValue(const QString& key, const QVariant& value) override;
};

}  // namespace huemint::platform
