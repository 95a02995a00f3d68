#include "app/pick_command.h"

#include "app/app_info.h"
#include "platform/clipboard_keeper.h"
#include "platform/without_gl.h"
#include "platform/system_services.h"
#include "ui/formats/copy_as_forms.h"
#include "ui/history/color_memory.h"
#include "ui/workspace/picker.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMetaObject>

#include <cstdio>
#include <optional>

namespace huemint::app {

int PickColorAlone(const color::ColorForm& form, const std::string& program, int average) {
    QApplication::setQuitOnLastWindowClosed(false);  // it ends once the picker has answered
    platform::SystemServices system(QString::fromLatin1(Title));
    // The pick goes to the history as a pick in the main window does.
    ui::ColorMemory memory(system.services, [] {});
    std::optional<int> status;
    ui::Picker picker(&system.settings, ui::SavedFormsPath(system.services));  // its connections go with it
    if (average != 0) {
        picker.AverageFor(average);
    }
    const auto end = [&status](int withStatus) {
        if (!status) {
            status = withStatus;
            // Queued: the portal may answer before the event loop runs.
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
    };
    QObject::connect(&picker, &ui::Picker::Picked, &picker, [&](color::Rgb rgb) {
        const std::string text = form.format(color::Rgba{rgb});
        std::printf("%s\n", text.c_str());
        std::fflush(stdout);
        // On Wayland the portal's picker had the keys, and the compositor takes the
        // clipboard from no window of ours.
        const bool withoutWindow = picker.ThroughPortal() && QGuiApplication::platformName().startsWith(u"wayland");
        if (withoutWindow && !platform::KeepWithoutWindow(QString::fromStdString(text))) {
            std::fprintf(stderr,
                         "%s: the color was not copied: this desktop takes the clipboard only from a window with the "
                         "keys, and no X server (XWayland) took it\n",
                         program.c_str());
        } else if (!withoutWindow && !system.clipboard.SetText(QString::fromStdString(text))) {
            std::fprintf(stderr, "%s: another program is holding the clipboard; the color was not copied\n",
                         program.c_str());
        }
        memory.Remember(rgb);
    });
    QObject::connect(&picker, &ui::Picker::Ended, &picker, [&] { end(0); });
    QObject::connect(&picker, &ui::Picker::Cancelled, &picker, [&] { end(kPickCancelled); });
    const auto unavailable = [&](const QString& why) {
        std::fprintf(stderr, "%s: cannot pick a color: %s\n", program.c_str(), why.toLocal8Bit().constData());
        end(kCannotPick);
    };
    QObject::connect(&picker, &ui::Picker::Unavailable, &picker, unavailable);
    QObject::connect(&picker, &ui::Picker::Failed, &picker, unavailable);
    {
        const platform::WithoutGl withoutGl;  // as for the main window: Qt chooses as the first window shows
        picker.Pick(nullptr);
    }
    if (average > 1 && picker.ThroughPortal()) {
        std::fprintf(stderr,
                     "%s: --average %d is not offered here: the desktop portal's picker picks one pixel\n",
                     program.c_str(), average);
    }
    QApplication::exec();
    platform::HandClipboardToKeeper();
    return status.value_or(kPickCancelled);
}

}  // namespace huemint::app
