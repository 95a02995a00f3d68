// The Wayland clipboard keeper on its own, in a headless Sway: what it takes over, serves
// and refuses, how it detaches and ends. The test plays the program that starts it and
// the programs that copy and paste.

#include "platform/keeper/launch.h"
#include "tests/support/path_from_build.h"
#include "tests/wayland/wayland_session_test.h"
#include "tests/x11/virtual_display.h"

#include <QCoreApplication>
#include <QTest>

#include <filesystem>
#include <sys/prctl.h>

using namespace huemint::test;
using huemint::platform::keeper::StartClipboardKeeper;

namespace {

constexpr char kMarker[] = "application/x-huemint-owner-1";

}  // namespace

class TestWaylandClipboardKeeper : public WaylandSessionTest {
    Q_OBJECT

    // Runs a tool of the session with the arguments and input; gives its output.
    QByteArray RunTool(const QString& program, const QStringList& arguments, const QByteArray& input = {}) {
        QProcess tool;
        tool.setProcessEnvironment(session_->Environment());
        tool.setStandardErrorFile(QProcess::nullDevice());
        tool.start(program, arguments);
        tool.write(input);
        tool.closeWriteChannel();
        tool.waitForFinished();
        return tool.readAllStandardOutput();
    }

    // Sets the clipboard as Huemint does, with its marker among the types.
    void CopyAsHuemint() { RunTool(QStringLiteral("wl-copy"), {"--type", kMarker}, "from Huemint"); }

    // Starts the keeper in the session, as Huemint starts it.
    bool StartKeeper(const QByteArray& text, const std::string& marker = kMarker) {
        const QProcessEnvironment environment = session_->Environment();
        for (const char* name : {"WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"}) {
            qputenv(name, environment.value(QString::fromLatin1(name)).toLocal8Bit());
        }
        return StartClipboardKeeper(PathFromBuild("HUEMINT_WAYLAND_KEEPER"), text.toStdString(), marker);
    }

private slots:
    void init() {
        QVERIFY(StartSession());
        CopyAsHuemint();
    }

    void servesTheText_data() {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("served");
        const QByteArray beyondLatin1 = "Gr\xC3\xBCn \xE2\x9C\x93";  // "Grün ✓" in UTF-8
        for (const char* type : {"text/plain;charset=utf-8", "text/plain", "UTF8_STRING"}) {
            QTest::addRow("%s", type) << QByteArray(type) << beyondLatin1 << beyondLatin1;
        }
        QTest::newRow("STRING in Latin-1") << QByteArray("STRING") << beyondLatin1 << QByteArray("Gr\xFCn ?");
        QTest::newRow("TEXT in Latin-1") << QByteArray("TEXT") << beyondLatin1 << QByteArray("Gr\xFCn ?");
        QTest::newRow("longest text") << QByteArray("text/plain") << QByteArray(65536, 'x') << QByteArray(65536, 'x');
    }

    void servesTheText() {
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, text);
        QVERIFY(StartKeeper(text));
        QTEST(RunTool(QStringLiteral("wl-paste"), {"--no-newline", "--type", QString::fromLatin1(type)}), "served");
        QStringList types = QString::fromLatin1(RunTool(QStringLiteral("wl-paste"), {"--list-types"})).split(u'\n', Qt::SkipEmptyParts);
        types.sort();
        QCOMPARE(types, QStringList({"STRING", "TEXT", "UTF8_STRING", "text/plain", "text/plain;charset=utf-8"}));
    }

    // The keeper ends at once, leaving the clipboard as it was: 1 when it may not take the
    // clipboard over, 2 for wrong input.
    void startsOnlyWhenItCanServe_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("status");
        const QStringList marker{kMarker};
        QTest::newRow("clipboard taken meanwhile") << QStringList{"application/x-other"} << QByteArray("#FF33AB") << 1;
        QTest::newRow("text too long") << marker << QByteArray(65537, 'x') << 2;
        QTest::newRow("no text") << marker << QByteArray() << 2;
        QTest::newRow("marker not a type") << QStringList{"x y"} << QByteArray("#FF33AB") << 2;
        QTest::newRow("no marker") << QStringList() << QByteArray("#FF33AB") << 2;
        QTest::newRow("two markers") << QStringList{kMarker, kMarker} << QByteArray("#FF33AB") << 2;
    }

    void startsOnlyWhenItCanServe() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, text);
        QProcess keeper;
        keeper.setProcessEnvironment(session_->Environment());
        keeper.start(PathFromBuild("HUEMINT_WAYLAND_KEEPER"), arguments);
        keeper.write(text);
        keeper.closeWriteChannel();
        QVERIFY(keeper.waitForFinished());
        QTEST(keeper.exitCode(), "status");
        QCOMPARE(session_->Paste(), QByteArray("from Huemint"));
    }

    void detachesFromItsStarter() {
        QVERIFY(StartKeeper("#FF33AB"));
        const pid_t keeper = OnlyKeeper(PathFromBuild("HUEMINT_WAYLAND_KEEPER"));
        QVERIFY(keeper != 0);
        QCOMPARE(InfoOf(keeper).session, keeper);
        const std::filesystem::path process = "/proc/" + std::to_string(keeper);
        QCOMPARE(std::filesystem::read_symlink(process / "cwd"), std::filesystem::path("/"));
        QStringList descriptors;
        for (const auto& entry : std::filesystem::directory_iterator(process / "fd")) {
            const std::string target = std::filesystem::read_symlink(entry.path()).string();
            descriptors << QString::fromStdString(entry.path().filename().string() + " " +
                                                  (target.starts_with("socket:") ? "socket" : target));
        }
        descriptors.sort();
        // The standard streams lead nowhere; the one socket is the compositor's.
        QCOMPARE(descriptors, QStringList({"0 /dev/null", "1 /dev/null", "2 /dev/null", "3 socket"}));
    }

    void endsWhenNoLongerNeeded_data() {
        QTest::addColumn<bool>("compositorEnds");
        QTest::newRow("another program copies") << false;
        QTest::newRow("the compositor ends") << true;
    }

    void endsWhenNoLongerNeeded() {
        QFETCH(bool, compositorEnds);
        QVERIFY(StartKeeper("#FF33AB"));
        const pid_t keeper = OnlyKeeper(PathFromBuild("HUEMINT_WAYLAND_KEEPER"));
        QVERIFY(keeper != 0);
        if (compositorEnds) {
            session_->Stop();
        } else {
            QVERIFY(session_->Copy("from another program"));
        }
        QCOMPARE(WaitForExit(keeper), std::optional<int>(0));
    }
};

int main(int argc, char* argv[]) {
    // Keepers outlive their starters; they come to the test, not to init.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    QCoreApplication application(argc, argv);
    TestWaylandClipboardKeeper test;
    return RunWithWaylandSession(test, argc, argv);
}

#include "tst_wayland_clipboard_keeper.moc"
