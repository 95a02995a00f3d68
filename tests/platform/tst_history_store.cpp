// The history on disk: each change written whole under a lock, a file that cannot be read
// set aside untouched, a folder or a disk that cannot be written survived and written
// once it can, and nothing lost when a program is killed or two write at once.

#include "platform/history_store.h"

#include "color/palette_file.h"
#include "tests/support/path_from_build.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QTest>

#include <csignal>
#include <memory>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace huemint::color;
using huemint::platform::HistoryStore;

namespace {

Rgb C(int n) { return {std::uint8_t(n >> 16), std::uint8_t(n >> 8), std::uint8_t(n)}; }
int N(Rgb c) { return c.red << 16 | c.green << 8 | c.blue; }

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

std::optional<std::vector<HistoryEntry>> ReadFile(const QString& path) {
    const QByteArray bytes = ReadAll(path);
    return ReadPalette({bytes.constData(), std::size_t(bytes.size())});
}

QStringList FilesIn(const QString& folder) { return QDir(folder).entryList(QDir::Files | QDir::Hidden); }

// A history as large as a user's can be: 260 pinned colours.
QByteArray PinnedHistory() {
    std::vector<HistoryEntry> entries;
    for (int n = 1; n <= 260; ++n) {
        entries.push_back({C(n * 40503), true});
    }
    return QByteArray::fromStdString(WritePalette(entries));
}

// Where a write may make a file no larger than `bytes`, as on a disk with only that much
// room: the write that would pass it writes what fits and fails (EFBIG), as a full disk's
// does (ENOSPC). Lifted when it goes.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);  // else the write that passes it ends the test
        getrlimit(RLIMIT_FSIZE, &before_);
        rlimit limited = before_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &before_); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit before_{};
};

// The lock of a program killed while it held it, as QLockFile wrote it.
void LeaveLockOfKilledProgram(const QString& path) {
    QProcess holder;
    holder.start(huemint::test::PathFromBuild("HISTORY_STORE_CHILD"), {path, "hold"});
    QVERIFY(holder.waitForReadyRead(10000));
    QCOMPARE(holder.readAllStandardOutput(), QByteArray("held\n"));
    holder.kill();
    QVERIFY(holder.waitForFinished(10000));
    QVERIFY(QFile::exists(path + ".lock"));
}

}  // namespace

class TestHistoryStore : public QObject {
    Q_OBJECT

private slots:
    void defaultPath_data() {
        QTest::addColumn<QByteArray>("dataHome");
        QTest::addColumn<QString>("path");
        QTest::newRow("XDG_DATA_HOME") << QByteArray("/data/home") << "/data/home/huemint/history.gpl";
        QTest::newRow("unset") << QByteArray() << QDir::homePath() + "/.local/share/huemint/history.gpl";
        QTest::newRow("relative, so ignored") << QByteArray("data") << QDir::homePath() + "/.local/share/huemint/history.gpl";
    }
    void defaultPath() {
        QFETCH(QByteArray, dataHome);
        QFETCH(QString, path);
        const QByteArray saved = qgetenv("XDG_DATA_HOME");
        dataHome.isNull() ? qunsetenv("XDG_DATA_HOME") : qputenv("XDG_DATA_HOME", dataHome);
        const QString shown = HistoryStore::DefaultPath();
        saved.isNull() ? qunsetenv("XDG_DATA_HOME") : qputenv("XDG_DATA_HOME", saved);
        QCOMPARE(shown, path);
    }

    // The folder is made on the first write; what is on disk is what was changed.
    void writesEachChange() {
        QTemporaryDir dir;
        const QString path = dir.filePath("huemint/history.gpl");
        HistoryStore store(path);
        QVERIFY(store.History().Entries().empty());
        QVERIFY(!QFile::exists(path));  // reading makes nothing
        store.Change([](History& h) { h.Add(C(1)); });
        store.Change([](History& h) { h.Add(C(2)); h.SetPinned(C(1), true); });
        const std::vector<HistoryEntry> expected = {{C(2), false}, {C(1), true}};
        QCOMPARE(store.History().Entries(), expected);
        QCOMPARE(ReadFile(path), std::optional(expected));
        QCOMPARE(FilesIn(dir.filePath("huemint")), QStringList{"history.gpl"});  // no lock, no temporary file left
        QCOMPARE(store.TakeNotice(), std::nullopt);
    }

