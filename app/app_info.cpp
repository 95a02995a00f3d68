#include "app/app_info.h"

#include "platform/classic/fonts.h"

#include <QApplication>
#include <QPixmap>

namespace huemint::app {
namespace {
#include "app/huemint-16.xpm"
#include "app/huemint-32.xpm"
}  // namespace

QIcon ApplicationIcon() {
    // From the pixels compiled in, so that starting reads no image file and detects no
    // image format.
    QIcon icon;
    icon.addPixmap(QPixmap(huemint_32));
    icon.addPixmap(QPixmap(huemint_16));
    return icon;
}

// The display name stays unset, as it falls back to the name: once set, X11 window
// titles that do not end in it get it appended.
void SetMetadata() {
    QApplication::setApplicationName(QString::fromLatin1(Title));
    QApplication::setApplicationVersion(QString::fromLatin1(VersionText));
    QApplication::setOrganizationName(QString::fromLatin1(Company));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(DesktopFileName));
}

void SetUp(QApplication& application) {
    // The plugins the program uses came with the application object: platform, theme,
    // style and input context. The icon loader finds the icon engines now, which icon
    // themes of SVG images (GNOME's) need. After that no plugin folder is searched again:
    // otherwise the first image read (the menu bar's overflow arrow) would load every
    // image format plugin installed, to ask each whether it reads the file, a twentieth
    // of the start.
    QIcon::themeName();
    QCoreApplication::setLibraryPaths({});
    SetMetadata();
    application.setWindowIcon(ApplicationIcon());
    QApplication::setFont(platform::DefaultDialogFont());
}

}  // namespace huemint::app
