/*
 * Opens the help windows as a user would, by activating the main window and pressing its shortcut,
 * then finds them by object name among the application's top-level windows.
 */
#include "help_fixture.h"

#include "tests/support/gui_test.h"

#include <QApplication>
#include <QTest>

namespace huemint::test {

HelpWindowsFixture::HelpWindowsFixture() { ShowActive(&mainWindow); }

HelpWindowsFixture::~HelpWindowsFixture() {
    // This runs before mainWindow and recording are destroyed, so the help windows go first.
    for (const QString name : {"frmHow", "frmColor"}) {
        qDeleteAll(WindowsNamed(name));
    }
}

void HelpWindowsFixture::PressShortcutFor(const QString& windowName) {
    ShowActive(&mainWindow);
    QTest::keyClick(&mainWindow, windowName == "frmHow" ? Qt::Key_F1 : Qt::Key_F2);
}

QWidget* HelpWindowsFixture::Open(const QString& windowName) {
    PressShortcutFor(windowName);
    const QList<QWidget*> windows = WindowsNamed(windowName);
    // A second window of that name, or a hidden one, fails too.
    if (windows.size() != 1 || !windows.first()->isVisible()) {
        QTest::qFail(qPrintable(QStringLiteral("%1 did not open").arg(windowName)), __FILE__, __LINE__);
        return nullptr;
    }
    return windows.first();
}

QList<QWidget*> WindowsNamed(const QString& name) {
    QList<QWidget*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == name) {
            windows.append(widget);
        }
    }
    return windows;
}

}  // namespace huemint::test
