#pragma once
// On GNOME and the other desktops built on GTK (XDG_CURRENT_DESKTOP), Qt loads its GTK
// platform theme, which Debian's Qt recommends: it starts GTK 3, whose GDK probes OpenGL
// on the first connection to an X server (GLX with Mesa and LLVM, some 55 MiB, cached on
// the root window for later GTK programs), and GTK alone takes 13 MiB and nearly doubles
// the time to the first window. Huemint's windows take their look from the classic kit,
// not from the theme; without it, message boxes draw Qt's own icons and Qt's own file
// dialogs open. So Huemint does without the GTK theme unless the user names a theme
// (QT_QPA_PLATFORMTHEME or -platformtheme); where the user has chosen GTK's, GDK starts
// without OpenGL unless the user has set GDK_GL.

namespace huemint::platform {

// Made before the application object, ended once it exists: GTK reads GDK_GL as it
// starts, and the variable is gone again before any other program can be started.
class WithoutGtk {
public:
    WithoutGtk(int argc, char* argv[]);
    ~WithoutGtk();
    WithoutGtk(const WithoutGtk&) = delete;
    WithoutGtk& operator=(const WithoutGtk&) = delete;

private:
    bool glDisabled_ = false;
};

}  // namespace huemint::platform
