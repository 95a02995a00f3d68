#include "ui/workspace/workspace.h"

#include "ui/contrast/frm_contrast.h"
#include "ui/formats/copy_as_forms.h"
#include "ui/history/frm_history.h"
#include "ui/info/frm_about.h"
#include "ui/info/frm_color.h"
#include "ui/info/frm_how.h"
#include "ui/info/show_window.h"
#include "ui/palettes/frm_palettes.h"
#include "ui/palettes/frm_scale.h"

namespace huemint::ui {

Workspace::Workspace(platform::Services& services, QWidget* home, std::unique_ptr<Picker> picker)
    : services_(services),
      home_(home),
      memory_(services, [this] { emit HistoryChanged(); }),
      palettes_(services, [this] { emit PalettesChanged(); }),
      picker_(picker != nullptr ? std::move(picker) : std::make_unique<Picker>(&services.settings, SavedFormsPath(services))) {
    connect(picker_.get(), &Picker::Picked, this, [this](color::Rgb rgb) {
        if (pickReceiver_) {
            pickApply_(rgb);
        }
    });
    connect(picker_.get(), &Picker::Unavailable, this, [this](const QString& why) {
        services_.messageBoxes.Show(
            QStringLiteral("Picking a color from the screen is not available on this desktop:\r\n%1.").arg(why));
    });
    connect(picker_.get(), &Picker::Failed, this, [this](const QString& why) {
        services_.messageBoxes.Show(QStringLiteral("Huemint cannot pick a color from the screen:\r\n%1.").arg(why), {},
                                    platform::MessageIcon::Warning);
    });
}

void Workspace::PickFor(QObject* receiver, std::function<void(color::Rgb)> apply) {
    if (picker_->Picking()) {
        return;
    }
    pickReceiver_ = receiver;
    pickApply_ = std::move(apply);
    picker_->Pick(home_);
}

void Workspace::ShowHowToUse() { ShowSingleInstance(howWindow_); }
void Workspace::ShowAboutColor() { ShowSingleInstance(colorWindow_); }
void Workspace::ShowAbout() { ShowSingleInstance(aboutBox_, services_, home_); }
void Workspace::ShowHistory() { ShowSingleInstance(historyWindow_, *this); }
void Workspace::ShowPalettes() { ShowSingleInstance(palettesWindow_, *this); }
void Workspace::ShowScale() { ShowSingleInstance(scaleWindow_, *this, current_); }
void Workspace::ShowContrast(color::Rgb textColor) { ShowSingleInstance(contrastWindow_, *this, textColor); }

}  // namespace huemint::ui
