#include "platform/without_gtk.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QGuiApplication>
#include <QtGlobal>

#include <algorithm>
#include <cstring>

namespace huemint::platform {
namespace {

constexpr char kGlVariable[] = "GDK_GL";

bool UserNamedTheme(int argc, char* argv[]) {
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORMTHEME") ||
           std::any_of(argv + std::min(argc, 1), argv + argc, [](const char* argument) {
               return std::strcmp(argument, "-platformtheme") == 0 || std::strcmp(argument, "--platformtheme") == 0;
           });
}

// The desktops for which Qt's Unix platforms try the GTK theme first.
bool GtkDesktop() {
    static const QByteArrayList kGtkDesktops = {"GNOME", "X-CINNAMON", "UNITY", "MATE", "XFCE", "LXDE"};
    const QByteArrayList desktops = qgetenv("XDG_CURRENT_DESKTOP").split(':');
    return std::any_of(desktops.begin(), desktops.end(),
                       [](const QByteArray& desktop) { return kGtkDesktops.contains(desktop); });
}

}  // namespace

WithoutGtk::WithoutGtk(int argc, char* argv[]) {
    if (!UserNamedTheme(argc, argv)) {
        // Qt then asks its platform for the generic theme alone; the windows' palettes and
        // fonts are the classic kit's either way.
        if (GtkDesktop()) {
            QGuiApplication::setDesktopSettingsAware(false);
        }
        return;
    }
    if (!qEnvironmentVariableIsSet(kGlVariable)) {
        glDisabled_ = true;
        qputenv(kGlVariable, "disable");
    }
}

WithoutGtk::~WithoutGtk() {
    if (glDisabled_) {
        qunsetenv(kGlVariable);
    }
}

}  // namespace huemint::platform
