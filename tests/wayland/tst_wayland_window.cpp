// The real program in a headless Sway session, natively and through XWayland, typed at
// and clicked at as a user does.

#include "tests/wayland/wayland_session_test.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

using namespace huemint::test;

class TestWaylandWindow : public WaylandSessionTest {
    Q_OBJECT

private slots:
    void showsItsWindow_data() {
        QTest::addColumn<bool>("native");
        QTest::addColumn<QString>("shell");
        QTest::addColumn<QString>("appId");
        QTest::newRow("native") << true << "xdg_shell" << "org.huemint.Huemint";
        QTest::newRow("XWayland") << false << "xwayland" << "";
    }

    void showsItsWindow() {
        QFETCH(bool, native);
        QVERIFY(StartSession());
        const QProcess& huemint =
            StartHuemint(native ? session_->NativeEnvironment() : session_->XWaylandEnvironment());
        const std::optional<SwayWindow> window = session_->WaitForWindow(huemint.processId());
        QVERIFY(window);
        QCOMPARE(window->title, QStringLiteral("Huemint"));
        QTEST(window->shell, "shell");
        QTEST(window->appId, "appId");
        QVERIFY(window->focused);
    }
};

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    TestWaylandWindow test;
    return RunWithWaylandSession(test, argc, argv);
}

#include "tst_wayland_window.moc"
