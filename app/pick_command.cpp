#include "app/pick_command.h"

#include "app/app_info.h"

#include "platform/without_gl.h"
#include "platform/clipboard.h"
#include "platform/clipboard_keeper.h"
#include "platform/color_portal.h"
#include "platform/history_store.h"
#include "platform/message_boxes.h"
#include "platform/registry.h"
#include "platform/screen_capture.h"
#include "platform/screen_pixels.h"
#include "platform/services.h"
#include "platform/shell.h"
#include "ui/history/color_memory.h"
#include "ui/picker/frm_pick.h"
#include "ui/picker/frozen_pick.h"

#include <QApplication>
#include <QMetaObject>

#include <cstdint>
#include <cstdio>
#include <optional>

namespace huemint::app {
namespace {

// As the main window chooses (ui/main/frm_convert_pick.cpp): the magnifier where the
// screen can be read, the frozen screens where the compositor copies them, else the
// portal. Each ends in `picked`, or in `cancelled` when it closes without a colour, or in
// `unavailable`.
template <typename Picked, typename Cancelled, typename Unavailable>
void OpenPicker(QObject& context, Picked picked, Cancelled cancelled, Unavailable unavailable) {
    if (platform::CanReadScreen()) {
        auto* window = new ui::frmPick(nullptr);
        QObject::connect(window, &ui::frmPick::Picked, &context, picked);
        QObject::connect(window, &QObject::destroyed, &context, cancelled);
        return;
    }
    if (platform::FrozenScreens frozen = platform::CaptureScreens(); !frozen.empty()) {
        auto* pick = new ui::FrozenPick(std::move(frozen), nullptr);
        pick->setParent(&context);  // gone with it where the program ends before the pick deletes itself
        QObject::connect(pick, &ui::FrozenPick::Picked, &context, picked);
        QObject::connect(pick, &QObject::destroyed, &context, cancelled);
        return;
    }
    auto* portal = new platform::ColorPortal(&context);
    QObject::connect(portal, &platform::ColorPortal::Picked, &context, picked);
    QObject::connect(portal, &platform::ColorPortal::Cancelled, &context, cancelled);
    QObject::connect(portal, &platform::ColorPortal::Unavailable, &context, unavailable);
    portal->Pick(nullptr);
}

}  // namespace

int PickColorAlone(const color::ColorForm& form, const std::string& program) {
    QApplication::setQuitOnLastWindowClosed(false);  // it ends once the picker has answered
    platform::QtClipboard clipboard;
    // The pick goes to the history as a pick in the main window does.
    platform::QtMessageBoxes messageBoxes(QString::fromLatin1(Title));
    platform::SystemRegistry registry;
    platform::SystemShell shell;
    platform::HistoryStore history;
    platform::Services services{messageBoxes, clipboard, registry, shell, history};
    ui::ColorMemory memory(services, [] {});
    std::optional<int> status;
    QObject context;  // its connections go with it
    const auto end = [&status](int withStatus) {
        if (!status) {
            status = withStatus;
            // Queued: the portal may answer before the event loop runs.
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
    };
    const auto picked = [&](const QColor& color) {
        const color::Rgb rgb{static_cast<std::uint8_t>(color.red()), static_cast<std::uint8_t>(color.green()),
                             static_cast<std::uint8_t>(color.blue())};
        const std::string text = form.format(color::Rgba{rgb});
        std::printf("%s\n", text.c_str());
        std::fflush(stdout);
        if (!clipboard.SetText(QString::fromStdString(text))) {
            std::fprintf(stderr, "%s: another program is holding the clipboard; the color was not copied\n",
                         program.c_str());
        }
        memory.Remember(rgb);
        end(0);
    };
    const auto unavailable = [&] {
        std::fprintf(stderr, "%s: cannot pick a color: this desktop offers no way to read the screen\n",
                     program.c_str());
        end(kCannotPick);
    };
    {
        const platform::WithoutGl withoutGl;  // as for the main window: Qt chooses as the first window shows
        OpenPicker(context, picked, [&] { end(kPickCancelled); }, unavailable);
    }
    QApplication::exec();
    platform::HandClipboardToKeeper();
    return status.value_or(kPickCancelled);
}

}  // namespace huemint::app
