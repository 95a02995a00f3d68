#include "app/app_info.h"

#include "platform/fonts.h"

#include <QApplication>
#include <QPixmap>

namespace huemint::app {
namespace {
#include "app/huemint-16.xpm"
#include "app/huemint-32.xpm"
}  // namespace

QIcon ApplicationIcon() {
    // From the pixels compiled in: reading an image file would first load and ask every
    // image format plugin installed, which slowed the start by a tenth.
    QIcon icon;
    icon.addPixmap(QPixmap(huemint_32));
    icon.addPixmap(QPixmap(huemint_16));
    return icon;
}

void SetUp(QApplication& application) {
    QApplication::setApplicationName(QString::fromLatin1(Title));
    QApplication::setApplicationVersion(QString::fromLatin1(VersionText));
    QApplication::setOrganizationName(QString::fromLatin1(Company));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(DesktopFileName));
    application.setWindowIcon(ApplicationIcon());
    QApplication::setFont(platform::DefaultDialogFont());
}

}  // namespace huemint::app
