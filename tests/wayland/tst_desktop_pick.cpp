// tst_desktop_pick gnome|plasma: picking through the desktop's own portal, on a headless
// GNOME Shell or KWin with xdg-desktop-portal and the desktop's portal, natively. A window
// of one colour fills the screen; the desktop's picker is clicked as a user does, through
// mutter's remote desktop interface or KWin's fake input. `huemint --pick` prints and
// copies the colour, F3 puts it in the main window, and Esc in the desktop's picker
// changes nothing.

#include "tests/wayland/desktop_session.h"
#include "tests/wayland/programs_test.h"
#include "tests/wayland/wayland_session.h"
#include "tests/x11/virtual_display.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTest>

#include <memory>
#include <optional>

using namespace huemint::test;

namespace {

constexpr char kPainted[] = "#3366CC";
constexpr int kCancelled = 3;  // huemint --pick's status for a pick cancelled
// The screen is 800 × 600 (desktop_session.cpp); the main window shows in its middle.
constexpr QPoint kCorner(60, 520);

}  // namespace

class TestDesktopPick : public ProgramsTest {
    Q_OBJECT

public:
    explicit TestDesktopPick(QString desktop) : desktop_(std::move(desktop)) {}

private:
    QString desktop_;
    std::unique_ptr<DesktopSession> session_;

    // The window of one colour over the whole screen, with the keys.
    bool ShowPainted() {
        painted_.emplace();
        painted_->setProcessEnvironment(session_->NativeEnvironment());
        painted_->setProcessChannelMode(QProcess::ForwardedChannels);
        painted_->start(PathFromBuild("HUEMINT_TEST_PAINTED_WINDOW"), {QLatin1String(kPainted)});
        const qint64 pid = painted_->waitForStarted() ? painted_->processId() : 0;
        return PollUntil([&] { return session_->Accessible().IsActive(pid, QLatin1String(kPainted)); },
                         std::chrono::seconds(20));
    }

    // A native program's, with XWayland's display beside, as a desktop session sets it.
    QProcessEnvironment Native() const {
        QProcessEnvironment environment = session_->NativeEnvironment();
        const QProcessEnvironment x = session_->XWaylandEnvironment();
        for (const char* name : {"DISPLAY", "XAUTHORITY"}) {
            environment.insert(QLatin1String(name), x.value(QLatin1String(name)));
        }
        return environment;
    }

    // The desktop's picker takes a moment to show after the portal's request.
    static void WaitForPicker() { QTest::qWait(2000); }

private slots:
    void initTestCase() {
        if (desktop_ == u"gnome") {
            session_ = std::make_unique<MutterSession>(MutterSession::Desktop::GnomeShell);
        } else {
            session_ = std::make_unique<KWinSession>(KWinSession::Portals::Kde);
        }
        QVERIFY(session_ && session_->IsRunning());
    }

    void init() { QVERIFY(session_->Copy("before")); }

    void cleanup() {
        EndPrograms();
        if (painted_) {
            painted_->kill();
            painted_->waitForFinished();
            painted_.reset();
        }
    }

    void cleanupTestCase() { session_.reset(); }

    // The colour on standard output and the clipboard, which keeps it after the program.
    void pickCommand() {
        QVERIFY(ShowPainted());
        QProcess& huemint =
            StartHuemint(Native(), {QStringLiteral("--pick")}, QProcess::ForwardedErrorChannel);
        WaitForPicker();
        QVERIFY(session_->ClickAt(kCorner));
        QVERIFY(huemint.waitForFinished(20000));
        QCOMPARE(huemint.exitCode(), 0);
        QCOMPARE(huemint.readAllStandardOutput(), QByteArray(kPainted) + '\n');
        QTest::qWait(500);
        QCOMPARE(session_->Paste(), QByteArray(kPainted));
    }

