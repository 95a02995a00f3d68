#include "ui/workspace/picker.h"

#include "platform/color_portal.h"
#include "platform/screen_capture.h"
#include "platform/screen_pixels.h"
#include "platform/settings.h"
#include "ui/formats/readout_form.h"
#include "ui/picker/frm_pick.h"
#include "ui/picker/frozen_pick.h"

#include <QWidget>

#include <algorithm>

namespace huemint::ui {
namespace {

const QString kSideKey = QStringLiteral("Picker/AverageSide");
const QString kZoomKey = QStringLiteral("Picker/Zoom");

// A copy of nothing but black is a compositor that copied nothing (a protected screen,
// a copy it could not make), never a screen of black: taken as one, every pick is black.
bool AllBlack(const platform::FrozenScreens& screens) {
    return std::all_of(screens.begin(), screens.end(),
                       [](const platform::FrozenScreen& frozen) { return platform::AllBlack(frozen.image); });
}

}  // namespace

Picker::Picker(platform::Settings* settings, QString formsPath, QObject* parent)
    : QObject(parent), settings_(settings), formsPath_(std::move(formsPath)) {}

magnifier::Choice Picker::Choice() const {
    magnifier::Choice choice;
    if (settings_ != nullptr) {
        const int side = settings_->Value(kSideKey, 1).toInt();
        choice.side = magnifier::ValidSide(side) && side <= 9 ? side : 1;
        const int zoom = settings_->Value(kZoomKey, 0).toInt();
        choice.zoom = zoom >= magnifier::kMinZoom && zoom <= magnifier::kMaxZoom ? zoom : 0;
        choice.readout = ReadoutForm(*settings_, formsPath_);
    }
    if (side_) {
        choice.side = *side_;
    }
    return choice;
}

void Picker::Keep(const magnifier::Choice& choice) {
    if (settings_ == nullptr) {
        return;
    }
    if (!side_ || choice.side != *side_) {
        side_.reset();  // chosen by a key, after the command line's
        settings_->SetValue(kSideKey, choice.side);
    }
    settings_->SetValue(kZoomKey, choice.zoom);
}

void Picker::Pick(QWidget* owner) {
    if (Picking()) {
        return;
    }
    answered_ = false;
    failed_ = false;
    throughPortal_ = false;
    if (platform::CanReadScreen()) {
        magnifier_ = new frmPick(owner, Choice());
        connect(magnifier_, &frmPick::Picked, this, &Picker::Answer);
        connect(magnifier_, &frmPick::ChoiceChanged, this, &Picker::Keep);
        connect(magnifier_, &frmPick::Failed, this, [this](const QString& why) {
            failed_ = true;
            FailLater(QStringLiteral("the screen cannot be read: %1").arg(why));
        });
        connect(magnifier_, &QObject::destroyed, this, &Picker::Closed);
        return;
    }
    platform::Capture capture = platform::CaptureScreensOrFailure();
    if (!capture.screens.empty() && AllBlack(capture.screens)) {
        FailLater(QStringLiteral("the compositor's copy of the screen is black"));
        return;
    }
    if (!capture.screens.empty()) {
        frozen_ = new FrozenPick(std::move(capture.screens), owner, Choice());
        if (owner == nullptr) {
            frozen_->setParent(this);  // gone with it where the program ends before the pick deletes itself
        }
        connect(frozen_, &FrozenPick::Picked, this, &Picker::Answer);
        connect(frozen_, &FrozenPick::ChoiceChanged, this, &Picker::Keep);
        connect(frozen_, &QObject::destroyed, this, &Picker::Closed);
        return;
    }
    if (!capture.failure.empty()) {
        // Where the compositor copies the screen there is no portal to fall back on: a
        // failed copy is said, never taken for no way to pick.
        FailLater(QString::fromStdString(capture.failure));
        return;
    }
    throughPortal_ = true;
    if (portal_ == nullptr) {
        portal_ = new platform::ColorPortal(this);
        connect(portal_, &platform::ColorPortal::Picked, this, &Picker::Answer);
        connect(portal_, &platform::ColorPortal::Cancelled, this, &Picker::Cancelled);
        // The compositor copies no screen either, or the frozen screens would pick.
        connect(portal_, &platform::ColorPortal::Unavailable, this, [this](const QString& why) {
            emit Unavailable(QStringLiteral("the compositor offers no copy of the screen, and %1").arg(why));
        });
        connect(portal_, &platform::ColorPortal::Failed, this, &Picker::Failed);
    }
    portal_->Pick(owner != nullptr ? owner->windowHandle() : nullptr);
}

bool Picker::Picking() const { return magnifier_ || frozen_; }

void Picker::FailLater(const QString& why) {
    QMetaObject::invokeMethod(this, [this, why] { emit Failed(why); }, Qt::QueuedConnection);
}

void Picker::Answer(color::Rgb rgb) {
    answered_ = true;
    emit Picked(rgb);
    if (throughPortal_) {
        emit Ended();
    }
}

void Picker::Closed() {
    if (failed_) {
        return;
    }
    if (answered_) {
        emit Ended();
    } else {
        emit Cancelled();
    }
}

}  // namespace huemint::ui
