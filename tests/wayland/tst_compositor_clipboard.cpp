// The program in a headless compositor, natively and through XWayland: Sway (wlroots),
// KWin (Plasma) or mutter (GNOME), one session for all of a run's rows. Its window takes
// the keys; To HEX and To RGB reach the clipboard; after Clip N Quit by the button, Enter
// and Esc, Wayland programs and a focused X window paste the result 1 s and 5 s later,
// and no keeper is left once another program of either kind copies.
//
//   tst_compositor_clipboard sway|kwin|mutter [Qt Test arguments]

#include "tests/support/path_from_build.h"
#include "tests/wayland/desktop_session.h"
#include "tests/wayland/programs_test.h"
#include "tests/wayland/wayland_session.h"
#include "tests/x11/virtual_display.h"
#include "tests/x11/x_client.h"

#include <QCoreApplication>
#include <QTest>

#include <csignal>
#include <memory>
#include <sys/prctl.h>
#include <sys/wait.h>

using namespace huemint::test;

namespace {


// The red box has the focus at start; Tab visits green, blue, To HEX, the hex box, To RGB,
// Clip N Quit. Enter chooses the focused button, or Clip N Quit from a box.
const QString kToHex = QStringLiteral("255\t51\t171\t \t");     // the components, To HEX, the hex box
const QString kToRgb = QStringLiteral("\t\t\t\t#ff33ab\t \t");  // the hex box, To RGB, Clip N Quit

// Clip N Quit's place, from the window's bottom left corner, for Sway, which points at it;
// neither KWin nor mutter tells where a window is, so there its caption finds it.
constexpr QPoint kClipNQuit(136, 35);

const QList<QByteArray> kCompositors = {"sway", "kwin", "mutter"};

// The X client of the test, on XWayland's display.
std::unique_ptr<XClient> ConnectX(const CompositorSession& session) {
    const QProcessEnvironment environment = session.XWaylandEnvironment();
    for (const char* name : {"DISPLAY", "XAUTHORITY"}) {
        if (environment.contains(QString::fromLatin1(name))) {
            qputenv(name, environment.value(QString::fromLatin1(name)).toLocal8Bit());
        }
    }
    auto client = std::make_unique<XClient>();
    qunsetenv("DISPLAY");
    qunsetenv("XAUTHORITY");
    return client;
}

}  // namespace

class TestCompositorClipboard : public ProgramsTest {
    Q_OBJECT

public:
    explicit TestCompositorClipboard(QByteArray compositor) : compositor_(std::move(compositor)) {}

private:
    // The keeper that holds the text after Clip N Quit; none where the compositor keeps it
    // itself. Through XWayland the Wayland keeper serves both kinds of program wherever the
    // compositor offers data control; GNOME's offers none.
    const char* KeeperAfterClipNQuit(bool native) const {
        if (compositor_ == "mutter") {
            return native ? nullptr : PathFromBuild("HUEMINT_KEEPER");
        }
        return PathFromBuild("HUEMINT_WAYLAND_KEEPER");
    }

    static std::vector<pid_t> AllKeepers() {
        std::vector<pid_t> keepers = Keepers(PathFromBuild("HUEMINT_KEEPER"));
        const std::vector<pid_t> wayland = Keepers(PathFromBuild("HUEMINT_WAYLAND_KEEPER"));
        keepers.insert(keepers.end(), wayland.begin(), wayland.end());
        return keepers;
    }

    // Starts the program as huemint_ and waits until its window has the keyboard focus.
    QString ShowHuemint(bool native) {
        huemint_ = &StartHuemint(native ? session_->NativeEnvironment() : session_->XWaylandEnvironment());
        if (!session_->WaitForFocus(huemint_->processId())) {
            return QStringLiteral("the program's window did not show with the focus");
        }
        // A new client may miss the first keys of a keyboard while it takes in its keymap; a
        // key that types nothing goes first, alone. Under the sanitizers in mutter, To HEX's
        // keys were lost once after 300 ms, as in tst_gnome.
        if (!session_->Key(QStringLiteral("Shift_L"))) {
            return QStringLiteral("no key could be typed");
        }
        QTest::qWait(1000);
        return {};
    }

