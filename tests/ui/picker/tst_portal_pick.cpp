// Picking where the screen cannot be read: F3 asks the desktop portal. A private session
// bus of the test's own carries it, and a stand-in portal answers with a colour or the
// user's cancel, or is not there at all.

#include "tests/support/gui_test.h"
#include "tests/support/path_from_build.h"
#include "tests/support/program_run.h"
#include "tests/support/recording_services.h"
#include "tests/ui/main/main_window_fixture.h"

#include <QApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <optional>
#include <sys/prctl.h>

using namespace huemint;

namespace {

constexpr int kSkipped = 77;
const QString kUnavailable = QStringLiteral("Picking a color from the screen is not available on this desktop:");
const QString kFailed = QStringLiteral("Huemint cannot pick a color from the screen:");

}  // namespace

class TestPortalPick : public QObject {
    Q_OBJECT

    std::optional<test::MainWindowFixture> main_;
    QProcess portal_;

    // Starts the stand-in portal and waits until it owns the portal's name.
    bool StartPortal(const QString& mode) {
        portal_.start(huemint::test::PathFromBuild("HUEMINT_PORTAL_STAND_IN"), {mode});
        return PortalSays("ready");
    }

    bool PortalSays(const QByteArray& line) {
        return QTest::qWaitFor([&] { return portal_.canReadLine() && portal_.readLine().trimmed() == line; });
    }

    void VerifyUnchanged() {
        QCOMPARE(main_->box("txtHex")->text(), QStringLiteral("#000000"));
        QCOMPARE(main_->red()->text(), QStringLiteral("0"));
        QCOMPARE(main_->redBar()->value(), 0);
        QCOMPARE(main_->swatch(), QColor(0x00, 0x00, 0x40));
        QVERIFY(main_->recording.clipboard.written.isEmpty());
    }

private slots:
    void init() { main_.emplace(); }

    void cleanup() {
        main_.reset();
        portal_.kill();
        portal_.waitForFinished();
    }

    void portalPicks_data() {
        QTest::addColumn<bool>("clipboardRefuses");
        QTest::newRow("clipboard takes it") << false;
        QTest::newRow("clipboard refuses") << true;
    }

    // (1, 0.2, 0.6706) is #FF33AB; what was written stays when the clipboard refuses,
    // which is answered as To HEX answers it.
    void portalPicks() {
        QFETCH(bool, clipboardRefuses);
        main_->recording.clipboard.refuses = clipboardRefuses;
        QVERIFY(StartPortal(QStringLiteral("1,0.2,0.6706")));
        QTest::keyClick(&main_->window, Qt::Key_F3);
        QTRY_COMPARE(main_->box("txtHex")->text(), QStringLiteral("#FF33AB"));
        QCOMPARE(main_->red()->text().trimmed(), QStringLiteral("255"));
        QCOMPARE(main_->green()->text().trimmed(), QStringLiteral("51"));
        QCOMPARE(main_->blue()->text().trimmed(), QStringLiteral("171"));
        QCOMPARE(main_->redBar()->value(), 255);
        QCOMPARE(main_->greenBar()->value(), 51);
        QCOMPARE(main_->blueBar()->value(), 171);
        QCOMPARE(main_->swatch(), QColor(255, 51, 171));
        QCOMPARE(main_->recording.clipboard.written, QStringList{"#FF33AB"});
        if (clipboardRefuses) {
            QCOMPARE(main_->recording.messageBoxes.shown.size(), 1);
            QCOMPARE(main_->recording.messageBoxes.shown.front().icon, platform::MessageIcon::Warning);
        } else {
            QVERIFY(main_->recording.messageBoxes.shown.isEmpty());
        }
    }

    void cancelInThePortalChangesNothing() {
        QVERIFY(StartPortal(QStringLiteral("cancel")));
        QTest::keyClick(&main_->window, Qt::Key_F3);
        QVERIFY(PortalSays("asked"));
        QTest::qWait(200);  // the answer, had it been a colour, would have been written by now
        VerifyUnchanged();
        QVERIFY(main_->recording.messageBoxes.shown.isEmpty());
    }

