#pragma once
// The desktop portal's colour picker, for sessions where a program cannot read the
// screen itself (Wayland). The portal shows its own picker; the answer comes back as a
// signal on the session bus. Nothing here touches the bus before the first Pick.

#include "color/hex_color.h"

#include <QObject>
#include <QString>
#include <QVariantMap>

class QWindow;

namespace huemint::platform {

class ColorPortal final : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Asks the portal for a colour, its picker over `parent` (none: over no window of
    // ours). Ends in Picked, Cancelled, Unavailable or Failed.
    void Pick(const QWindow* parent);

signals:
    void Picked(color::Rgb rgb);
    void Cancelled();
    // No portal answered, or it has no colour picker, for the reason given.
    void Unavailable(const QString& why);
    // The portal refused the pick, or answered without a colour.
    void Failed(const QString& why);

private slots:
    void Response(uint response, const QVariantMap& results);

private:
    void Listen(const QString& requestPath);
    void StopListening();

    QString requestPath_;
};

}  // namespace huemint::platform