    // The clipboard as a focused X window of another program reads it. The compositor
    // hands the clipboard over as the focus comes, a moment after the window has it: the
    // paste is tried for a few seconds, as a user would press the keys again.
    QByteArray PasteIntoX() {
        const std::unique_ptr<XClient> client = ConnectX(*session_);
        if (!client->IsConnected()) {
            return "(no X connection)";
        }
        if (!client->ShowFocusedWindow()) {
            return "(no focused X window)";
        }
        QByteArray pasted;
        [[maybe_unused]] const bool answered = QTest::qWaitFor(
            [&] {
                const std::optional<XClient::Converted> text = client->Convert("UTF8_STRING");
                pasted = text ? text->data : QByteArray("(no answer)");
                return !pasted.isEmpty();
            },
            3000);
        return pasted;
    }

private slots:
    void initTestCase() {
        if (compositor_ == "sway") {
            SessionOptions floating;
            floating.floating = true;  // each window at its own size, where the button is known
            session_ = std::make_unique<WaylandSession>(floating);
        } else if (compositor_ == "kwin") {
            session_ = std::make_unique<KWinSession>();
        } else {
            session_ = std::make_unique<MutterSession>();
        }
        QVERIFY2(session_->IsRunning(), compositor_.constData());
    }

    void init() {
        // Keepers left by an earlier row are not this one's.
        for (const pid_t keeper : AllKeepers()) {
            kill(keeper, SIGKILL);
            waitpid(keeper, nullptr, 0);
        }
    }

    void cleanup() { EndPrograms(); }

    void cleanupTestCase() { session_.reset(); }

    void convertsThroughTheClipboard_data() {
        QTest::addColumn<bool>("native");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("focusAfter");  // the control the last key moves to, and its role
        QTest::addColumn<QString>("role");
        QTest::addColumn<QByteArray>("result");
        for (const bool native : {true, false}) {
            const char* platform = native ? "native" : "XWayland";
            QTest::addRow("%s, To HEX", platform) << native << kToHex << "Hex" << "text" << QByteArray("#FF33AB");
            QTest::addRow("%s, To RGB", platform)
                << native << kToRgb << "Clip N Quit" << "push button" << QByteArray("RGB(255,51,171)");
        }
    }

    void convertsThroughTheClipboard() {
        QFETCH(bool, native);
        QFETCH(QString, keys);
        QVERIFY(session_->Copy("before"));
        QCOMPARE(ShowHuemint(native), QString());
        QVERIFY(session_->Type(keys));
        // Where reading the clipboard takes the focus (mutter offers no data control, and
        // wl-paste shows a surface of its own), the program keeps the focus until it has
        // acted on every key: a Wayland program may set the clipboard only with the focus.
        if (auto* desktop = dynamic_cast<DesktopSession*>(session_.get())) {
            QFETCH(QString, focusAfter);
            QFETCH(QString, role);
            QTRY_VERIFY_WITH_TIMEOUT(desktop->Accessible().HasFocus(huemint_->processId(), focusAfter, role), 10000);
        }
        QFETCH(QByteArray, result);
        QTRY_COMPARE_WITH_TIMEOUT(session_->Paste(), result, 10000);
    }

    void clipNQuitKeepsTheTextForEveryProgram_data() {
        QTest::addColumn<bool>("native");
        QTest::addColumn<QString>("quit");
        QTest::addColumn<bool>("xCopies");  // the program that copies next: an X one, or wl-copy
        for (const bool native : {true, false}) {
            const char* platform = native ? "native" : "XWayland";
            QTest::addRow("%s, button", platform) << native << "button" << false;
            QTest::addRow("%s, Enter", platform) << native << "Enter" << true;
            QTest::addRow("%s, Esc", platform) << native << "Esc" << false;
        }
    }

