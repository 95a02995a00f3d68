#pragma once
// Picking a colour off the screen, for every window and for `huemint --pick`: the one
// place that chooses how. Where the screen can be read, the magnifier frmPick picks;
// where the compositor copies the screen for us, our own picker on the frozen screens
// (FrozenPick); elsewhere the desktop portal's picker.

#include "color/hex_color.h"

#include <QObject>
#include <QPointer>

class QWidget;

namespace huemint::platform {
class ColorPortal;
}

namespace huemint::ui {

class FrozenPick;
class frmPick;

class Picker : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Starts a pick over `owner` (none: over no window of ours), which gets the focus
    // back after it; nothing while the magnifier or the frozen screens are open. Ends in
    // Picked, Cancelled or Unavailable.
    virtual void Pick(QWidget* owner);
    bool Picking() const;
    // Whether the last pick went to the desktop portal's picker, which had the keys.
    bool ThroughPortal() const { return throughPortal_; }

signals:
    void Picked(color::Rgb rgb);
    void Cancelled();
    // The desktop offers no way to read the screen.
    void Unavailable();
    // The compositor's copy of the screen failed, for the reason given (one offered only
    // in a pixel format Huemint cannot read, say).
    void CopyFailed(const QString& why);

private:
    void Answer(color::Rgb rgb);
    void Closed();

    QPointer<frmPick> magnifier_;
    QPointer<FrozenPick> frozen_;
    platform::ColorPortal* portal_ = nullptr;  // made at the first pick where the screen cannot be read
    bool answered_ = false;
    bool throughPortal_ = false;                    // the magnifier and the frozen screens close after a pick too
};

}  // namespace huemint::ui
