#pragma once
// The application's metadata, fixed in the program, and where it is put to use.

#include "app/metadata.h"

#include <QIcon>
#include <QString>
#include <QStringList>

class QApplication;

namespace huemint::app {

// The name of the desktop entry that starts the installed program.
inline constexpr const char* DesktopFileName = "org.huemint.Huemint";

// The application icon: a 32 x 32 and a 16 x 16 image in 16 colours.
QIcon ApplicationIcon();

// Title, version and desktop entry on the application object, where the toolkit, the
// command line and the windows read them; needs no application object yet.
void SetMetadata();

// The metadata, icon and default font on the application object, where the toolkit
// and the platform look for them; done once, before the first window.
void SetUp(QApplication& application);

// While it lives, Qt reads images with its built-in formats only. The main window is made
// inside it: the menu bar's overflow arrow, a PNG, would otherwise load every image
// format plugin installed to ask each whether it reads the file, a fifth of the start.
// The plugin folders open again before any window is shown, for the plugins Qt loads
// from then on (on Wayland, the shell integration with the first window).
class BuiltInImageFormatsOnly {
public:
    BuiltInImageFormatsOnly();
    ~BuiltInImageFormatsOnly();
    BuiltInImageFormatsOnly(const BuiltInImageFormatsOnly&) = delete;
    BuiltInImageFormatsOnly& operator=(const BuiltInImageFormatsOnly&) = delete;

private:
    QStringList pluginFolders_;
};

}  // namespace huemint::app
