#include "app/toolkit_start.h"

#include "app/command_line.h"
#include "platform/without_gtk.h"

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace huemint::app {
namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

// Touched only on the GUI thread while the application object is made.
QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage> heldMessages;
QString programName;
int noWindowExitStatus = kNoWindowSystem;

// Qt's only fatal message while it starts is that no platform plugin could start. The
// warnings before it tell of each platform tried; they are held back, so that where one
// of them starts the user sees them as before, and where none does, the one line.
void HoldOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        const QString line = programName + QStringLiteral(
                                               ": cannot open a window: Qt has no platform for this session "
                                               "(WAYLAND_DISPLAY or DISPLAY); on Wayland, install qt6-wayland\n");
        std::fputs(line.toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
        std::_Exit(noWindowExitStatus);  // the toolkit is half made: nothing of it may run down
    }
    heldMessages.push_back({type, QByteArray(context.category), text});
}

}  // namespace

std::unique_ptr<QApplication> StartToolkit(int& argc, char* argv[], int noWindowStatus) {
    programName = ProgramName(argc, argv);
    noWindowExitStatus = noWindowStatus;
    previousHandler = qInstallMessageHandler(HoldOrEnd);
    std::unique_ptr<QApplication> application;
    {
        const platform::WithoutGtk withoutGtk(argc, argv);
        application = std::make_unique<QApplication>(argc, argv);
    }
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& message : std::exchange(heldMessages, {})) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    return application;
}

}  // namespace huemint::app
