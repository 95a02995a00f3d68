// Clip N Quit in a headless Sway, natively and through XWayland: the real program is typed
// and clicked at, and after it has ended its result is pasted with wl-paste, as any other
// program pastes it, until another program copies something. On the way, what the program
// and its keeper have loaded and the environment the keeper got.

#include "tests/support/path_from_build.h"
#include "tests/wayland/wayland_session_test.h"
#include "tests/x11/virtual_display.h"
#include "tests/x11/x_client.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <functional>
#include <sys/prctl.h>
#include <sys/wait.h>

using namespace huemint::test;

namespace {

// The red box has the focus at start; Tab visits green, blue, To HEX, the hex box, To RGB,
// Clip N Quit. Enter chooses the focused button, or Clip N Quit from a box.
const QString kToHex = QStringLiteral("255\t51\t171\t \t");  // the components, To HEX, the hex box
const QString kToRgb = QStringLiteral("\t\t\t\t#ff33ab\t \t");  // the hex box, To RGB, Clip N Quit

// Where Clip N Quit is, from the window's bottom left corner, in logical pixels.
constexpr QPoint kClipNQuit(136, 35);

// The libraries of a GL driver: the vendor's EGL and GLX, the old libGL, GLES, GBM, Mesa's
// drivers and their LLVM rasteriser. Qt's GUI library links the dispatchers libEGL.so.1,
// libGLX.so.0, libOpenGL.so.0 and libGLdispatch itself; they load no driver until a
// program asks them for GL.
const QRegularExpression kGlDriver(QStringLiteral(
    R"(/((libEGL_|libGLX_|libGL\.so|libGLES|libgallium|libLLVM|libgbm|libwayland-egl)[^/]*|[^/]*_dri\.so)$)"));

// The GL driver's libraries the process has mapped, by file name.
QStringList MappedGlDriver(qint64 pid) {
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly)) {
        return {QStringLiteral("(no maps: the process has ended)")};
    }
    QStringList found;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QRegularExpressionMatch match = kGlDriver.match(QString::fromLocal8Bit(line.trimmed()));
        if (match.hasMatch() && !found.contains(match.captured(1))) {
            found << match.captured(1);
        }
    }
    return found;
}

// The environment the process was started with.
QProcessEnvironment EnvironmentOf(qint64 pid) {
    QFile file(QStringLiteral("/proc/%1/environ").arg(pid));
    QProcessEnvironment environment;
    if (file.open(QIODevice::ReadOnly)) {
        for (const QByteArray& entry : file.readAll().split('\0')) {
            const qsizetype equals = entry.indexOf('=');
            if (equals > 0) {
                environment.insert(QString::fromLocal8Bit(entry.left(equals)), QString::fromLocal8Bit(entry.mid(equals + 1)));
            }
        }
    }
    return environment;
}

}  // namespace

class TestWaylandClipNQuit : public WaylandSessionTest {
    Q_OBJECT

    // Sway offers data control: natively and through XWayland alike, the Wayland keeper
    // keeps the text.
    static std::vector<pid_t> WaylandKeepers() { return Keepers(PathFromBuild("HUEMINT_WAYLAND_KEEPER")); }

    QProcessEnvironment EnvironmentFor(bool native) const {
        return native ? session_->NativeEnvironment() : session_->XWaylandEnvironment();
    }