    void clipNQuitKeepsTheTextForEveryProgram() {
        QFETCH(bool, native);
        QFETCH(QString, quit);
        QFETCH(bool, xCopies);
        QCOMPARE(ShowHuemint(native), QString());
        const qint64 pid = huemint_->processId();
        QVERIFY(session_->Type(kToHex));
        QTRY_COMPARE_WITH_TIMEOUT(session_->Paste(), QByteArray("#FF33AB"), 10000);
        QVERIFY(session_->WaitForFocus(pid));  // wl-paste may have taken it for a moment
        QVERIFY(quit == u"button" ? session_->PressButton(pid, QStringLiteral("Clip N Quit"), kClipNQuit)
                                  : session_->Key(quit == u"Enter" ? QStringLiteral("Return")
                                                                   : QStringLiteral("Escape")));
        QVERIFY(huemint_->waitForFinished(10000));
        QCOMPARE(huemint_->exitStatus(), QProcess::NormalExit);
        QCOMPARE(huemint_->exitCode(), 0);

        for (const int wait : {1000, 4000}) {
            QTest::qWait(wait);
            QCOMPARE(session_->Paste(), QByteArray("#FF33AB"));
            QCOMPARE(PasteIntoX(), QByteArray("#FF33AB"));
        }
        const std::vector<pid_t> keepers = AllKeepers();
        const char* keeper = KeeperAfterClipNQuit(native);
        QCOMPARE(keepers.size(), keeper != nullptr ? 1U : 0U);
        if (keeper != nullptr) {
            QCOMPARE(Keepers(keeper).size(), 1U);
        }

        // xclip copies in an X program's focused window, where the compositor takes an X
        // program's copy for all programs.
        const std::unique_ptr<XClient> focused = xCopies ? ConnectX(*session_) : nullptr;
        QProcess xclip;
        if (xCopies) {
            QVERIFY(focused->ShowFocusedWindow());
            xclip.setProcessEnvironment(session_->XWaylandEnvironment());
            xclip.setReadChannel(QProcess::StandardError);
            xclip.start(QStringLiteral("xclip"), {QStringLiteral("-quiet"), QStringLiteral("-selection"),
                                                  QStringLiteral("clipboard")});
            xclip.write("from another program");
            QVERIFY(xclip.waitForBytesWritten());
            xclip.closeWriteChannel();
            // It says so once it owns the clipboard.
            QVERIFY(xclip.waitForReadyRead());
        } else {
            QVERIFY(session_->Copy("from another program"));
        }
        // KWin passes an X program's copy on to Wayland programs seconds late when busy.
        for (const pid_t kept : keepers) {
            QCOMPARE(WaitForExit(kept, std::chrono::seconds(20)), std::optional<int>(0));
        }
        QVERIFY(AllKeepers().empty());
        QTRY_COMPARE(session_->Paste(), QByteArray("from another program"));
        xclip.kill();
        xclip.waitForFinished();
    }

private:
    QByteArray compositor_;
    std::unique_ptr<CompositorSession> session_;
    QProcess* huemint_ = nullptr;
};

namespace {

// The tools the compositor's session and the rows need; the first one missing, or nothing.
QString MissingTool(const QByteArray& compositor) {
    QStringList tools = {"xclip"};
    if (compositor == "sway") {
        tools << SwaySessionTools();
    } else {
        tools << QStringList{"Xwayland", "wl-paste", "wl-copy", "dbus-daemon",
                             compositor == "kwin" ? "kwin_wayland" : "mutter"};
    }
    return FirstMissingTool(tools);
}

}  // namespace

int main(int argc, char* argv[]) {
    // Keepers outlive the programs that start them; they come to the test, not to init.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    QCoreApplication application(argc, argv);
    const QByteArray compositor = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (!kCompositors.contains(compositor)) {
        qCritical("usage: tst_compositor_clipboard sway|kwin|mutter [Qt Test arguments]");
        return 2;
    }
    if (const QString missing = MissingTool(compositor); !missing.isEmpty()) {
        qInfo("SKIP: %s is not installed", qPrintable(missing));
        return kSkipped;
    }
    // The compositor's name is this program's, not Qt Test's.
    argv[1] = argv[0];
    TestCompositorClipboard test(compositor);
    return QTest::qExec(&test, argc - 1, argv + 1);
}

#include "tst_compositor_clipboard.moc"
