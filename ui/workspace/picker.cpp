#include "ui/workspace/picker.h"

#include "platform/color_portal.h"
#include "platform/screen_capture.h"
#include "platform/screen_pixels.h"
#include "ui/picker/frm_pick.h"
#include "ui/picker/frozen_pick.h"

#include <QWidget>

namespace huemint::ui {

void Picker::Pick(QWidget* owner) {
    if (Picking()) {
        return;
    }
    answered_ = false;
    if (platform::CanReadScreen()) {
        magnifier_ = new frmPick(owner);
        connect(magnifier_, &frmPick::Picked, this, &Picker::Answer);
        connect(magnifier_, &QObject::destroyed, this, &Picker::Closed);
        return;
    }
    throughPortal_ = false;
    platform::Capture capture = platform::CaptureScreensOrFailure();
    if (!capture.screens.empty()) {
        frozen_ = new FrozenPick(std::move(capture.screens), owner);
        if (owner == nullptr) {
            frozen_->setParent(this);  // gone with it where the program ends before the pick deletes itself
        }
        connect(frozen_, &FrozenPick::Picked, this, &Picker::Answer);
        connect(frozen_, &QObject::destroyed, this, &Picker::Closed);
        return;
    }
    if (!capture.failure.empty()) {
        // Where the compositor copies the screen there is no portal to fall back on: a
        // failed copy is said, never taken for no way to pick.
        QMetaObject::invokeMethod(
            this, [this, why = QString::fromStdString(capture.failure)] { emit CopyFailed(why); },
            Qt::QueuedConnection);
        return;
    }
    throughPortal_ = true;
    if (portal_ == nullptr) {
        portal_ = new platform::ColorPortal(this);
        connect(portal_, &platform::ColorPortal::Picked, this, &Picker::Answer);
        connect(portal_, &platform::ColorPortal::Cancelled, this, &Picker::Cancelled);
        connect(portal_, &platform::ColorPortal::Unavailable, this, &Picker::Unavailable);
    }
    portal_->Pick(owner != nullptr ? owner->windowHandle() : nullptr);
}

bool Picker::Picking() const { return magnifier_ || frozen_; }

void Picker::Answer(color::Rgb rgb) {
    answered_ = true;
    emit Picked(rgb);
}

void Picker::Closed() {
    if (!answered_) {
        emit Cancelled();
    }
}

}  // namespace huemint::ui