    // Starts the program, types the keys, waits for their result on the clipboard, quits
    // by `quit` ("button", "Enter" or "Esc"), and waits until the program has ended,
    // calling `meanwhile` as it ends. Gives what went wrong, or nothing; exitTime_ is the
    // time from the quitting key or click to the end, glShown_ the GL driver's libraries
    // the program had mapped once its window showed.
    QString RunHuemint(const QProcessEnvironment& environment, const QString& keys, const QByteArray& result,
                       const QString& quit, const std::function<void()>& meanwhile = [] {}) {
        QProcess& huemint = StartHuemint(environment);
        // Keys typed before the window has the keyboard would go elsewhere.
        if (!session_->WaitForFocus(huemint.processId())) {
            return QStringLiteral("the program's window did not show with the focus");
        }
        glShown_ = MappedGlDriver(huemint.processId());
        // A new client may miss more than the first key of a new virtual keyboard while it
        // takes in its keymap; a key that types nothing goes first, alone.
        if (!session_->Key(QStringLiteral("Shift_L"))) {
            return QStringLiteral("no key could be typed");
        }
        QTest::qWait(300);
        if (!session_->Type(keys)) {
            return QStringLiteral("the keys could not be typed");
        }
        if (!QTest::qWaitFor([&] { return session_->Paste() == result; })) {
            return QStringLiteral("the clipboard holds '%1'").arg(QString::fromUtf8(session_->Paste()));
        }
        const bool quitting =
            quit == u"button" ? session_->PressButton(huemint.processId(), QStringLiteral("Clip N Quit"), kClipNQuit)
                              : session_->Key(quit == u"Enter" ? QStringLiteral("Return") : QStringLiteral("Escape"));
        if (!quitting) {
            return QStringLiteral("could not quit by %1").arg(quit);
        }
        QElapsedTimer sinceQuit;
        sinceQuit.start();
        for (int waited = 0; huemint.state() != QProcess::NotRunning && waited < 200; ++waited) {
            huemint.waitForFinished(50);
            meanwhile();
        }
        exitTime_ = sinceQuit.elapsed();
        if (huemint.state() != QProcess::NotRunning) {
            return QStringLiteral("the program did not end");
        }
        if (huemint.exitStatus() != QProcess::NormalExit || huemint.exitCode() != 0) {
            return QStringLiteral("the program ended with %1").arg(huemint.exitCode());
        }
        return {};
    }

    static SessionOptions Floating() {
        SessionOptions options;
        options.floating = true;  // the window at its own size, where the button is known
        return options;
    }

private slots:
    void init() {
        // Keepers that outlived an earlier session's end are not this function's.
        for (const pid_t keeper : WaylandKeepers()) {
            kill(keeper, SIGKILL);
            waitpid(keeper, nullptr, 0);
        }
    }

    void keepsTheTextUntilAnotherProgramCopies_data() {
        QTest::addColumn<bool>("native");
        QTest::addColumn<QString>("quit");
        for (const bool native : {true, false}) {
            for (const char* quit : {"button", "Enter", "Esc"}) {
                QTest::addRow("%s, %s", native ? "native" : "XWayland", quit) << native << QString::fromLatin1(quit);
            }
        }
    }

    void keepsTheTextUntilAnotherProgramCopies() {
        QFETCH(bool, native);
        QFETCH(QString, quit);
        QVERIFY(StartSession(Floating()));
        QCOMPARE(RunHuemint(EnvironmentFor(native), kToHex, "#FF33AB", quit), QString());

        QTest::qWait(1000);
        QCOMPARE(session_->Paste(), QByteArray("#FF33AB"));
        QTest::qWait(4000);
        QCOMPARE(session_->Paste(), QByteArray("#FF33AB"));
        const std::vector<pid_t> keepers = WaylandKeepers();
        QCOMPARE(keepers.size(), 1U);
        QVERIFY(Keepers(PathFromBuild("HUEMINT_KEEPER")).empty());

        QVERIFY(session_->Copy("from another program"));
        QCOMPARE(WaitForExit(keepers.front()), std::optional<int>(0));
        QCOMPARE(session_->Paste(), QByteArray("from another program"));
    }

    void aNewerResultReplacesTheKeptOne_data() {
        QTest::addColumn<bool>("native");
        QTest::newRow("native") << true;
        QTest::newRow("XWayland") << false;
    }

    void aNewerResultReplacesTheKeptOne() {
        QFETCH(bool, native);
        QVERIFY(StartSession());
        QCOMPARE(RunHuemint(EnvironmentFor(native), kToHex, "#FF33AB", QStringLiteral("Esc")), QString());
        const std::vector<pid_t> first = WaylandKeepers();
        QCOMPARE(first.size(), 1U);

        QCOMPARE(RunHuemint(EnvironmentFor(native), kToRgb, "RGB(255,51,171)", QStringLiteral("Enter")), QString());
        QCOMPARE(session_->Paste(), QByteArray("RGB(255,51,171)"));
        QCOMPARE(WaitForExit(first.front()), std::optional<int>(0));
        QCOMPARE(WaylandKeepers().size(), 1U);
        QVERIFY(Keepers(PathFromBuild("HUEMINT_KEEPER")).empty());
    }