    // `huemint --pick` through the portal: the colour, or the reason on standard error
    // with status 4; a cancel is status 3; --average, which a portal cannot do, is said.
    void pickCommand_data() {
        QTest::addColumn<QString>("portal");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("err");  // a line standard error holds
        QTest::newRow("picks") << "1,0.2,0.6706" << QStringList{} << 0 << QByteArray("#FF33AB\n") << QByteArray();
        QTest::newRow("--average is not offered")
            << "1,0.2,0.6706" << QStringList{"--average", "5"} << 0 << QByteArray("#FF33AB\n")
            << QByteArray("huemint: --average 5 is not offered here: the desktop portal's picker picks one pixel\n");
        QTest::newRow("cancelled") << "cancel" << QStringList{} << 3 << QByteArray() << QByteArray();
        QTest::newRow("refused") << "refuse" << QStringList{} << 4 << QByteArray()
                                 << QByteArray("huemint: cannot pick a color: the desktop portal refused to pick a color\n");
        QTest::newRow("no portal")
            << QString() << QStringList{} << 4 << QByteArray()
            << QByteArray("huemint: cannot pick a color: the compositor offers no copy of the screen, and no desktop "
                          "portal answers\n");
    }

    void pickCommand() {
        QFETCH(QString, portal);
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);
        if (!portal.isEmpty()) {
            QVERIFY(StartPortal(portal));
        }
        QTemporaryDir home;
        QProcess huemint;
        huemint.setProcessEnvironment(huemint::test::ProgramEnvironment(QStringLiteral("offscreen"), home.path()));
        huemint.start(huemint::test::PathFromBuild("HUEMINT_PROGRAM"), QStringList{"--pick"} + arguments);
        QVERIFY(huemint.waitForFinished(20000));
        const QByteArray errors = huemint.readAllStandardError();
        QCOMPARE(huemint.exitCode(), status);
        QCOMPARE(huemint.readAllStandardOutput(), out);
        QVERIFY2(err.isEmpty() ? !errors.contains("huemint:") : errors.contains(err), errors.constData());
    }

    // Each way the portal fails is said with its reason, in one message box, and no
    // colour is taken.
    void failureSaysWhy_data() {
        QTest::addColumn<QString>("portal");
        QTest::addColumn<QStringList>("lines");
        const QString noCopy = QStringLiteral("the compositor offers no copy of the screen, and %1.");
        QTest::newRow("no portal") << QString() << QStringList{kUnavailable, noCopy.arg("no desktop portal answers")};
        QTest::newRow("portal without a colour picker")
            << QStringLiteral("no-picker") << QStringList{kUnavailable, noCopy.arg("the desktop portal has no color picker")};
        QTest::newRow("portal refuses")
            << QStringLiteral("refuse") << QStringList{kFailed, "the desktop portal refused to pick a color."};
        QTest::newRow("portal answers no colour")
            << QStringLiteral("no-color") << QStringList{kFailed, "the desktop portal answered without a color."};
    }

    void failureSaysWhy() {
        QFETCH(QString, portal);
        QFETCH(QStringList, lines);
        if (!portal.isEmpty()) {
            QVERIFY(StartPortal(portal));
        }
        QTest::keyClick(&main_->window, Qt::Key_F3);
        QTRY_COMPARE(main_->recording.messageBoxes.shown.size(), 1);
        QCOMPARE(main_->recording.messageBoxes.shown.front().lines, lines);
        QTest::qWait(100);  // a second message would have come by now
        QCOMPARE(main_->recording.messageBoxes.shown.size(), 1);
        VerifyUnchanged();
    }
};

int main(int argc, char* argv[]) {
    if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty()) {
        qInfo("SKIP: dbus-daemon is not installed");
        return kSkipped;
    }
    QTemporaryDir busDirectory;
    QProcess bus;
    bus.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });  // ends with the test, however it ends
    const QString config = QString::fromLocal8Bit(huemint::test::PathFromBuild("HUEMINT_SESSION_BUS_CONFIG"));
    bus.start(QStringLiteral("dbus-daemon"), {"--nofork", "--print-address", "--config-file=" + config,
                                              "--address=unix:tmpdir=" + busDirectory.path()});
    if (!bus.waitForReadyRead(10000)) {
        qWarning("the session bus did not start");
        return 1;
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus.readLine().trimmed());
    qputenv("WAYLAND_DISPLAY", "huemint-test");  // a Wayland session: the screen cannot be read
    QApplication application(argc, argv);
    TestPortalPick test;
    const int failures = QTest::qExec(&test, argc, argv);
    bus.kill();
    bus.waitForFinished();
    return failures;
}

#include "tst_portal_pick.moc"
