// The stores on disk, the history's, a palette's and the saved forms', one mechanism: each change written
// whole under a lock, a file that cannot be read set aside untouched, a folder or a disk
// that cannot be written survived and written once it can, and nothing lost when a
// program is killed or two write at once.

#include "platform/history_store.h"

#include "color/palette_file.h"
#include "tests/platform/either_store.h"
#include "tests/support/path_from_build.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <functional>
#include <memory>
#include <numeric>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace huemint::color;
using huemint::platform::HistoryStore;
using huemint::platform::StoreNotice;
using huemint::test::C;
using huemint::test::EitherStore;
using huemint::test::N;
using huemint::test::StoreKind;

Q_DECLARE_METATYPE(StoreKind)

namespace {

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

const char* FileName(StoreKind kind) {
    return kind == StoreKind::History ? "history.gpl" : kind == StoreKind::Palette ? "brand.gpl" : "forms.txt";
}

// The rows of a test, once for each store.
void AddStoreRows(const char* situation, const std::function<void(QTestData&)>& columns = [](QTestData&) {}) {
    for (const auto& [name, kind] : {std::pair{"history", StoreKind::History}, {"palette", StoreKind::Palette},
                                     {"saved forms", StoreKind::SavedForms}}) {
        QTestData& row = QTest::addRow("%s: %s", name, situation) << kind;
        columns(row);
    }
}

std::vector<int> Run(int first, int count) {
    std::vector<int> run(static_cast<std::size_t>(count));
    std::iota(run.begin(), run.end(), first);
    return run;
}

// A file as large as a user's can be: 260 colours kept for good.
QByteArray LargeFile(StoreKind kind) { return huemint::test::FileOf(kind, Run(1000, 260)); }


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

enum class Room { LockOnly, Half, AllButLastByte };

// The size of `file` once colour n is added, as a store writes it: on a copy.
qsizetype SizeAfterAdding(StoreKind kind, const QByteArray& file, int n) {
    QTemporaryDir dir;
    const QString path = dir.filePath(FileName(kind));
    WriteAll(path, file);
    EitherStore(kind, path).Add(n);
    return QFileInfo(path).size();
}

QString KindArgument(StoreKind kind) {
    return kind == StoreKind::History ? "history" : kind == StoreKind::Palette ? "palette" : "forms";
}

// The lock of a program killed while it held it, as QLockFile wrote it.
void LeaveLockOfKilledProgram(StoreKind kind, const QString& path) {
    QProcess holder;
    holder.start(huemint::test::PathFromBuild("STORE_CHILD"), {KindArgument(kind), path, "hold"});
    QVERIFY(holder.waitForReadyRead(10000));
    QCOMPARE(holder.readAllStandardOutput(), QByteArray("held\n"));
    holder.kill();
    QVERIFY(holder.waitForFinished(10000));
    QVERIFY(QFile::exists(path + ".lock"));
}

}  // namespace

