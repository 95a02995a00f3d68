// The clipboard keeper on its own: what it serves and refuses, how it starts, detaches and
// ends. The test plays the program that starts it and the programs that paste.

#include "platform/keeper/launch.h"
#include "tests/support/path_from_build.h"
#include "tests/x11/x_display_test.h"

#include <QCoreApplication>
#include <QTest>

#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

using namespace huemint::test;
using huemint::platform::keeper::StartClipboardKeeper;

// Checks the keeper process through its effects on the X clipboard and its entries in the process
// table. Most tests first make the test's own X client the clipboard owner, then start a keeper
// that is told that window's id and must take over from it. After that the client asks for
// conversions as a pasting program would, or the process is looked up by its id to examine how it
// runs and ends. The start tests go the other way and expect the launch to fail with the ownership
// unchanged.
class TestClipboardKeeper : public XDisplayTest {
    Q_OBJECT

    // Starts a keeper that takes the clipboard over from the test's own window.
    bool StartKeeper(const QByteArray& text) {
        // Ownership comes first, since the keeper is given the id of the window it takes over
        // from; if the client can't own the clipboard, no keeper is started.
        return client_->Own("CLIPBOARD") &&
               StartClipboardKeeper(PathFromBuild("HUEMINT_KEEPER"), text.toStdString(), std::to_string(client_->Window()));
    }

private slots:
    void servesTheText_data() {
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QByteArray>("served");

        // This text has one character that Latin-1 can hold and one that it can't, so the two
        // encodings must give different bytes.
        const QByteArray beyondLatin1 = "Gr\xC3\xBCn \xE2\x9C\x93";  // "Grün ✓" in UTF-8
        QTest::newRow("UTF8_STRING") << QByteArray("UTF8_STRING") << QByteArray("#FF33AB")
                                     << QByteArray("UTF8_STRING") << QByteArray("#FF33AB");
        QTest::newRow("UTF8_STRING beyond Latin-1") << QByteArray("UTF8_STRING") << beyondLatin1
                                                    << QByteArray("UTF8_STRING") << beyondLatin1;
        QTest::newRow("STRING") << QByteArray("STRING") << QByteArray("RGB(255,51,171)") << QByteArray("STRING")
                                << QByteArray("RGB(255,51,171)");
        // As STRING, ü becomes the single byte FC, while the check mark has no Latin-1 code and is
        // served as a question mark.
        QTest::newRow("STRING in Latin-1") << QByteArray("STRING") << beyondLatin1 << QByteArray("STRING")
                                           << QByteArray("Gr\xFCn ?");
        // TEXT leaves the choice of encoding to the owner, so the reply's type differs from the
        // target asked for: here it must be STRING.
        QTest::newRow("TEXT") << QByteArray("TEXT") << QByteArray("#FF33AB") << QByteArray("STRING")
                              << QByteArray("#FF33AB");
        // 65536 bytes is the longest text accepted; startsOnlyWhenItCanServe has the other side of
        // the limit, with 65537.
        QTest::newRow("longest text") << QByteArray("UTF8_STRING") << QByteArray(65536, 'x')
                                      << QByteArray("UTF8_STRING") << QByteArray(65536, 'x');
    }

    void servesTheText() {
        QFETCH(QByteArray, target);
        QFETCH(QByteArray, text);
        QVERIFY(StartKeeper(text));
        // Without this check, the conversions below could be put to the test's own window instead
        // of the keeper.
        QVERIFY(client_->ClipboardOwner() != client_->Window());

        const auto converted = client_->Convert(target.constData());
        QVERIFY(converted);
        QTEST(client_->AtomName(converted->type), "type");
        QTEST(converted->data, "served");
    }

    void offersItsTargets() {
        QVERIFY(StartKeeper("#FF33AB"));
        const auto converted = client_->Convert("TARGETS");
        QVERIFY(converted);
        QCOMPARE(converted->type, xcb_atom_t{XCB_ATOM_ATOM});
        QStringList names;
        // The reply is a packed array of 4-byte atoms: four targets make 16 bytes, read at 0, 4, 8
        // and 12. The bound skips an incomplete atom at the end, and memcpy reads each one
        // whatever the buffer's alignment.
        for (qsizetype i = 0; i + 4 <= converted->data.size(); i += 4) {
            xcb_atom_t atom = 0;
            std::memcpy(&atom, converted->data.constData() + i, sizeof atom);
            names << QString::fromLatin1(client_->AtomName(atom));
        }
        // Sorted because the order in which the keeper lists its targets doesn't matter.
        names.sort();
        QCOMPARE(names, QStringList({"STRING", "TARGETS", "TEXT", "UTF8_STRING"}));
    }

    void refusesOtherTargets_data() {
        QTest::addColumn<QByteArray>("target");
        QTest::newRow("image") << QByteArray("image/png");
        QTest::newRow("MULTIPLE") << QByteArray("MULTIPLE");
        QTest::newRow("unknown name") << QByteArray("HUEMINT_NO_SUCH_TARGET");
    }

