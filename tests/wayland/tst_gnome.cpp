// The real program on GNOME's compositor (mutter --headless, XDG_CURRENT_DESKTOP=GNOME)
// with Qt's GTK theme installed, natively and through XWayland. No GL driver is mapped
// once the window is up, after a message box, and after a pick started and cancelled,
// unless the user chose GL for Qt or GDK. Natively the program draws its own title bar:
// it shows the title, a drag on it moves the window, and its close button ends the
// program as the close box does, with the text on the clipboard kept. The keeper started
// after Clip N Quit inherits nothing the program set for itself.

#include "tests/wayland/desktop_session.h"
#include "tests/wayland/programs_test.h"
#include "tests/wayland/wayland_session.h"
#include "tests/x11/virtual_display.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTest>

#include <csignal>
#include <memory>
#include <sys/prctl.h>
#include <sys/wait.h>

using namespace huemint::test;

namespace {


const QString kToHex = QStringLiteral("255\t51\t171\t \t");  // the components, To HEX, the hex box
// A hex of the wrong form in the hex box, then To RGB: the program says so in a message box.
const QString kWrongHex = QStringLiteral("\t\t\t\tzz\t ");
// mutter's virtual monitor (desktop_session.cpp).
constexpr QSize kScreen(800, 600);
constexpr int kTitleBarHeight = 20;

// The GL drivers and what loads them. Not among them: the dispatch libraries Qt's GUI
// links (libEGL, libGLX, libOpenGL, libGLdispatch), and Wayland's small EGL window shim,
// which GTK's GDK links.
const QRegularExpression kGlDriver(
    QStringLiteral(R"(/(libEGL_mesa|libGLX_mesa|libgbm|libLLVM|libQt6OpenGL|[^/ ]*_dri)[^/ ]*\.so)"));

QStringList MappedGlDrivers(qint64 pid) {
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly)) {
        return {QStringLiteral("(no maps)")};
    }
    QStringList drivers;
    for (QRegularExpressionMatchIterator match = kGlDriver.globalMatch(QString::fromLocal8Bit(maps.readAll()));
         match.hasNext();) {
        drivers.append(match.next().captured(1));
    }
    drivers.removeDuplicates();
    return drivers;
}

QStringList EnvironmentNames(pid_t pid) {
    QFile environ(QStringLiteral("/proc/%1/environ").arg(pid));
    QStringList names;
    if (environ.open(QIODevice::ReadOnly)) {
        for (const QByteArray& entry : environ.readAll().split('\0')) {
            names.append(QString::fromLocal8Bit(entry.left(entry.indexOf('='))));
        }
    }
    return names;
}

}  // namespace

class TestGnome : public ProgramsTest {
    Q_OBJECT

    QProcessEnvironment Environment(bool native, const QStringList& settings) const {
        QProcessEnvironment environment = native ? session_->NativeEnvironment() : session_->XWaylandEnvironment();
        for (const QString& setting : settings) {
            environment.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
        }
        return environment;
    }

    // Starts the program and waits until its window has the keyboard focus.
    QProcess* ShowHuemint(bool native, const QStringList& settings = {}) {
        QProcess* huemint = &StartHuemint(Environment(native, settings));
        if (!session_->WaitForFocus(huemint->processId()) || !session_->Key(QStringLiteral("Shift_L"))) {
            return nullptr;
        }
        // A new client may miss keys while it takes in its keymap: under the sanitizers,
        // To HEX's keys were lost once after 300 ms.
        QTest::qWait(1000);
        return huemint;
    }

    bool MainWindowActive(qint64 pid) { return session_->Accessible().IsActive(pid, QStringLiteral("Huemint")); }

private slots:
    void initTestCase() {
        session_ = std::make_unique<MutterSession>();
        QVERIFY(session_->IsRunning());
    }

    void init() {
        for (const pid_t keeper : Keepers()) {
            kill(keeper, SIGKILL);
            waitpid(keeper, nullptr, 0);
        }
    }

    void cleanup() { EndPrograms(); }

    void cleanupTestCase() { session_.reset(); }

    void noGlDriver_data() {
        QTest::addColumn<bool>("native");
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<bool>("glWanted");
        // GDK probes GL on an X server's first GTK program and keeps the answer on the root
        // window for the next ones: the program comes first, as on a fresh display, and the
        // user's own GDK_GL then probes.
        QTest::newRow("XWayland") << false << QStringList{} << false;
        QTest::newRow("XWayland, GTK theme") << false << QStringList{"QT_QPA_PLATFORMTHEME=gtk3"} << false;
        QTest::newRow("XWayland, GTK theme and the user's GDK_GL")
            << false << QStringList{"QT_QPA_PLATFORMTHEME=gtk3", "GDK_GL=always"} << true;
        QTest::newRow("native") << true << QStringList{} << false;
        QTest::newRow("native, GTK theme") << true << QStringList{"QT_QPA_PLATFORMTHEME=gtk3"} << false;
        QTest::newRow("native, the user's EGL")
            << true << QStringList{"QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=wayland-egl"} << true;
    }

