#include "app/app_info.h"

#include "ui/classic/fonts.h"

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
    SetMetadata();
    application.setWindowIcon(ApplicationIcon());
    QApplication::setFont(classic::DefaultDialogFont());
}

// The style comes from a plugin too (the desktop's, Adwaita say), made when first asked
// for: so it is asked for before the folders close.
BuiltInImageFormatsOnly::BuiltInImageFormatsOnly() : pluginFolders_(QCoreApplication::libraryPaths()) {
    QApplication::style();
    QCoreApplication::setLibraryPaths({});
}

BuiltInImageFormatsOnly::~BuiltInImageFormatsOnly() { QCoreApplication::setLibraryPaths(pluginFolders_); }

}  // namespace huemint::app