    void refusesOtherTargets() {
        QFETCH(QByteArray, target);
        QVERIFY(StartKeeper("#FF33AB"));

        const auto refused = client_->Convert(target.constData());
        // An empty result means that no reply came; a refusal is a reply whose type is None. The
        // two are told apart so that a silent keeper doesn't pass.
        QVERIFY2(refused, "no answer at all");
        QCOMPARE(refused->type, xcb_atom_t{XCB_ATOM_NONE});
        // Still there, and still serving.
        QCOMPARE(display_->Paste(), QByteArray("#FF33AB"));
    }

    void outlastsRequestorsThatVanish() {
        QVERIFY(StartKeeper("#FF33AB"));
        for (const char* target : {"TARGETS", "UTF8_STRING", "STRING"}) {
            // One requestor's window goes before the keeper answers; another requestor
            // leaves the display altogether.
            XClient requestor;
            // Both clients live for one round of the loop, so neither stays to read its reply.
            const xcb_window_t window = requestor.CreateWindow();
            requestor.Request(target, window);
            requestor.DestroyWindow(window);
            XClient leaving;
            leaving.Request(target, leaving.Window());
        }
        const auto converted = client_->Convert("UTF8_STRING");
        QVERIFY2(converted, "the keeper no longer answers");
        QCOMPARE(converted->data, QByteArray("#FF33AB"));
        // A correct answer alone would not show that the same single keeper process is still
        // there.
        QVERIFY(OnlyKeeper() != 0);
    }

    void detachesFromItsStarter() {
        // A descriptor the starter leaves open by mistake must not reach the keeper.
        const int inheritable = open("/dev/null", O_RDONLY);
        QVERIFY(StartKeeper("#FF33AB"));
        // Closed only after the start, so that the descriptor, opened without O_CLOEXEC, was open
        // while the keeper was launched.
        close(inheritable);
        const pid_t keeper = OnlyKeeper();
        QVERIFY(keeper != 0);

        const ProcessInfo info = InfoOf(keeper);
        // A session id equal to the process id marks a session leader; terminal 0 means it has no
        // controlling terminal.
        QCOMPARE(info.session, keeper);
        QCOMPARE(info.terminal, 0);
        const std::filesystem::path process = "/proc/" + std::to_string(keeper);
        QCOMPARE(std::filesystem::read_symlink(process / "cwd"), std::filesystem::path("/"));
        QStringList descriptors;
        for (const auto& entry : std::filesystem::directory_iterator(process / "fd")) {
            const std::string target = std::filesystem::read_symlink(entry.path()).string();
            // A socket's link target carries an inode number that changes from run to run, so only
            // its kind is kept.
            descriptors << QString::fromStdString(entry.path().filename().string() + " " +
                                                  (target.starts_with("socket:") ? "socket" : target));
        }
        descriptors.sort();
        // The standard streams lead nowhere; the one socket is the X connection.
        QCOMPARE(descriptors, QStringList({"0 /dev/null", "1 /dev/null", "2 /dev/null", "3 socket"}));
    }

    void startsOnlyWhenItCanServe_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("clipboardMovedOn");
        QTest::newRow("clipboard taken meanwhile") << QByteArray("#FF33AB") << true;
        QTest::newRow("text too long") << QByteArray(65537, 'x') << false;
        QTest::newRow("no text") << QByteArray() << false;
    }

    void startsOnlyWhenItCanServe() {
        QFETCH(QByteArray, text);
        QFETCH(bool, clipboardMovedOn);
        // In the first row the named window is a new one that doesn't own the clipboard, so the
        // keeper finds another owner than it was told. The other rows name the true owner, which
        // leaves the text as the only reason to fail.
        QVERIFY(client_->Own("CLIPBOARD"));
        // The starter names the window it saw owning the clipboard.
        const xcb_window_t named = clipboardMovedOn ? client_->CreateWindow() : client_->Window();

        QVERIFY(!StartClipboardKeeper(PathFromBuild("HUEMINT_KEEPER"), text.toStdString(), std::to_string(named)));
        QCOMPARE(client_->ClipboardOwner(), client_->Window());
        // Retried, since a keeper that gave up may take a moment to leave the process table.
        QTRY_VERIFY(Keepers().empty());
    }

    void endsWhenNoLongerNeeded_data() {
        QTest::addColumn<bool>("displayCloses");
        QTest::newRow("another program takes the clipboard") << false;
        QTest::newRow("the display closes") << true;
    }

    void endsWhenNoLongerNeeded() {
        QFETCH(bool, displayCloses);
        QVERIFY(StartKeeper("#FF33AB"));
        // The process id is taken while the keeper still runs, as it is needed to wait for the
        // exit afterwards.
        const pid_t keeper = OnlyKeeper();
        QVERIFY(keeper != 0);

        if (displayCloses) {
            display_->Stop();
        } else {
            QVERIFY(client_->Own("CLIPBOARD"));
        }
        // Losing the display counts as a normal end too: both rows expect exit code 0.
        QCOMPARE(WaitForExit(keeper), std::optional<int>(0));
    }
};

int main(int argc, char* argv[]) {
    // A core application is enough, as the test shows no Qt window and reaches the display through
    // its X client.
    QCoreApplication application(argc, argv);
    TestClipboardKeeper test;
    return RunWithVirtualDisplay(test, argc, argv);
}

#include "tst_clipboard_keeper.moc"