    // Another Huemint's change made meanwhile is kept: each change is made to the file.
    void mergesWithAnotherProgram() {
        QTemporaryDir dir;
        const QString path = dir.filePath("history.gpl");
        HistoryStore first(path);
        HistoryStore second(path);
        first.Change([](History& h) { h.Add(C(1)); });
        QCOMPARE(second.History().Entries().size(), 1u);
        first.Change([](History& h) { h.Add(C(2)); });
        second.Change([](History& h) { h.SetPinned(C(1), true); });
        const std::vector<HistoryEntry> expected = {{C(2), false}, {C(1), true}};
        QCOMPARE(second.History().Entries(), expected);
        QCOMPARE(ReadFile(path), std::optional(expected));
    }

    void loadsLazily() {
        QTemporaryDir dir;
        const QString path = dir.filePath("history.gpl");
        WriteAll(path, "not a palette\n");
        {
            HistoryStore store(path);
        }
        QCOMPARE(FilesIn(dir.path()), QStringList{"history.gpl"});  // never read, so never set aside
        WriteAll(path, QByteArray::fromStdString(WritePalette({{C(7), true}})));
        HistoryStore store(path);
        QCOMPARE(store.History().Entries(), (std::vector<HistoryEntry>{{C(7), true}}));
    }

    void unreadableSetAside_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("not a palette") << QByteArray("#ff33ab\n#008000\n");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("cut short") << QByteArray("GIMP Palette\nName: Huemint history\n255 51 17");
        QTest::newRow("binary") << QByteArray::fromHex("7f454c460201010000000000000000000300");
        QTest::newRow("NUL") << QByteArray("GIMP Palette\n1 2 3\t") + '\0' + "\n";
        QTest::newRow("invalid UTF-8") << QByteArray("GIMP Palette\n1 2 3\t#010203 \xFF\n");
        QTest::newRow("a value outside 0..255") << QByteArray("GIMP Palette\n1 2 300\n");
        QByteArray large = "GIMP Palette\n";
        while (large.size() <= qsizetype(kLargestPaletteFile)) {
            large += "  1   2   3\t#010203\n";
        }
        QTest::newRow("over 1 MiB") << large;
    }
    void unreadableSetAside() {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath("history.gpl");
        WriteAll(path, bytes);
        HistoryStore store(path);
        QVERIFY(store.History().Entries().empty());
        const std::optional<HistoryStore::Notice> notice = store.TakeNotice();
        QVERIFY(notice);
        QCOMPARE(notice->kind, HistoryStore::Notice::SetAside);
        QVERIFY2(QRegularExpression(R"(/history-unreadable-\d{4}-\d\d-\d\d-\d{6}\.gpl$)").match(notice->path).hasMatch(),
                 qPrintable(notice->path));
        QCOMPARE(ReadAll(notice->path), bytes);
        QVERIFY(!QFile::exists(path));
        QCOMPARE(store.TakeNotice(), std::nullopt);  // told once

        // The new history goes beside it, and the next one unreadable beside both.
        store.Change([](History& h) { h.Add(C(5)); });
        QCOMPARE(ReadFile(path), std::optional(std::vector<HistoryEntry>{{C(5), false}}));
        QCOMPARE(ReadAll(notice->path), bytes);
        WriteAll(path, bytes);
        HistoryStore again(path);
        again.Change([](History& h) { h.Add(C(6)); });
        const std::optional<HistoryStore::Notice> second = again.TakeNotice();
        QVERIFY(second && second->path != notice->path);
        QCOMPARE(ReadAll(second->path), bytes);
        QCOMPARE(ReadAll(notice->path), bytes);
        QCOMPARE(FilesIn(dir.path()).size(), 3);
    }

    // Root writes to a read-only folder all the same: the folder beneath a plain file is
    // one that nobody can make.
    void cannotWrite_data() {
        QTest::addColumn<bool>("readOnlyFolder");
        QTest::newRow("a folder that cannot be made") << false;
        QTest::newRow("a read-only folder with a history") << true;
    }
    void cannotWrite() {
        QFETCH(bool, readOnlyFolder);
        QTemporaryDir dir;
        QString path = dir.filePath("file/huemint/history.gpl");
        QByteArray before;
        if (readOnlyFolder) {
            if (geteuid() == 0) {
                QSKIP("root writes to read-only folders");
            }
            path = dir.filePath("history.gpl");
            before = QByteArray::fromStdString(WritePalette({{C(1), false}}));
            WriteAll(path, before);
            QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        } else {
            WriteAll(dir.filePath("file"), "a plain file\n");
        }
        HistoryStore store(path);
        store.Change([](History& h) { h.Add(C(2)); });
        store.Change([](History& h) { h.Add(C(3)); });
        QCOMPARE(store.History().Recent(3), (readOnlyFolder ? std::vector{C(3), C(2), C(1)} : std::vector{C(3), C(2)}));
        const std::optional<HistoryStore::Notice> notice = store.TakeNotice();
        QVERIFY(notice);
        QCOMPARE(notice->kind, HistoryStore::Notice::CannotWrite);
        QCOMPARE(notice->path, path);
        QCOMPARE(store.TakeNotice(), std::nullopt);
        QCOMPARE(ReadAll(path), before);
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // A Huemint that hangs holding the lock keeps the others waiting seconds, not forever,
    // and only once: the next change tries again at once. Once the lock is let go, the
    // next change writes every colour kept meanwhile.
    void lockNeverLetGo() {
        QTemporaryDir dir;
        const QString path = dir.filePath("history.gpl");
        auto held = std::make_unique<QLockFile>(path + ".lock");
        QVERIFY(held->tryLock());
        HistoryStore store(path);
        QElapsedTimer clock;
        clock.start();
        store.Change([](History& h) { h.Add(C(1)); });
        QVERIFY(clock.elapsed() < 8000);
        QCOMPARE(store.History().Recent(1), std::vector{C(1)});
        QCOMPARE(store.TakeNotice()->kind, HistoryStore::Notice::CannotWrite);
        clock.restart();
        store.Change([](History& h) { h.Add(C(2)); });
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(store.TakeNotice(), std::nullopt);  // told once
        QVERIFY(!QFile::exists(path));

        held.reset();
        store.Change([](History& h) { h.Add(C(3)); });
        const std::vector<HistoryEntry> all = {{C(3), false}, {C(2), false}, {C(1), false}};
        QCOMPARE(ReadFile(path), std::optional(all));
        QCOMPARE(store.TakeNotice()->kind, HistoryStore::Notice::SavedAgain);
        QCOMPARE(store.TakeNotice(), std::nullopt);
    }

    // A disk with room for only part of the new file: the old file stays byte for byte,
    // the user is told once, and the colours are kept; with room again, the next change
    // writes them all, and the user is told that too.
    void noRoomForTheNewFile_data() {
        QTest::addColumn<int>("room");  // bytes; below 0, that many fewer than the new file
        QTest::newRow("room for the lock only") << 0;
        QTest::newRow("room for half the new file") << -PinnedHistory().size() / 2;
        QTest::newRow("room for all but its last byte") << -1;
    }
    void noRoomForTheNewFile() {
        QFETCH(int, room);
        QTemporaryDir dir;
        const QString path = dir.filePath("history.gpl");
        const QByteArray before = PinnedHistory();
        WriteAll(path, before);
        HistoryStore store(path);
        QCOMPARE(store.History().Entries().size(), 260u);
        const qsizetype newSize = qsizetype(WritePalette([&] {
                                                History h = store.History();
                                                h.Add(C(0xabcdef));
                                                return h.Entries();
                                            }())
                                                .size());
        QVERIFY(newSize > before.size());
        {
            QLockFile lock(path + ".lock");
            QVERIFY(lock.tryLock());
            const qsizetype lockSize = QFileInfo(path + ".lock").size();
            const FileSizeLimit limit(rlim_t(room == 0 ? lockSize : newSize + room));
            lock.unlock();
            store.Change([](History& h) { h.Add(C(0xabcdef)); });
            store.Change([](History& h) { h.SetPinned(C(0xabcdef), true); });
            QCOMPARE(ReadAll(path), before);
        }
        QCOMPARE(FilesIn(dir.path()), QStringList{"history.gpl"});  // no temporary file left
        QCOMPARE(store.History().Entries().front(), (HistoryEntry{C(0xabcdef), true}));
        const std::optional<HistoryStore::Notice> notice = store.TakeNotice();
        QVERIFY(notice);
        QCOMPARE(notice->kind, HistoryStore::Notice::CannotWrite);
        QCOMPARE(store.TakeNotice(), std::nullopt);

        store.Change([](History& h) { h.Add(C(0x123456)); });
        const std::optional<std::vector<HistoryEntry>> written = ReadFile(path);
        QVERIFY(written);
        QCOMPARE(written->size(), 262u);
        QCOMPARE((*written)[0], (HistoryEntry{C(0x123456), false}));
        QCOMPARE((*written)[1], (HistoryEntry{C(0xabcdef), true}));
        QCOMPARE(store.TakeNotice()->kind, HistoryStore::Notice::SavedAgain);
        QCOMPARE(FilesIn(dir.path()), QStringList{"history.gpl"});
    }

    // The same on a real disk: a small file system of the test's own, with 8 KiB left
    // for a history of 7 KiB that grows by a line.
    void nearlyFullDisk() {
        if (geteuid() != 0) {
            QSKIP("mounting a small file system needs root");
        }
        QTemporaryDir dir;
        QVERIFY(mount("tmpfs", qPrintable(dir.path()), "tmpfs", 0, "size=64k") == 0);
        const auto unmount = qScopeGuard([&] { umount2(qPrintable(dir.path()), MNT_DETACH); });
        const QString path = dir.filePath("history.gpl");
        const QByteArray before = PinnedHistory();
        WriteAll(path, before);
        WriteAll(dir.filePath("spare"), QByteArray(8192, 's'));
        {
            QFile fill(dir.filePath("fill"));
            QVERIFY(fill.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            while (fill.write(QByteArray(1024, 'f')) == 1024) {
            }
        }
        QVERIFY(QFile::remove(dir.filePath("spare")));

        HistoryStore store(path);
        store.Change([](History& h) { h.Add(C(0xabcdef)); });
        QCOMPARE(ReadAll(path), before);
        QCOMPARE(store.TakeNotice()->kind, HistoryStore::Notice::CannotWrite);
        QCOMPARE(store.History().Entries().front(), (HistoryEntry{C(0xabcdef), false}));

        QVERIFY(QFile::remove(dir.filePath("fill")));
        store.Change([](History& h) { h.Add(C(0x123456)); });
        QCOMPARE(ReadFile(path)->size(), 262u);
        QCOMPARE(store.TakeNotice()->kind, HistoryStore::Notice::SavedAgain);
    }

    // What a program killed while it took a stale lock over leaves: the lock, and the
    // lock of that removal, once or twice over. The next change takes them over at once
    // and leaves none behind.
    void leftRemovalLocks_data() {
        QTest::addColumn<QStringList>("left");
        QTest::newRow("a stale .rmlock") << QStringList{".rmlock"};
        QTest::newRow("a stale .rmlock and .rmlock.rmlock") << QStringList{".rmlock", ".rmlock.rmlock"};
    }
    void leftRemovalLocks() {
        QFETCH(QStringList, left);
        QTemporaryDir dir;
        const QString path = dir.filePath("history.gpl");
        WriteAll(path, QByteArray::fromStdString(WritePalette({{C(1), true}})));
        LeaveLockOfKilledProgram(path);
        for (const QString& suffix : left) {
            WriteAll(path + ".lock" + suffix, {});
        }
        HistoryStore store(path);
        QElapsedTimer clock;
        clock.start();
        store.Change([](History& h) { h.Add(C(2)); });
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(ReadFile(path), std::optional(std::vector<HistoryEntry>{{C(2), false}, {C(1), true}}));
        QCOMPARE(store.TakeNotice(), std::nullopt);
        QCOMPARE(FilesIn(dir.path()), QStringList{"history.gpl"});
    }

    // A program adding colour after colour, killed at random moments, the lock with it:
    // each time the file is a whole palette, the one before the change it was making or
    // the one after; and the next program takes the killed one's lock over. In the
    // second half each change first takes over a stale lock, so that some kills come while
    // one is being removed; the next program takes over what they leave too.
    void killedAtAnyMoment() {
        QTemporaryDir dir;
        const QString path = dir.filePath("history.gpl");
        int committed = 0;  // the last change the children said was written
        int leftRemovals = 0;
        for (int kill = 0; kill < 300; ++kill) {
            QProcess child;
            QStringList arguments = {path, "count"};
            if (kill >= 100) {
                arguments << "stale";
            }
            child.start(huemint::test::PathFromBuild("HISTORY_STORE_CHILD"), arguments);
            QVERIFY2(child.waitForReadyRead(10000), qPrintable(child.readAllStandardError()));
            QTest::qSleep(int(QRandomGenerator::global()->bounded(15)));
            child.kill();  // SIGKILL
            QVERIFY(child.waitForFinished(10000));
            leftRemovals += QFile::exists(path + ".lock.rmlock");
            const QList<QByteArray> lines = child.readAllStandardOutput().split('\n');
            QVERIFY(lines.size() >= 2);
            const int told = lines[lines.size() - 2].toInt();
            QVERIFY(told > committed);

            const std::optional<std::vector<HistoryEntry>> entries = ReadFile(path);
            QVERIFY2(entries, qPrintable("round " + QString::number(kill)));
            const int top = N(entries->front().color);
            QVERIFY2(top == told || top == told + 1,
                     qPrintable(QString("%1 after %2: ").arg(top).arg(told) + child.readAllStandardError()));
            QCOMPARE(entries->size(), std::size_t(std::min(top, int(History::kUnpinnedLimit))));
            for (std::size_t i = 0; i < entries->size(); ++i) {
                QCOMPARE((*entries)[i], (HistoryEntry{C(top - int(i)), false}));
            }
            committed = top;
        }
        qInfo("%d kills left a stale lock's removal behind", leftRemovals);
        HistoryStore store(path);
        store.Change([](History& h) { h.Add(C(0)); });
        QCOMPARE(store.TakeNotice(), std::nullopt);
        // No lock of any kind is left (a killed write's temporary file may be).
        QCOMPARE(FilesIn(dir.path()).filter(".lock"), QStringList{});
    }

    // Two programs pinning 500 colours each at once: all 1,000 are kept.
    void twoProgramsAtOnce() {
        QTemporaryDir dir;
        const QString path = dir.filePath("history.gpl");
        QProcess first;
        QProcess second;
        first.start(huemint::test::PathFromBuild("HISTORY_STORE_CHILD"), {path, "pin", "1", "500"});
        second.start(huemint::test::PathFromBuild("HISTORY_STORE_CHILD"), {path, "pin", "501", "500"});
        for (QProcess* child : {&first, &second}) {
            QVERIFY(child->waitForFinished(120000));
            QCOMPARE(child->exitStatus(), QProcess::NormalExit);
            QCOMPARE(child->exitCode(), 0);  // no notice: every change was written
        }
        const std::optional<std::vector<HistoryEntry>> entries = ReadFile(path);
        QVERIFY(entries);
        QCOMPARE(entries->size(), 1000u);
        std::vector<bool> seen(1001);
        for (const HistoryEntry& entry : *entries) {
            QVERIFY(entry.pinned);
            seen[std::size_t(N(entry.color))] = true;
        }
        QCOMPARE(std::count(seen.begin() + 1, seen.end(), true), 1000);
    }

    // The file as GIMP's palette format describes it, read by a reader of this test: a
    // first line "GIMP Palette"; optional "Name:" and "Columns:" lines; "#" comments;
    // then one colour a line, three decimals and an optional name, apart by white space.
    void readsAsAGimpPalette() {
        QTemporaryDir dir;
        const QString path = dir.filePath("history.gpl");
        HistoryStore store(path);
        store.Change([](History& h) {
            h.Add({0, 128, 0});
            h.Add({255, 51, 171});
            h.SetPinned({255, 51, 171}, true);
            h.Add({1, 2, 3});
        });
        const QStringList lines = QString::fromUtf8(ReadAll(path)).split('\n');
        QCOMPARE(lines.front(), "GIMP Palette");
        QCOMPARE(lines.back(), "");  // each line ends
        const QRegularExpression color(R"(^\s*(\d+)\s+(\d+)\s+(\d+)(?:\s+(.*))?$)");
        QStringList read;
        bool colorsBegun = false;
        for (qsizetype i = 1; i + 1 < lines.size(); ++i) {
            const QString& line = lines[i];
            if (line.startsWith('#')) {
                continue;
            }
            if (!colorsBegun && (line.startsWith("Name:") || line.startsWith("Columns:"))) {
                continue;
            }
            const QRegularExpressionMatch match = color.match(line);
            QVERIFY2(match.hasMatch(), qPrintable(line));
            colorsBegun = true;
            read << match.captured(1) + "," + match.captured(2) + "," + match.captured(3) + " " + match.captured(4);
        }
        QCOMPARE(read, (QStringList{"1,2,3 #010203", "255,51,171 #FF33AB pinned", "0,128,0 #008000"}));
    }
};

QTEST_GUILESS_MAIN(TestHistoryStore)
#include "tst_history_store.moc"
