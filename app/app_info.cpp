#include "app/app_info.h"

#include "platform/fonts.h"

#include <QApplication>

namespace huemint::app {

QIcon ApplicationIcon() {
    QIcon icon;
    icon.addFile(QStringLiteral(":/app/huemint-32.xpm"), QSize(32, 32));
    icon.addFile(QStringLiteral(":/app/huemint-16.xpm"), QSize(16, 16));
    return icon;
}

void SetUp(QApplication& application) {
    QApplication::setApplicationName(QString::fromLatin1(Title));
    QApplication::setApplicationVersion(QString::fromLatin1(VersionText));
    QApplication::setOrganizationName(QString::fromLatin1(Company));
    application.setWindowIcon(ApplicationIcon());
    QApplication::setFont(platform::DefaultDialogFont());
}

}  // namespace huemint::app
