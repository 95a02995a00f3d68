#pragma once
// Picking a colour off the screen, for every window and for `huemint --pick`: the one
// place that chooses how. Where the screen can be read, the magnifier frmPick picks;
// where the compositor copies the screen for us, our own picker on the frozen screens
// (FrozenPick); elsewhere the desktop portal's picker, which picks one pixel and
// averages nothing. The square averaged and the zoom are kept in the settings; the saved
// form the readout shows is the one chosen in the Formats window.

#include "color/hex_color.h"
#include "ui/picker/magnifier.h"

#include <QObject>
#include <QPointer>

#include <optional>

class QWidget;

namespace huemint::platform {
class ColorPortal;
class Settings;
}

namespace huemint::ui {

class FrozenPick;
class frmPick;

class Picker : public QObject {
    Q_OBJECT

public:
    // Without settings, each pick starts with one pixel at the default zoom and the hex
    // alone in the readout; `formsPath` is the saved forms' file.
    explicit Picker(platform::Settings* settings = nullptr, QString formsPath = {}, QObject* parent = nullptr);

    // Starts a pick over `owner` (none: over no window of ours), which gets the focus
    // back after it; nothing while the magnifier or the frozen screens are open. Ends in
    // Picked (perhaps several, then Ended), Cancelled, Unavailable or Failed.
    virtual void Pick(QWidget* owner);
    bool Picking() const;
    // Whether the last pick went to the desktop portal's picker, which had the keys.
    bool ThroughPortal() const { return throughPortal_; }
    // The side of the square averaged for the next picks, in place of the one kept (the
    // command line's --average); not kept.
    void AverageFor(int side) { side_ = side; }

    magnifier::Choice Choice() const;

signals:
    void Picked(color::Rgb rgb);
    // The picker closed after one pick or more.
    void Ended();
    void Cancelled();
    // The desktop offers no way to read the screen, for the reason given.
    void Unavailable(const QString& why);
    // The way there is failed, for the reason given: the compositor's copy of the screen
    // (one offered only in a pixel format Huemint cannot read, say), the X server's
    // pixels, the portal's answer.
    void Failed(const QString& why);

private:
    void Answer(color::Rgb rgb);
    void Closed();
    void Keep(const magnifier::Choice& choice);
    void FailLater(const QString& why);

    platform::Settings* settings_;
    QString formsPath_;
    std::optional<int> side_;
    QPointer<frmPick> magnifier_;
    QPointer<FrozenPick> frozen_;
    platform::ColorPortal* portal_ = nullptr;  // made at the first pick where the screen cannot be read
    bool answered_ = false;
    bool failed_ = false;
    bool throughPortal_ = false;
};

}  // namespace huemint::ui
