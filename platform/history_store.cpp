#include "platform/history_store.h"

#include "color/palette_file.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QThread>

namespace huemint::platform {
namespace {

// A lock left by a program that was killed is taken over at once, by the process number
// in it; but one killed just after it made the lock file leaves it empty, and that is
// known stale only by its age. A short age is safe: QLockFile keeps its file open under a
// native lock while held, so a live program's lock is never taken, however old.
constexpr int kStaleLockMilliseconds = 1'000;
// How long a change waits for another Huemint before it gives up on the file: long
// enough to take over a lock left empty.
constexpr int kLockWaitMilliseconds = 3'000;
// QLockFile takes a stale lock over under a second lock, "history.gpl.lock.rmlock", held
// for the moment that takes. A program killed in that moment leaves it, and QLockFile
// then waits 30 s for it to look stale, leaving "….rmlock.rmlock" where one is killed
// meanwhile. One that no live program holds and older than this moment is such a leftover.
constexpr int kLeftRemovalLockMilliseconds = 100;
constexpr int kRemovalLockDepth = 4;

// What reading the file found.
struct Read {
    enum { Absent, Whole, Unreadable } state;
    std::vector<color::HistoryEntry> entries;
};

Read ReadFile(const QString& path) {
    QFile file(path);
    if (!file.exists()) {
        return {Read::Absent, {}};
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return {Read::Unreadable, {}};
    }
    // One byte more than a palette may hold tells a file too large without reading it all.
    const QByteArray bytes = file.read(static_cast<qint64>(color::kLargestPaletteFile) + 1);
    std::optional<std::vector<color::HistoryEntry>> entries =
        color::ReadPalette(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    return entries ? Read{Read::Whole, std::move(*entries)} : Read{Read::Unreadable, {}};
}

// history.gpl becomes history-unreadable-2026-12-14-220102.gpl, the name free: the bytes
// stay as they were, for the user to look at or mend.
QString SetAsideName(const QString& path) {
    const QFileInfo info(path);
    const QString stem = info.dir().filePath(info.completeBaseName() + "-unreadable-" +
                                             QDateTime::currentDateTime().toString("yyyy-MM-dd-HHmmss"));
    QString name = stem + "." + info.suffix();
    for (int n = 2; QFileInfo::exists(name); ++n) {
        name = stem + "-" + QString::number(n) + "." + info.suffix();
    }
    return name;
}

// Removes what a killed program left of its removal of a stale lock; whether any was
// removed. removeStaleLockFile() leaves a file that a live program holds under its native
// lock.
bool RemoveLeftRemovalLocks(const QString& lockPath) {
    bool removed = false;
    QString name = lockPath;
    for (int depth = 0; depth < kRemovalLockDepth; ++depth) {
        name += QStringLiteral(".rmlock");
        const QFileInfo info(name);
        if (!info.exists()) {
            break;
        }
        if (info.lastModified().msecsTo(QDateTime::currentDateTime()) >= kLeftRemovalLockMilliseconds) {
            removed = QLockFile(name).removeStaleLockFile() || removed;
        }
    }
    return removed;
}

}  // namespace

HistoryStore::HistoryStore(QString path) : path_(std::move(path)) {}

QString HistoryStore::DefaultPath() {
#ifdef Q_OS_WIN
    return QDir(qEnvironmentVariable("APPDATA")).filePath("Huemint/history.gpl");
#else
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    if (!QDir::isAbsolutePath(data)) {  // a relative one is to be ignored, as if unset
        data = QDir::home().filePath(".local/share");
    }
    return QDir(data).filePath("huemint/history.gpl");
#endif
}

const color::History& HistoryStore::History() {
    if (!loaded_) {
        loaded_ = true;
        QLockFile lock(path_ + ".lock");
        if (!Lock(lock, kLockWaitMilliseconds) || !Load()) {
            // Read all the same, but set nothing aside: another program may be writing.
            history_ = color::History(ReadFile(path_).entries);
            Failed();
        }
    }
    return history_;
}

void HistoryStore::Change(const std::function<void(color::History&)>& change) {
    History();
    unsaved_.push_back(change);
    QLockFile lock(path_ + ".lock");
    // Once saving has failed, no wait: a lock never let go would hold up every change.
    if (!Lock(lock, failing_ ? 0 : kLockWaitMilliseconds) || !Load()) {
        change(history_);
        Failed();
        return;
    }
    color::History changed = history_;
    for (const auto& each : unsaved_) {
        each(changed);
    }
    const bool written = changed.Entries() == history_.Entries() || Write(changed);
    history_ = std::move(changed);
    if (!written) {
        Failed();
        return;
    }
    unsaved_.clear();
    Saved();
}

std::optional<HistoryStore::Notice> HistoryStore::TakeNotice() {
    if (notices_.empty()) {
        return std::nullopt;
    }
    const Notice notice = notices_.front();
    notices_.erase(notices_.begin());
    return notice;
}

// QLockFile::tryLock(timeout) sleeps ever longer between tries, from 100 ms: a program
// adding colours quickly would keep the lock from another for seconds. Short tries
// instead; each also takes over a stale lock.
bool HistoryStore::Lock(QLockFile& lock, int waitMilliseconds) {
    if (!QDir().mkpath(QFileInfo(path_).path())) {
        return false;
    }
    lock.setStaleLockTime(kStaleLockMilliseconds);
    const QDeadlineTimer deadline(waitMilliseconds);
    while (!lock.tryLock(0)) {
        if (lock.error() != QLockFile::LockFailedError) {
            return false;  // a folder that cannot be written, or a disk without room
        }
        if (RemoveLeftRemovalLocks(path_ + ".lock")) {
            continue;
        }
        if (deadline.hasExpired()) {
            return false;  // a program that hangs
        }
        QThread::msleep(2);
    }
    return true;
}

// Under the lock: the file as it is now, or, where it cannot be read, an empty history
// once the file is set aside; false, the history in memory as it was, where the file
// can be neither read nor set aside.
bool HistoryStore::Load() {
    const Read read = ReadFile(path_);
    if (read.state == Read::Unreadable) {
        const QString aside = SetAsideName(path_);
        if (!QFile::rename(path_, aside)) {
            return false;  // never written over: it stays
        }
        notices_.push_back({Notice::SetAside, aside});
    }
    history_ = color::History(read.entries);
    return true;
}

bool HistoryStore::Write(const color::History& history) {
    const std::string text = color::WritePalette(history.Entries());
    QSaveFile file(path_);
    // Unbuffered, so that a disk without room for the whole file fails the write itself:
    // commit() renames the new file over the old one even where its last flush fell short.
    // commit() also flushes the new file to the disk before it renames it.
    return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
           file.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size()) &&
           file.commit();
}

void HistoryStore::Failed() {
    if (!failing_) {
        failing_ = true;
        notices_.push_back({Notice::CannotWrite, path_});
    }
}

void HistoryStore::Saved() {
    if (failing_) {
        failing_ = false;
        notices_.push_back({Notice::SavedAgain, path_});
    }
}

}  // namespace huemint::platform