    // The program paints with the CPU: once its window is up, it has no GL driver loaded,
    // natively or through XWayland, unless the user chose EGL for Qt; nor has its keeper.
    // What it chose for itself stays its own: the keeper it starts gets the environment
    // the program got.
    void loadsNoGlAndPassesTheEnvironmentOn_data() {
        QTest::addColumn<bool>("native");
        QTest::addColumn<QString>("integration");  // the user's QT_WAYLAND_CLIENT_BUFFER_INTEGRATION
        QTest::addColumn<bool>("gl");
        QTest::newRow("native") << true << QString() << false;
        QTest::newRow("native, the user chose EGL") << true << QStringLiteral("wayland-egl") << true;
        QTest::newRow("XWayland") << false << QString() << false;
    }

    void loadsNoGlAndPassesTheEnvironmentOn() {
        QFETCH(bool, native);
        QFETCH(QString, integration);
        QFETCH(bool, gl);
        QVERIFY(StartSession());
        QProcessEnvironment environment = EnvironmentFor(native);
        if (!integration.isEmpty()) {
            environment.insert(QStringLiteral("QT_WAYLAND_CLIENT_BUFFER_INTEGRATION"), integration);
        }
        QCOMPARE(RunHuemint(environment, kToHex, "#FF33AB", QStringLiteral("Esc")), QString());
        QVERIFY2(glShown_.isEmpty() != gl, qPrintable(QStringLiteral("mapped: ") + glShown_.join(u' ')));

        const std::vector<pid_t> keepers = WaylandKeepers();
        QCOMPARE(keepers.size(), 1U);
        QCOMPARE(MappedGlDriver(keepers.front()), QStringList());
        const QProcessEnvironment kept = EnvironmentOf(keepers.front());
        QVERIFY(!kept.isEmpty());
        for (const char* name : {"QT_WAYLAND_CLIENT_BUFFER_INTEGRATION", "QT_QPA_PLATFORM"}) {
            const QString variable = QString::fromLatin1(name);
            QCOMPARE(kept.value(variable, QStringLiteral("(not set)")), environment.value(variable, QStringLiteral("(not set)")));
        }
    }

    // Through XWayland, a window that owns CLIPBOARD_MANAGER in place of Sway's own and
    // does not save: the program does not wait for it, and the keeper keeps the text.
    void keepsTheTextFromAManagerThatDoesNotSave_data() {
        QTest::addColumn<bool>("answers");
        QTest::newRow("never answers") << false;
        QTest::newRow("refuses") << true;
    }

    void keepsTheTextFromAManagerThatDoesNotSave() {
        QFETCH(bool, answers);
        QVERIFY(StartSession());
        qputenv("DISPLAY", session_->XDisplay().toLocal8Bit());
        XClient manager;
        qunsetenv("DISPLAY");
        QVERIFY(manager.IsConnected());
        QVERIFY(manager.Own("CLIPBOARD_MANAGER"));

        int requests = 0;
        QCOMPARE(RunHuemint(EnvironmentFor(false), kToHex, "#FF33AB", QStringLiteral("Esc"),
                            [&] { requests += answers ? manager.AnswerRequests(XClient::Manager::Refusing) : 0; }),
                 QString());
        QCOMPARE(requests, 0);  // the Wayland keeper took the text; no manager is asked
        // The toolkit alone waits 5 s more for a manager that does not answer.
        QVERIFY2(exitTime_ < 4000, qPrintable(QStringLiteral("the program took %1 ms to end").arg(exitTime_)));
        QCOMPARE(session_->Paste(), QByteArray("#FF33AB"));
        QCOMPARE(WaylandKeepers().size(), 1U);
        QVERIFY(Keepers(PathFromBuild("HUEMINT_KEEPER")).empty());
    }

private:
    qint64 exitTime_ = 0;
    QStringList glShown_;
};

int main(int argc, char* argv[]) {
    // Keepers outlive the programs that start them; they come to the test, not to init.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    QCoreApplication application(argc, argv);
    TestWaylandClipNQuit test;
    return RunWithWaylandSession(test, argc, argv);
}

#include "tst_wayland_clip_n_quit.moc"
