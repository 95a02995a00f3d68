// Clip N Quit from outside: the real program on a display without a clipboard manager,
// typed at as a user types, leaves its last result on the clipboard when it has ended.

#include "tests/support/path_from_build.h"
#include "tests/x11/x_display_test.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

using namespace huemint::test;

namespace {

// The red box has the focus at start; Tab visits green, blue, To HEX, the hex box, To RGB.
constexpr char kToHex[] = "255\t51\t171\t ";  // the components, then To HEX
constexpr char kToRgb[] = "\t\t\t\t#ff33ab\t ";  // the hex box, then To RGB
constexpr char kEsc[] = "\x1b";                  // Clip N Quit

}  // namespace

class TestClipNQuit : public XDisplayTest {
    Q_OBJECT

    // Starts the program, types the keys and Esc, and waits until the program has ended.
    // With a clipboard manager, the test answers for it meanwhile as `manager` says;
    // `managerRequests` counts what the program asked of it. Gives what went wrong, or
    // nothing; exitTime_ is the time from Esc to the end.
    QString RunHuemint(const QByteArray& keys, int* managerRequests = nullptr,
                       XClient::Manager manager = XClient::Manager::Saving) {
        QProcess huemint;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        huemint.setProcessEnvironment(environment);
        huemint.setProcessChannelMode(QProcess::ForwardedChannels);
        huemint.start(PathFromBuild("HUEMINT_PROGRAM"), {});
        if (!huemint.waitForStarted()) {
            return QStringLiteral("the program did not start");
        }
        const std::optional<xcb_window_t> window = client_->WaitForWindowOf(huemint.processId());
        if (!window) {
            return QStringLiteral("the program showed no window");
        }
        if (!client_->Type(*window, keys.toStdString()) || !client_->Type(*window, kEsc)) {
            return QStringLiteral("the keys could not be typed");
        }
        QElapsedTimer sinceEsc;
        sinceEsc.start();
        for (int waited = 0; huemint.state() != QProcess::NotRunning && waited < 200; ++waited) {
            huemint.waitForFinished(50);
            if (managerRequests != nullptr) {
                *managerRequests += client_->AnswerRequests(manager);
            }
        }
        exitTime_ = sinceEsc.elapsed();
        if (huemint.state() != QProcess::NotRunning) {
            return QStringLiteral("the program did not end");
        }
        if (huemint.exitStatus() != QProcess::NormalExit || huemint.exitCode() != 0) {
            return QStringLiteral("the program ended with %1").arg(huemint.exitCode());
        }
        return {};
    }

private slots:
    void keepsTheResultAfterTheProgramEnds_data() {
        QTest::addColumn<QByteArray>("keys");
        QTest::addColumn<QByteArray>("result");
        QTest::newRow("To HEX") << QByteArray(kToHex) << QByteArray("#FF33AB");
        QTest::newRow("To RGB") << QByteArray(kToRgb) << QByteArray("RGB(255,51,171)");
    }

    void keepsTheResultAfterTheProgramEnds() {
        QFETCH(QByteArray, keys);
        QCOMPARE(RunHuemint(keys), QString());

        QTEST(display_->Paste(), "result");
        const std::vector<pid_t> keepers = Keepers();
        QCOMPARE(keepers.size(), 1U);

        QVERIFY(display_->Copy("from another program"));
        QCOMPARE(WaitForExit(keepers.front()), std::optional<int>(0));
        QCOMPARE(display_->Paste(), QByteArray("from another program"));
    }

    void aNewerResultReplacesTheKeptOne() {
        QCOMPARE(RunHuemint(kToHex), QString());
        const std::vector<pid_t> first = Keepers();
        QCOMPARE(first.size(), 1U);

        QCOMPARE(RunHuemint(kToRgb), QString());
        QCOMPARE(display_->Paste(), QByteArray("RGB(255,51,171)"));
        QCOMPARE(WaitForExit(first.front()), std::optional<int>(0));
        QCOMPARE(Keepers().size(), 1U);
    }

    void leavesTheTextToAClipboardManager() {
        QVERIFY(client_->Own("CLIPBOARD_MANAGER"));
        int managerRequests = 0;
        QCOMPARE(RunHuemint(kToHex, &managerRequests), QString());
        QCOMPARE(managerRequests, 1);  // the request to save the clipboard
        QCOMPARE(client_->SavedText(), QByteArray("#FF33AB"));
        QVERIFY(Keepers().empty());
    }

    // A window that owns CLIPBOARD_MANAGER but does not save: the keeper keeps the text,
    // and the program does not wait on the manager again as it quits.
    void keepsTheTextFromAManagerThatDoesNotSave_data() {
        QTest::addColumn<bool>("answers");
        QTest::newRow("never answers") << false;
        QTest::newRow("refuses") << true;
    }

    void keepsTheTextFromAManagerThatDoesNotSave() {
        QFETCH(bool, answers);
        QVERIFY(client_->Own("CLIPBOARD_MANAGER"));
        int managerRequests = 0;
        QCOMPARE(RunHuemint(kToHex, answers ? &managerRequests : nullptr, XClient::Manager::Refusing), QString());
        QCOMPARE(managerRequests, answers ? 1 : 0);
        // The toolkit alone waits 5 s for a manager that does not answer; ours waits 1 s.
        QVERIFY2(exitTime_ < 4000, qPrintable(QStringLiteral("the program took %1 ms to end").arg(exitTime_)));
        QCOMPARE(display_->Paste(), QByteArray("#FF33AB"));
        QCOMPARE(Keepers().size(), 1U);
    }

private:
    qint64 exitTime_ = 0;
};

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    TestClipNQuit test;
    return RunWithVirtualDisplay(test, argc, argv);
}

#include "tst_clip_n_quit.moc"
