/*
 * Opens the program's windows by object name for tests, running the main window's own menu
 * handlers instead of simulating clicks. Open and the destructor share one table of names and
 * handlers, so a window added there can be opened and is also deleted when the fixture ends.
 */
#include "tests/ui/window_fixture.h"

#include "tests/support/gui_test.h"

#include <QApplication>
#include <QMainWindow>

#include <map>

namespace huemint::test {
namespace {

using MenuItem = void (ui::frmConvert::*)();

const std::map<QString, MenuItem> kMenuItems = {
    {"frmHow", &ui::frmConvert::mnuHelpHow_Click},
    {"frmColor", &ui::frmConvert::mnuHelpColor_Click},
    {"frmAbout", &ui::frmConvert::mnuAboutHuemint_Click},
    {"frmHistory", &ui::frmConvert::mnuHistory_Click},
};

QWidget* TopLevelNamed(const QString& name) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name) {
            return window;
        }
    }
    return nullptr;
}

}  // namespace

AllWindowsFixture::AllWindowsFixture() { ShowActive(&mainWindow); }

AllWindowsFixture::~AllWindowsFixture() {
    for (const auto& [name, item] : kMenuItems) {
        // For a window that was not opened the lookup gives null, which delete ignores.
        delete TopLevelNamed(name);
    }
}

QWidget* AllWindowsFixture::Open(const QString& windowName) {
    if (windowName == mainWindow.objectName()) {
        return &mainWindow;
    }
    const auto item = kMenuItems.find(windowName);
    if (item == kMenuItems.end()) {
        return nullptr;
    }
    (mainWindow.*item->second)();
    QWidget* window = TopLevelNamed(windowName);
    // Waits for exposure, so a window that exists but does not appear in time also gives null.
    return window != nullptr && QTest::qWaitForWindowExposed(window) ? window : nullptr;
}

QWidget* ClientArea(QWidget* window) {
    auto* mainWindow = qobject_cast<QMainWindow*>(window);
    return mainWindow != nullptr ? mainWindow->centralWidget() : window;
}

}  // namespace huemint::test
