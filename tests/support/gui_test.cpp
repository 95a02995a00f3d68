#include "tests/support/gui_test.h"

#include <QApplication>

namespace huemint::test {

bool ShowActive(QWidget* window) {
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

}  // namespace huemint::test
