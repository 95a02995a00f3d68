#include "platform/without_gl.h"

#include "platform/window_frames.h"

#include <QGuiApplication>
#include <QString>
#include <QtGlobal>

namespace huemint::platform {
namespace {

constexpr char kIntegrationVariable[] = "QT_WAYLAND_CLIENT_BUFFER_INTEGRATION";
constexpr char kNoFramesVariable[] = "QT_WAYLAND_DISABLE_WINDOWDECORATION";
// No integration bears this name: Qt loads none, and its windows keep drawing into
// shared memory, as they do with one.
constexpr char kNoIntegration[] = "none";

// Touched only on the GUI thread while the first window shows.
QtMessageHandler previousHandler = nullptr;

// Qt reports the integration it did not find in two warnings, which here tell of the
// program's choice, not of a fault.
void DropIntegrationWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const bool aboutTheChoice =
        type == QtWarningMsg && qstrcmp(context.category, "qt.qpa.wayland") == 0 &&
        (text.startsWith(u"Failed to load client buffer integration") ||
         text.startsWith(u"Available client buffer integrations"));
    if (!aboutTheChoice) {
        previousHandler(type, context, text);
    }
}

}  // namespace

WithoutGl::WithoutGl() {
    // Qt's Wayland platform only: "wayland-egl" is a choice of EGL.
    if (QGuiApplication::platformName() != u"wayland" || qEnvironmentVariableIsSet(kIntegrationVariable)) {
        return;
    }
    engaged_ = true;
    // Where the compositor draws no frames, Qt would draw them only through EGL; the program
    // draws its own, unless the user asked Qt for none.
    ownFrames_ = !CompositorDrawsWindowFrames() && qEnvironmentVariableIntValue(kNoFramesVariable) == 0;
    qputenv(kIntegrationVariable, kNoIntegration);
    previousHandler = qInstallMessageHandler(DropIntegrationWarnings);
}

WithoutGl::~WithoutGl() {
    if (engaged_) {
        qInstallMessageHandler(previousHandler);
        qunsetenv(kIntegrationVariable);
    }
}

}  // namespace huemint::platform