    void noGlDriver() {
        QFETCH(bool, native);
        QFETCH(QStringList, settings);
        QFETCH(bool, glWanted);
        QProcess* huemint = ShowHuemint(native, settings);
        QVERIFY(huemint != nullptr);
        const qint64 pid = huemint->processId();
        const auto checkMaps = [&](const char* after) {
            const QStringList drivers = MappedGlDrivers(pid);
            QVERIFY2(drivers.isEmpty() != glWanted, qPrintable(QStringLiteral("%1: %2").arg(
                                                        QLatin1String(after), drivers.join(u' '))));
        };
        checkMaps("window up");

        QVERIFY(session_->Type(kWrongHex));
        QVERIFY(PollUntil([&] { return session_->Accessible().IsActive(pid, QStringLiteral("Huemint Tip...")); },
                          std::chrono::seconds(10)));
        checkMaps("message box");
        QVERIFY(session_->Key(QStringLiteral("Return")));
        QVERIFY(PollUntil([&] { return MainWindowActive(pid); }, std::chrono::seconds(10)));

        // Through XWayland the screen freezes under the crosshair; natively mutter offers no
        // screen copy, and the program says that picking is not available. Esc ends either.
        QVERIFY(session_->Key(QStringLiteral("F3")));
        QTest::qWait(2000);
        checkMaps("pick started");
        QVERIFY(session_->Key(QStringLiteral("Escape")));
        QVERIFY(PollUntil([&] { return MainWindowActive(pid); }, std::chrono::seconds(10)));
        checkMaps("pick cancelled");
        QCOMPARE(huemint->state(), QProcess::Running);
    }

    void titleBar_data() {
        QTest::addColumn<bool>("native");
        QTest::newRow("native") << true;
        QTest::newRow("XWayland: mutter's frame") << false;
    }

    void titleBar() {
        QFETCH(bool, native);
        QProcess* huemint = ShowHuemint(native);
        QVERIFY(huemint != nullptr);
        // The bar's title is a label: neither the window's name nor the menu's item counts.
        QCOMPARE(session_->Accessible().ShowsLabel(huemint->processId(), QStringLiteral("Huemint")), native);
    }

    void titleBarMovesAndCloses() {
        QProcess* huemint = ShowHuemint(true);
        QVERIFY(huemint != nullptr);
        const std::optional<QSize> size = session_->Accessible().ActiveWindowSize(huemint->processId());
        QVERIFY(size);
        QVERIFY(session_->Type(kToHex));
        QTRY_COMPARE_WITH_TIMEOUT(session_->Paste(), QByteArray("#FF33AB"), 10000);
        QVERIFY(session_->WaitForFocus(huemint->processId()));

        // mutter shows the first window where a screen tiled with windows of its size would
        // have the one at the top left (its placement's first fit).
        const QPoint topLeft((kScreen.width() % (size->width() + 1)) / 2, (kScreen.height() % (size->height() + 1)) / 3);
        const QPoint grip = topLeft + QPoint(size->width() / 3, kTitleBarHeight / 2);
        // The seat gains its pointer with the first motion, which the clients then learn of.
        QVERIFY(session_->MovePointer({-10000, -10000}));
        QTest::qWait(500);
        QVERIFY(session_->MovePointer({-10000, -10000}));
        QVERIFY(session_->MovePointer(grip));
        QTest::qWait(200);
        QVERIFY(session_->LeftButton(true));
        const QPoint drag(150, 100);
        for (int step = 0; step < 10; ++step) {
            QTest::qWait(50);
            QVERIFY(session_->MovePointer(drag / 10));
        }
        QTest::qWait(200);
        QVERIFY(session_->LeftButton(false));
        QTest::qWait(300);

        // The close button, at the right end of the bar where the window now is; were the
        // window still where it showed, the click would land beside it.
        const QPoint closeButton = topLeft + drag + QPoint(size->width() - 12, kTitleBarHeight / 2);
        QVERIFY(session_->MovePointer(closeButton - (grip + drag)));
        QVERIFY(session_->LeftButton(true));
        QVERIFY(session_->LeftButton(false));
        QVERIFY(huemint->waitForFinished(10000));
        QCOMPARE(huemint->exitStatus(), QProcess::NormalExit);
        QCOMPARE(huemint->exitCode(), 0);
        QTest::qWait(1000);
        QCOMPARE(session_->Paste(), QByteArray("#FF33AB"));
    }

    void keeperInheritsNothingOfTheProgram() {
        // Through XWayland the keeper keeps Clip N Quit's text; the GTK theme the user chose
        // started GTK without OpenGL.
        QProcess* huemint = ShowHuemint(false, {QStringLiteral("QT_QPA_PLATFORMTHEME=gtk3")});
        QVERIFY(huemint != nullptr);
        QVERIFY(session_->Type(kToHex));
        QTRY_COMPARE_WITH_TIMEOUT(session_->Paste(), QByteArray("#FF33AB"), 10000);
        QVERIFY(session_->WaitForFocus(huemint->processId()));
        QVERIFY(session_->Key(QStringLiteral("Return")));
        QVERIFY(huemint->waitForFinished(10000));
        std::vector<pid_t> keepers;
        QTRY_VERIFY((keepers = Keepers()).size() == 1);
        const QStringList names = EnvironmentNames(keepers.front());
        QVERIFY(names.contains(QStringLiteral("QT_QPA_PLATFORMTHEME")));  // the user's, passed on
        for (const char* own : {"GDK_GL", "QT_WAYLAND_CLIENT_BUFFER_INTEGRATION"}) {
            QVERIFY2(!names.contains(QLatin1String(own)), own);
        }
    }

private:
    std::unique_ptr<MutterSession> session_;
};

int main(int argc, char* argv[]) {
    // Keepers outlive the programs that start them; they come to the test, not to init.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    QCoreApplication application(argc, argv);
    const QString missing = FirstMissingTool(
        {QStringLiteral("mutter"), QStringLiteral("Xwayland"), QStringLiteral("wl-paste"), QStringLiteral("dbus-daemon")});
    if (!missing.isEmpty()) {
        qInfo("SKIP: %s is not installed", qPrintable(missing));
        return kSkipped;
    }
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platformthemes/libqgtk3.so"))) {
        qInfo("SKIP: Qt's GTK platform theme (qt6-gtk-platformtheme) is not installed");
        return kSkipped;
    }
    TestGnome test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_gnome.moc"
