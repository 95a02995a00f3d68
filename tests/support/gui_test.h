#pragma once
// Helpers for tests that drive real windows.

#include <QString>
#include <QTest>
#include <QWidget>

namespace huemint::test {

// The child with this object name, failing the test when there is none.
template <typename Widget>
Widget* Control(const QWidget* window, const QString& name) {
    auto* widget = window->findChild<Widget*>(name);
    if (widget == nullptr) {
        QTest::qFail(qPrintable(QStringLiteral("no control named %1").arg(name)), __FILE__, __LINE__);
    }
    return widget;
}

// Shows the window and waits until it is the active window, as after a real start.
bool ShowActive(QWidget* window);

// The visible top-level window with this object name; nothing where none is.
QWidget* ShownWindow(const QString& name);

}  // namespace huemint::test
