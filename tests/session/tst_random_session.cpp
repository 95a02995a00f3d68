// A long random session on the real windows: after every action the boxes and bars are
// in step, the swatch shows the last conversion, closed windows are gone, and at the
// end the process holds no more memory than after the first thousand actions.
//
// HUEMINT_SESSION_SEED and HUEMINT_SESSION_ACTIONS replace the fixed seed and the
// number of actions; a failure names the seed and the action, to replay it.

#include "app/app_info.h"
#include "tests/session/memory_use.h"
#include "tests/session/random_user.h"
#include "tests/support/gui_test.h"
#include "ui/main/frm_convert.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmapCache>
#include <QTest>

using namespace huemint;

namespace {

constexpr quint32 kSeed = 20240611;
constexpr qint64 kActions = 100'000;
constexpr qint64 kWarmUpActions = 1'000;
constexpr double kMemoryGrowthAllowed = 0.05;

qint64 FromEnvironment(const char* name, qint64 fallback) {
    bool ok = false;
    const qint64 value = qEnvironmentVariable(name).toLongLong(&ok);
    return ok ? value : fallback;
}

double Mebibytes(std::size_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

// Warnings that would come by the thousand: the test library's about a key that nobody
// takes, normal for random typing and for nearly every release, and the offscreen
// platform's about raising a window it does not stack.
QtMessageHandler previousHandler = nullptr;
void DropRoutineWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message != QLatin1String("Keyboard event not accepted by receiving widget") &&
        message != QLatin1String("This plugin does not support raise()")) {
        previousHandler(type, context, message);
    }
}

// Measured with the information windows closed, the same each time. The style's
// picture cache fills up to its fixed limit, with every new colour of the swatch;
// that is no leak, so it starts empty.
std::size_t MeasureMemory(test::RandomUser& user) {
    user.CloseInformationWindows();
    QPixmapCache::clear();
    return test::ResidentSize();
}

}  // namespace

class TestRandomSession : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        app::SetUp(*qApp);
        previousHandler = qInstallMessageHandler(DropRoutineWarnings);
    }
    void cleanupTestCase() { qInstallMessageHandler(previousHandler); }

    void randomSession() {
        const auto seed = static_cast<quint32>(FromEnvironment("HUEMINT_SESSION_SEED", kSeed));
        const qint64 actions = FromEnvironment("HUEMINT_SESSION_ACTIONS", kActions);
        test::RecordingServices recording;
        ui::frmConvert mainWindow(recording.services);
        QVERIFY(test::ShowActive(&mainWindow));
        test::RandomUser user(mainWindow, recording, seed);

        QElapsedTimer clock;
        clock.start();
        std::size_t memoryAfterWarmUp = 0;
        std::size_t memoryAtEnd = 0;
        for (qint64 done = 1; done <= actions; ++done) {
            QString action = user.Act();
            if (done == kWarmUpActions || done == actions) {
                (done == kWarmUpActions ? memoryAfterWarmUp : memoryAtEnd) = MeasureMemory(user);
                action += QStringLiteral(", then close the information windows");
            }
            const QString failure = user.Check();
            QVERIFY2(failure.isEmpty(), qPrintable(QStringLiteral("seed %1, action %2 (%3): %4")
                                                       .arg(seed)
                                                       .arg(done)
                                                       .arg(action, failure)));
        }

        const test::SessionCounts& counts = user.counts();
        qInfo("seed %u: %lld actions in %.1f s: %lld keys (%lld pastes), %lld clicks into boxes, %lld arrow "
              "clicks, %lld conversions, %lld messages, %lld quits, %lld windows opened and %lld closed",
              seed, actions, static_cast<double>(clock.elapsed()) / 1000.0, counts.keys, counts.pastes,
              counts.clicksIntoBoxes, counts.arrowClicks, counts.conversions, counts.messages, counts.quits,
              counts.windowsOpened, counts.windowsClosed);
        if (actions <= kWarmUpActions) {
            return;
        }
        const QString memory = QStringLiteral("seed %1: %2 MiB resident at the end, %3 MiB after %4 actions")
                                   .arg(seed)
                                   .arg(Mebibytes(memoryAtEnd), 0, 'f', 1)
                                   .arg(Mebibytes(memoryAfterWarmUp), 0, 'f', 1)
                                   .arg(kWarmUpActions);
        qInfo("%s", qPrintable(memory));
        if (test::kResidentSizeTellsLeaks) {
            QVERIFY2(static_cast<double>(memoryAtEnd) <=
                         static_cast<double>(memoryAfterWarmUp) * (1.0 + kMemoryGrowthAllowed),
                     qPrintable(memory));
        }
    }
};

QTEST_MAIN(TestRandomSession)
#include "tst_random_session.moc"
