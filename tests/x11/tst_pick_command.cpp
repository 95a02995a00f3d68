// `huemint --pick` from outside: the real program on a display whose background has a
// known colour at each pixel, clicked and typed at through XTEST; what it prints, how it
// ends, what the clipboard holds after it has ended, and what the history keeps.

#include "color/palette_file.h"
#include "tests/support/path_from_build.h"
#include "tests/support/program_run.h"
#include "tests/x11/x_display_test.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

using namespace huemint;
using namespace huemint::test;

namespace {

// The user's own clipboard before the pick.
const QByteArray kBefore = "the user's text";

}  // namespace

class TestPickCommand : public XDisplayTest {
    Q_OBJECT

    // The program's data and settings, in a folder of the test's own.
    QTemporaryDir home_;

    std::vector<color::HistoryEntry> History() const {
        QFile file(home_.filePath(QStringLiteral("data/huemint/history.gpl")));
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        return color::ReadPalette(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))
            .value_or(std::vector<color::HistoryEntry>{});
    }

    // Paints the background and copies the user's text; starts `huemint --pick` with
    // `arguments`, waits for its picker, puts the pointer on
    // (x, y) and does what `act` does; gives how the program ended.
    template <typename Act>
    ProgramRun Pick(const QStringList& arguments, int x, int y, Act act) {
        if (!client_->PaintPattern() || !display_->Copy(kBefore)) {
            return {};
        }
        QProcess huemint;
        huemint.setProcessEnvironment(ProgramEnvironment(QStringLiteral("xcb"), home_.path()));
        huemint.start(PathFromBuild("HUEMINT_PROGRAM"), QStringList{QStringLiteral("--pick")} + arguments);
        if (!huemint.waitForStarted() || !client_->WaitForWindowOf(huemint.processId()) ||
            !client_->MovePointer(x, y)) {
            huemint.kill();
            huemint.waitForFinished();
            return {};
        }
        QTest::qWait(200);  // the magnifier follows the pointer there
        act();
        return Finish(huemint);
    }

private slots:
    // A click or Enter picks the pixel under the pointer: on standard output, on the
    // clipboard once the program has ended, kept there by the keeper, and at the top of
    // the history.
    void picksOnce_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<bool>("click");
        QTest::addColumn<QByteArray>("text");
        // The background's colour at (x, y) is (x & 255, y & 255, (x >> 8) << 4 | y >> 8).
        QTest::newRow("click") << QStringList{} << 100 << 200 << true << QByteArray("#64C800");
        QTest::newRow("Enter, as To RGB writes it") << QStringList{"--format", "rgb"} << 300 << 260 << false
                                                    << QByteArray("RGB(44,4,17)");
        QTest::newRow("oklch") << QStringList{"--format", "oklch"} << 255 << 0 << true
                               << QByteArray("oklch(62.8% 0.25768 29.23)");
        QTest::newRow("template") << QStringList{"--format", "vec3({rf:.3f}, {gf:.3f}, {bf:.3f})"} << 100 << 200
                                  << true << QByteArray("vec3(0.392, 0.784, 0.000)");
        QTest::newRow("form for code") << QStringList{"--format", "csharp"} << 300 << 260 << false
                                       << QByteArray("Color.FromArgb(255, 44, 4, 17)");
        // Across red's wrap at x = 256: red (255 + 0 + 1) / 3 = 85.3, blue (0 + 16 + 16) / 3 = 10.7.
        QTest::newRow("--average 3 across a wrap") << QStringList{"--average", "3"} << 256 << 200 << true
                                                   << QByteArray("#55C80B");
    }
    void picksOnce() {
        QFETCH(QStringList, arguments);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(bool, click);
        QFETCH(QByteArray, text);
        const ProgramRun picked = Pick(arguments, x, y, [this, click] {
            QVERIFY(click ? client_->Click(1) : client_->PressKey(keysym::kReturn));
        });
        QVERIFY2(!picked.err.contains("huemint:"), picked.err.constData());  // Qt may warn of the test's environment
        QCOMPARE(picked.out, text + '\n');
        QCOMPARE(picked.exitCode, 0);
        QCOMPARE(display_->Paste(), text);
        QCOMPARE(Keepers().size(), 1U);
        const std::vector<color::HistoryEntry> history = History();
        QVERIFY(!history.empty());
        const color::Rgb pixel{static_cast<std::uint8_t>(x & 255), static_cast<std::uint8_t>(y & 255),
                               static_cast<std::uint8_t>((x >> 8) << 4 | y >> 8)};
        const color::Rgb mean{0x55, 0xC8, 0x0B};
        QCOMPARE(history.front().color, arguments.contains("--average") ? mean : pixel);
    }

    // Shift with Enter, then with a click, picks twice; Esc ends: both printed in turn,
    // the last on the clipboard after the program, both in the history, status 0.
    void picksSeveral() {
        const ProgramRun picked = Pick({}, 100, 200, [this] {
            QVERIFY(client_->PressKeys({keysym::kShift, keysym::kReturn}));
            QTest::qWait(200);
            QVERIFY(client_->MovePointer(300, 260));
            QTest::qWait(200);  // the magnifier follows
            QVERIFY(client_->ClickWith(1, keysym::kShift));
            QTest::qWait(200);
            QVERIFY(client_->PressKey(keysym::kEscape));
        });
        QVERIFY2(!picked.err.contains("huemint:"), picked.err.constData());
        QCOMPARE(picked.out, QByteArray("#64C800\n#2C0411\n"));
        QCOMPARE(picked.exitCode, 0);
        QCOMPARE(display_->Paste(), QByteArray("#2C0411"));
        const std::vector<color::HistoryEntry> history = History();
        QVERIFY(history.size() >= 2);
        QCOMPARE(history[0].color, (color::Rgb{0x2C, 0x04, 0x11}));
        QCOMPARE(history[1].color, (color::Rgb{0x64, 0xC8, 0x00}));
    }

    // Esc or a right click: nothing printed, the clipboard and the history as they were, a
    // status of its own.
    void cancels_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Esc") << true;
        QTest::newRow("right click") << false;
    }
    void cancels() {
        QFETCH(bool, escape);
        const std::vector<color::HistoryEntry> before = History();
        const ProgramRun picked = Pick({}, 100, 200, [this, escape] {
            QVERIFY(escape ? client_->PressKey(keysym::kEscape) : client_->Click(3));
        });
        QCOMPARE(picked.exitCode, 3);
        QCOMPARE(picked.out, QByteArray());
        QVERIFY2(!picked.err.contains("huemint:"), picked.err.constData());  // Qt may warn of the test's environment
        QCOMPARE(display_->Paste(), kBefore);
        QVERIFY(Keepers().empty());
        QVERIFY(History() == before);
    }
};

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    TestPickCommand test;
    return RunWithVirtualDisplay(test, argc, argv);
}

#include "tst_pick_command.moc"