class TestFileStore : public QObject {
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
        QTest::addColumn<StoreKind>("kind");
        QTest::addColumn<QByteArray>("bytes");
        const auto add = [](const char* name, const QByteArray& bytes) {
            AddStoreRows(name, [&bytes](QTestData& row) { row << bytes; });
        };
        add("not a palette", "#ff33ab\n#008000\n");
        add("empty", "");
        add("cut short", "GIMP Palette\nName: Huemint history\n255 51 17");
        add("binary", QByteArray::fromHex("7f454c460201010000000000000000000300"));
        add("NUL", QByteArray("GIMP Palette\n1 2 3\t") + '\0' + "\n");
        add("invalid UTF-8", "GIMP Palette\n1 2 3\t#010203 \xFF\n");
        add("a value outside 0..255", "GIMP Palette\n1 2 300\n");
        QByteArray large = "GIMP Palette\n";
        while (large.size() <= qsizetype(kLargestPaletteFile)) {
            large += "  1   2   3\t#010203\n";
        }
        add("over 1 MiB", large);
    }
    void unreadableSetAside() {
        QFETCH(StoreKind, kind);
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(FileName(kind));
        WriteAll(path, bytes);
        EitherStore store(kind, path);
        QVERIFY(store.Colors().empty());
        const std::optional<StoreNotice> notice = store.TakeNotice();
        QVERIFY(notice);
        QCOMPARE(notice->kind, StoreNotice::SetAside);
        const QString stem = QFileInfo(path).completeBaseName();
        const QString suffix = QFileInfo(path).suffix();
        QVERIFY2(QRegularExpression("/" + stem + R"(-unreadable-\d{4}-\d\d-\d\d-\d{6}\.)" + suffix + "$")
                     .match(notice->path)
                     .hasMatch(),
                 qPrintable(notice->path));
        QCOMPARE(ReadAll(notice->path), bytes);
        QVERIFY(!QFile::exists(path));
        QCOMPARE(store.TakeNotice(), std::nullopt);  // told once

        // The new file goes beside it, and the next one unreadable beside both.
        store.Add(5);
        QCOMPARE(huemint::test::ColorsInFile(kind, path), std::optional(std::vector{5}));
        QCOMPARE(ReadAll(notice->path), bytes);
        WriteAll(path, bytes);
        EitherStore again(kind, path);
        again.Add(6);
        const std::optional<StoreNotice> second = again.TakeNotice();
        QVERIFY(second && second->path != notice->path);
        QCOMPARE(ReadAll(second->path), bytes);
        QCOMPARE(ReadAll(notice->path), bytes);
        QCOMPARE(FilesIn(dir.path()).size(), 3);
    }

    // Root writes to a read-only folder all the same: the folder beneath a plain file is
    // one that nobody can make.
    void cannotWrite_data() {
        QTest::addColumn<StoreKind>("kind");
        QTest::addColumn<bool>("readOnlyFolder");
        AddStoreRows("a folder that cannot be made", [](QTestData& row) { row << false; });
        AddStoreRows("a read-only folder with a file", [](QTestData& row) { row << true; });
    }
    void cannotWrite() {
        QFETCH(StoreKind, kind);
        QFETCH(bool, readOnlyFolder);
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("file/huemint/") + FileName(kind));
        QByteArray before;
        if (readOnlyFolder) {
            if (geteuid() == 0) {
                QSKIP("root writes to read-only folders");
            }
            path = dir.filePath(FileName(kind));
            before = huemint::test::FileOf(kind, {1});
            WriteAll(path, before);
            QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        } else {
            WriteAll(dir.filePath("file"), "a plain file\n");
        }
        EitherStore store(kind, path);
        store.Add(2);
        store.Add(3);
        QCOMPARE(store.Colors(), (readOnlyFolder ? std::vector{1, 2, 3} : std::vector{2, 3}));
        const std::optional<StoreNotice> notice = store.TakeNotice();
        QVERIFY(notice);
        QCOMPARE(notice->kind, StoreNotice::CannotWrite);
        QCOMPARE(notice->path, path);
        QCOMPARE(store.TakeNotice(), std::nullopt);
        QCOMPARE(ReadAll(path), before);
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // A Huemint that hangs holding the lock keeps the others waiting seconds, not forever,
    // and only once: the next change tries again at once. Once the lock is let go, the
    // next change writes every colour kept meanwhile.
    void lockNeverLetGo_data() {
        QTest::addColumn<StoreKind>("kind");
        AddStoreRows("a lock held");
    }
    void lockNeverLetGo() {
        QFETCH(StoreKind, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath(FileName(kind));
        auto held = std::make_unique<QLockFile>(path + ".lock");
        QVERIFY(held->tryLock());
        EitherStore store(kind, path);
        QElapsedTimer clock;
        clock.start();
        store.Add(1);
        QVERIFY(clock.elapsed() < 8000);
        QCOMPARE(store.Colors(), std::vector{1});
        QCOMPARE(store.TakeNotice()->kind, StoreNotice::CannotWrite);
        clock.restart();
        store.Add(2);
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(store.TakeNotice(), std::nullopt);  // told once
        QVERIFY(!QFile::exists(path));

        held.reset();
        store.Add(3);
        QCOMPARE(huemint::test::ColorsInFile(kind, path), std::optional(std::vector{1, 2, 3}));
        QCOMPARE(store.TakeNotice()->kind, StoreNotice::SavedAgain);
        QCOMPARE(store.TakeNotice(), std::nullopt);
    }

    // A disk with room for only part of the new file: the old file stays byte for byte,
    // the user is told once, and the colours are kept; with room again, the next change
    // writes them all, and the user is told that too.
    void noRoomForTheNewFile_data() {
        QTest::addColumn<StoreKind>("kind");
        QTest::addColumn<int>("room");
        AddStoreRows("room for the lock only", [](QTestData& row) { row << int(Room::LockOnly); });
        AddStoreRows("room for half the new file", [](QTestData& row) { row << int(Room::Half); });
        AddStoreRows("room for all but its last byte", [](QTestData& row) { row << int(Room::AllButLastByte); });
    }
    void noRoomForTheNewFile() {
        QFETCH(StoreKind, kind);
        QFETCH(int, room);
        QTemporaryDir dir;
        const QString path = dir.filePath(FileName(kind));
        const QByteArray before = LargeFile(kind);
        WriteAll(path, before);
        EitherStore store(kind, path);
        QCOMPARE(store.Colors().size(), 260u);
        std::vector<int> expected = Run(1000, 260);
        expected.push_back(0xabcdef);
        const qsizetype newSize = SizeAfterAdding(kind, before, 0xabcdef);
        QVERIFY(newSize > before.size());
        {
            QLockFile lock(path + ".lock");
            QVERIFY(lock.tryLock());
            const qsizetype lockSize = QFileInfo(path + ".lock").size();
            lock.unlock();
            const qsizetype bytes = Room(room) == Room::LockOnly ? lockSize
                                    : Room(room) == Room::Half   ? newSize / 2
                                                                 : newSize - 1;
            const FileSizeLimit limit{rlim_t(bytes)};
            store.Add(0xabcdef);
            QCOMPARE(ReadAll(path), before);
            store.Add(0x123456);
            QCOMPARE(ReadAll(path), before);
        }
        QCOMPARE(FilesIn(dir.path()), QStringList{FileName(kind)});  // no temporary file left
        expected.push_back(0x123456);
        QCOMPARE(store.Colors(), expected);
        const std::optional<StoreNotice> notice = store.TakeNotice();
        QVERIFY(notice);
        QCOMPARE(notice->kind, StoreNotice::CannotWrite);
        QCOMPARE(store.TakeNotice(), std::nullopt);

        store.Add(0x654321);
        expected.push_back(0x654321);
        QCOMPARE(huemint::test::ColorsInFile(kind, path), std::optional(expected));
        QCOMPARE(store.TakeNotice()->kind, StoreNotice::SavedAgain);
        QCOMPARE(FilesIn(dir.path()), QStringList{FileName(kind)});
    }

    // The same on a real disk: a small file system of the test's own, with 8 KiB left
    // for a file of 7 KiB that grows by a line.
    void nearlyFullDisk_data() {
        QTest::addColumn<StoreKind>("kind");
        AddStoreRows("8 KiB left");
    }
    void nearlyFullDisk() {
        QFETCH(StoreKind, kind);
        if (geteuid() != 0) {
            QSKIP("mounting a small file system needs root");
        }
        QTemporaryDir dir;
        QVERIFY(mount("tmpfs", qPrintable(dir.path()), "tmpfs", 0, "size=64k") == 0);
        const auto unmount = qScopeGuard([&] { umount2(qPrintable(dir.path()), MNT_DETACH); });
        const QString path = dir.filePath(FileName(kind));
        const QByteArray before = LargeFile(kind);
        WriteAll(path, before);
        WriteAll(dir.filePath("spare"), QByteArray(8192, 's'));
        {
            QFile fill(dir.filePath("fill"));
            QVERIFY(fill.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            while (fill.write(QByteArray(1024, 'f')) == 1024) {
            }
        }
        QVERIFY(QFile::remove(dir.filePath("spare")));

        EitherStore store(kind, path);
        store.Add(0xabcdef);
        QCOMPARE(ReadAll(path), before);
        QCOMPARE(store.TakeNotice()->kind, StoreNotice::CannotWrite);
        QCOMPARE(store.Colors().back(), 0xabcdef);

        QVERIFY(QFile::remove(dir.filePath("fill")));
        store.Add(0x123456);
        QCOMPARE(huemint::test::ColorsInFile(kind, path)->size(), 262u);
        QCOMPARE(store.TakeNotice()->kind, StoreNotice::SavedAgain);
    }

    // What a program killed while it took a stale lock over leaves: the lock, and the
    // lock of that removal, once or twice over. The next change takes them over at once
    // and leaves none behind.
    void leftRemovalLocks_data() {
        QTest::addColumn<StoreKind>("kind");
        QTest::addColumn<QStringList>("left");
        AddStoreRows("a stale .rmlock", [](QTestData& row) { row << QStringList{".rmlock"}; });
        AddStoreRows("a stale .rmlock and .rmlock.rmlock",
                     [](QTestData& row) { row << QStringList{".rmlock", ".rmlock.rmlock"}; });
    }
    void leftRemovalLocks() {
        QFETCH(StoreKind, kind);
        QFETCH(QStringList, left);
        QTemporaryDir dir;
        const QString path = dir.filePath(FileName(kind));
        WriteAll(path, huemint::test::FileOf(kind, {1}));
        LeaveLockOfKilledProgram(kind, path);
        for (const QString& suffix : left) {
            WriteAll(path + ".lock" + suffix, {});
        }
        EitherStore store(kind, path);
        QElapsedTimer clock;
        clock.start();
        store.Add(2);
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(huemint::test::ColorsInFile(kind, path), std::optional(std::vector{1, 2}));
        QCOMPARE(store.TakeNotice(), std::nullopt);
        QCOMPARE(FilesIn(dir.path()), QStringList{FileName(kind)});
    }

    // A program adding colour after colour, killed at random moments, the lock with it:
    // each time the file is whole, the one before the change it was making or the one
    // after; and the next program takes the killed one's lock over. In the second half
    // each change first takes over a stale lock, so that some kills come while one is
    // being removed; the next program takes over what they leave too.
    void killedAtAnyMoment_data() {
        QTest::addColumn<StoreKind>("kind");
        QTest::addColumn<int>("kills");
        AddStoreRows("killed", [](QTestData& row) { row << 300; });
    }
    void killedAtAnyMoment() {
        QFETCH(StoreKind, kind);
        QFETCH(int, kills);
        QTemporaryDir dir;
        const QString path = dir.filePath(FileName(kind));
        int committed = 0;  // the last change the children said was written
        int leftRemovals = 0;
        for (int kill = 0; kill < kills; ++kill) {
            QProcess child;
            QStringList arguments = {KindArgument(kind), path, "count"};
            if (kill >= kills / 3) {
                arguments << "stale";
            }
            child.start(huemint::test::PathFromBuild("STORE_CHILD"), arguments);
            QVERIFY2(child.waitForReadyRead(10000), qPrintable(child.readAllStandardError()));
            QTest::qSleep(int(QRandomGenerator::global()->bounded(15)));
            child.kill();  // SIGKILL
            QVERIFY(child.waitForFinished(10000));
            leftRemovals += QFile::exists(path + ".lock.rmlock");
            const QList<QByteArray> lines = child.readAllStandardOutput().split('\n');
            QVERIFY(lines.size() >= 2);
            const int told = lines[lines.size() - 2].toInt();
            QVERIFY(told > committed);

            const std::optional<std::vector<int>> colors = huemint::test::ColorsInFile(kind, path);
            QVERIFY2(colors, qPrintable("round " + QString::number(kill)));
            const int last = colors->back();
            QVERIFY2(last == told || last == told + 1,
                     qPrintable(QString("%1 after %2: ").arg(last).arg(told) + child.readAllStandardError()));
            const int kept = std::min(last, int(huemint::test::KeptAtMost(kind)));
            QCOMPARE(*colors, Run(last - kept + 1, kept));
            committed = last;
        }
        qInfo("%d kills left a stale lock's removal behind", leftRemovals);
        EitherStore store(kind, path);
        store.Add(0);
        QCOMPARE(store.TakeNotice(), std::nullopt);
        // No lock of any kind is left (a killed write's temporary file may be).
        QCOMPARE(FilesIn(dir.path()).filter(".lock"), QStringList{});
    }

    // Two programs keeping 500 colours each at once: all 1,000 are kept.
    void twoProgramsAtOnce_data() {
        QTest::addColumn<StoreKind>("kind");
        AddStoreRows("two programs");
    }
    void twoProgramsAtOnce() {
        QFETCH(StoreKind, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath(FileName(kind));
        QProcess first;
        QProcess second;
        first.start(huemint::test::PathFromBuild("STORE_CHILD"), {KindArgument(kind), path, "keep", "1", "500"});
        second.start(huemint::test::PathFromBuild("STORE_CHILD"), {KindArgument(kind), path, "keep", "501", "500"});
        for (QProcess* child : {&first, &second}) {
            QVERIFY(child->waitForFinished(120000));
            QCOMPARE(child->exitStatus(), QProcess::NormalExit);
            QCOMPARE(child->exitCode(), 0);  // no notice: every change was written
        }
        std::optional<std::vector<int>> colors = huemint::test::ColorsInFile(kind, path);
        QVERIFY(colors);
        std::sort(colors->begin(), colors->end());
        QCOMPARE(*colors, Run(1, 1000));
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

QTEST_GUILESS_MAIN(TestFileStore)
#include "tst_file_store.moc"
