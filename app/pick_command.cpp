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
#include <QGuiApplication>
#include <QMetaObject>

#include <cstdint>
#include <cstdio>
#include <optional>

namespace huemint::app {
namespace {

// As the main window chooses (ui/main/frm_convert_pick.cpp): the magnifier where the
// screen can be read, the frozen screens where the compositor copies them, else the
// portal. Each ends in `picked`, or in `cancelled` when it closes without a colour, or in
// `unavailable` with the reason. `throughPortal` tells which picked.
template <typename Picked, typename Cancelled, typename Unavailable>
void OpenPicker(QObject& context, Picked picked, Cancelled cancelled, Unavailable unavailable, bool& throughPortal) {
    if (platform::CanReadScreen()) {
        auto* window = new ui::frmPick(nullptr);
        QObject::connect(window, &ui::frmPick::Picked, &context, picked);
        QObject::connect(window, &QObject::destroyed, &context, cancelled);
        return;
    }
    platform::Capture capture = platform::CaptureScreensOrFailure();
    if (!capture.screens.empty()) {
        auto* pick = new ui::FrozenPick(std::move(capture.screens), nullptr);
        pick->setParent(&context);  // gone with it where the program ends before the pick deletes itself
        QObject::connect(pick, &ui::FrozenPick::Picked, &context, picked);
        QObject::connect(pick, &QObject::destroyed, &context, cancelled);
        return;
    }
    if (!capture.failure.empty()) {
        // Where the compositor copies the screen there is no portal to fall back on: a
        // failed copy is said, never taken as no way to pick.
        QMetaObject::invokeMethod(&context, [unavailable, failure = std::move(capture.failure)] { unavailable(failure); },
                                  Qt::QueuedConnection);
        return;
    }
    throughPortal = true;
    auto* portal = new platform::ColorPortal(&context);
    QObject::connect(portal, &platform::ColorPortal::Picked, &context, picked);
    QObject::connect(portal, &platform::ColorPortal::Cancelled, &context, cancelled);
    QObject::connect(portal, &platform::ColorPortal::Unavailable, &context,
                     [unavailable] { unavailable("this desktop offers no way to read the screen"); });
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
    bool throughPortal = false;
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
        // On Wayland the portal's picker had the keys, and the compositor takes the
        // clipboard from no window of ours.
        const bool withoutWindow = throughPortal && QGuiApplication::platformName().startsWith(u"wayland");
        if (withoutWindow && !platform::KeepWithoutWindow(QString::fromStdString(text))) {
            std::fprintf(stderr,
                         "%s: the color was not copied: this desktop takes the clipboard only from a window with the "
                         "keys, and no X server (XWayland) took it\n",
                         program.c_str());
        } else if (!withoutWindow && !clipboard.SetText(QString::fromStdString(text))) {
            std::fprintf(stderr, "%s: another program is holding the clipboard; the color was not copied\n",
                         program.c_str());
        }
        memory.Remember(rgb);
        end(0);
    };
    const auto unavailable = [&](const std::string& why) {
        std::fprintf(stderr, "%s: cannot pick a color: %s\n", program.c_str(), why.c_str());
        end(kCannotPick);
    };
    {
        const platform::WithoutGl withoutGl;  // as for the main window: Qt chooses as the first window shows
        OpenPicker(context, picked, [&] { end(kPickCancelled); }, unavailable, throughPortal);
    }
    QApplication::exec();
    platform::HandClipboardToKeeper();
    return status.value_or(kPickCancelled);
}

}  // namespace huemint::app
