// Picking a colour from the screen into the main window: F3 or the swatch's context menu
// (frm_convert_swatch_menu.cpp); and for Check Contrast's colours. Where the screen can
// be read, the magnifier frmPick picks; where the compositor copies the screen for us,
// our own picker on the frozen screens; elsewhere the desktop portal.
// The picked colour is written as a conversion writes it.

#include "ui/main/frm_convert.h"

#include "color/component_numbers.h"
#include "color/hex_color.h"
#include "platform/color_portal.h"
#include "platform/screen_capture.h"
#include "platform/screen_pixels.h"
#include "ui/text.h"
#include "ui/picker/frm_pick.h"
#include "ui/picker/frozen_pick.h"

#include <QAction>
#include <QLineEdit>

namespace huemint::ui {
namespace {

const QString kPickUnavailableMessage =
    QStringLiteral("Picking a color from the screen is not available on this desktop.");

}  // namespace

void frmConvert::CreatePicking() {
    // A window shortcut, not a menu bar item: the menus stay as they are.
    mnuPickFromScreen = new QAction("Pick From Screen", this);
    mnuPickFromScreen->setObjectName("mnuPickFromScreen");
    mnuPickFromScreen->setShortcut(QKeySequence(Qt::Key_F3));
    connect(mnuPickFromScreen, &QAction::triggered, this, &frmConvert::mnuPickFromScreen_Click);
    addAction(mnuPickFromScreen);
}

void frmConvert::mnuPickFromScreen_Click() {
    PickFromScreen(this, [this](const QColor& color) { ApplyPickedColor(color); });
}

void frmConvert::PickFromScreen(QObject* receiver, std::function<void(const QColor&)> apply) {
    if (pickWindow_ || frozenPick_) {
        return;
    }
    pickReceiver_ = receiver;
    pickApply_ = std::move(apply);
    if (platform::CanReadScreen()) {
        pickWindow_ = new frmPick(this);
        connect(pickWindow_, &frmPick::Picked, this, &frmConvert::DeliverPickedColor);
        return;
    }
    if (platform::FrozenScreens frozen = platform::CaptureScreens(); !frozen.empty()) {
        frozenPick_ = new FrozenPick(std::move(frozen), this);
        connect(frozenPick_, &FrozenPick::Picked, this, &frmConvert::DeliverPickedColor);
        return;
    }
    if (portal_ == nullptr) {
        portal_ = new platform::ColorPortal(this);
        connect(portal_, &platform::ColorPortal::Picked, this, &frmConvert::DeliverPickedColor);
        connect(portal_, &platform::ColorPortal::Unavailable, this,
                [this] { services_.messageBoxes.Show(kPickUnavailableMessage); });
    }
    portal_->Pick(windowHandle());
}

// To the window that asked, unless it was closed meanwhile.
void frmConvert::DeliverPickedColor(const QColor& color) {
    if (pickReceiver_) {
        pickApply_(color);
    }
}

// As To RGB writes the components and To HEX the hexadecimal text and the clipboard.
void frmConvert::ApplyPickedColor(const QColor& color) {
    const auto red = static_cast<std::uint8_t>(color.red());
    const auto green = static_cast<std::uint8_t>(color.green());
    const auto blue = static_cast<std::uint8_t>(color.blue());
    const QString hex = ui::ToQString(color::FormatHexColor(red, green, blue));
    txtHex->setText(hex);
    WriteComponent(txtRgbRed, HScroll1, red);
    WriteComponent(txtRgbGreen, HScroll2, green);
    WriteComponent(txtRgbBlue, HScroll3, blue);
    SetSwatchColor(color::MakeColorValue(red, green, blue));
    if (CopyHexColor(hex)) {
        memory_.Remember({red, green, blue});
    }
}

}  // namespace huemint::ui