    void pickCommandCancelled() {
        QVERIFY(ShowPainted());
        QProcess& huemint =
            StartHuemint(Native(), {QStringLiteral("--pick")}, QProcess::ForwardedErrorChannel);
        WaitForPicker();
        QVERIFY(session_->Key(QStringLiteral("Escape")));
        QVERIFY(huemint.waitForFinished(20000));
        QCOMPARE(huemint.exitCode(), kCancelled);
        QCOMPARE(huemint.readAllStandardOutput(), QByteArray());
        QCOMPARE(session_->Paste(), QByteArray("before"));
    }

    void mainWindow_data() {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("picked") << false;
        QTest::newRow("Esc in the picker") << true;
    }

    // F3: the colour in the boxes, the swatch and on the clipboard; after Esc, as it was.
    void mainWindow() {
        QFETCH(bool, cancel);
        QVERIFY(ShowPainted());
        QProcess& huemint = StartHuemint(Native());
        const qint64 pid = huemint.processId();
        QVERIFY(session_->WaitForFocus(pid));
        QTest::qWait(1000);  // a new client may miss keys while it takes in its keymap
        Accessibility& accessible = session_->Accessible();
        const std::optional<QString> hexBefore = accessible.Text(pid, QStringLiteral("Hex"));
        const std::optional<QString> swatchBefore = accessible.Description(pid, QStringLiteral("Color"));
        QVERIFY(hexBefore && swatchBefore);
        QVERIFY(session_->Key(QStringLiteral("F3")));
        WaitForPicker();
        QVERIFY(cancel ? session_->Key(QStringLiteral("Escape")) : session_->ClickAt(kCorner));
        QVERIFY(session_->WaitForFocus(pid));
        if (cancel) {
            QTest::qWait(1000);
            QCOMPARE(accessible.Text(pid, QStringLiteral("Hex")), hexBefore);
            QCOMPARE(accessible.Description(pid, QStringLiteral("Color")), swatchBefore);
            QCOMPARE(session_->Paste(), QByteArray("before"));
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(accessible.Text(pid, QStringLiteral("Hex")), std::optional<QString>(kPainted), 10000);
            QCOMPARE(accessible.Description(pid, QStringLiteral("Color")), std::optional<QString>(kPainted));
            const auto box = [&](const char* name) {  // not the bar of the same name
                return accessible.Text(pid, QLatin1String(name), QStringLiteral("text")).value_or(QStringLiteral("(none)"));
            };
            QCOMPARE(box("Red"), QStringLiteral(" 51"));  // as To RGB writes them
            QCOMPARE(box("Green"), QStringLiteral(" 102"));
            QCOMPARE(box("Blue"), QStringLiteral(" 204"));
            QCOMPARE(session_->Paste(), QByteArray(kPainted));
        }
        QCOMPARE(huemint.state(), QProcess::Running);
    }

private:
    std::optional<QProcess> painted_;
};

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const QString desktop = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (desktop != u"gnome" && desktop != u"plasma") {
        qCritical("usage: tst_desktop_pick gnome|plasma [Qt Test options]");
        return 2;
    }
    const QStringList tools = desktop == u"gnome"
                                  ? QStringList{QStringLiteral("gnome-shell"), QStringLiteral("wl-paste")}
                                  : QStringList{QStringLiteral("kwin_wayland"), QStringLiteral("wl-paste")};
    const QString portal = desktop == u"gnome" ? QStringLiteral("/usr/libexec/xdg-desktop-portal-gnome")
                                               : QStringLiteral(HUEMINT_KDE_PORTAL);
    if (const QString missing = FirstMissingTool(tools); !missing.isEmpty()) {
        qInfo("SKIP: %s is not installed", qPrintable(missing));
        return kSkipped;
    }
    for (const QString& needed : {QStringLiteral("/usr/libexec/xdg-desktop-portal"), portal}) {
        if (!QFileInfo(needed).isExecutable()) {
            qInfo("SKIP: %s is not installed", qPrintable(needed));
            return kSkipped;
        }
    }
    TestDesktopPick test(desktop);
    QStringList arguments = application.arguments();
    arguments.removeAt(1);
    return QTest::qExec(&test, arguments);
}

#include "tst_desktop_pick.moc"
