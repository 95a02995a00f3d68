#include "platform/file_store.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QThread>

namespace huemint::platform {
namespace {

// A lock left by a program that was killed is taken over at once, by the process number
// in it; but one killed just after it made the lock file leaves it empty, and that is
// known stale only by its age. A short age is safe: QLockFile keeps its file open under a
// native lock while held, so a live program's lock is never taken, however old.
constexpr int kStaleLockMilliseconds = 1'000;
// QLockFile takes a stale lock over under a second lock, "history.gpl.lock.rmlock", held
// for the moment that takes. A program killed in that moment leaves it, and QLockFile
// then waits 30 s for it to look stale, leaving "….rmlock.rmlock" where one is killed
// meanwhile. One that no live program holds and older than this moment is such a leftover.
constexpr int kLeftRemovalLockMilliseconds = 100;
constexpr int kRemovalLockDepth = 4;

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

// Removes what a killed program left of its removal of a stale lock, as old as
// `minimumAge` at least; whether any was removed. removeStaleLockFile() leaves a file that
// a live program holds under its native lock.
bool RemoveLeftRemovalLocks(const QString& lockPath, int minimumAge) {
    bool removed = false;
    QString name = lockPath;
    for (int depth = 0; depth < kRemovalLockDepth; ++depth) {
        name += QStringLiteral(".rmlock");
        const QFileInfo info(name);
        if (!info.exists()) {
            break;
        }
        if (info.lastModified().msecsTo(QDateTime::currentDateTime()) >= minimumAge) {
            removed = QLockFile(name).removeStaleLockFile() || removed;
        }
    }
    return removed;
}

}  // namespace

std::optional<StoreNotice> StoreFile::TakeNotice() {
    if (notices_.empty()) {
        return std::nullopt;
    }
    const Notice notice = notices_.front();
    notices_.erase(notices_.begin());
    return notice;
}

bool StoreFile::MoveTo(const QString& target) {
    QLockFile lock(path_ + ".lock");
    return Lock(lock, kLockWaitMilliseconds) && QDir().mkpath(QFileInfo(target).path()) &&
           QFile::rename(path_, target);  // which never writes over a file there
}

// QLockFile::tryLock(timeout) sleeps ever longer between tries, from 100 ms: a program
// adding colours quickly would keep the lock from another for seconds. Short tries
// instead; each also takes over a stale lock.
bool StoreFile::Lock(QLockFile& lock, int waitMilliseconds) {
    if (!QDir().mkpath(QFileInfo(path_).path())) {
        return false;
    }
    lock.setStaleLockTime(kStaleLockMilliseconds);
    const QDeadlineTimer deadline(waitMilliseconds);
    while (!lock.tryLock(0)) {
        if (lock.error() != QLockFile::LockFailedError) {
            return false;  // a folder that cannot be written, or a disk without room
        }
        if (RemoveLeftRemovalLocks(path_ + ".lock", kLeftRemovalLockMilliseconds)) {
            continue;
        }
        if (deadline.hasExpired()) {
            return false;  // a program that hangs
        }
        QThread::msleep(2);
    }
    // One killed after it had removed the stale lock, but not yet its own removal lock,
    // leaves that beside a lock that is free; while the lock is ours, no live program
    // takes one over, and any of any age is such a leftover.
    RemoveLeftRemovalLocks(path_ + ".lock", 0);
    return true;
}

std::optional<StoreFile::Bytes> StoreFile::ReadBytes(std::size_t largest) const {
    QFile file(path_);
    if (!file.exists()) {
        return std::nullopt;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return Bytes{};
    }
    // One byte more than the largest tells a file too large without reading it all.
    const QByteArray bytes = file.read(static_cast<qint64>(largest) + 1);
    if (static_cast<std::size_t>(bytes.size()) > largest) {
        return Bytes{};
    }
    return Bytes{true, bytes.toStdString()};
}

bool StoreFile::SetAside() {
    const QString aside = SetAsideName(path_);
    if (!QFile::rename(path_, aside)) {
        return false;
    }
    notices_.push_back({Notice::SetAside, aside});
    return true;
}

bool StoreFile::Write(const std::string& text) {
    QSaveFile file(path_);
    // Unbuffered, so that a disk without room for the whole file fails the write itself:
    // commit() renames the new file over the old one even where its last flush fell short.
    // commit() also flushes the new file to the disk before it renames it.
    return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
           file.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size()) &&
           file.commit();
}

void StoreFile::Failed() {
    if (!failing_) {
        failing_ = true;
        notices_.push_back({Notice::CannotWrite, path_});
    }
}

void StoreFile::Saved() {
    if (failing_) {
        failing_ = false;
        notices_.push_back({Notice::SavedAgain, path_});
    }
}

}  // namespace huemint::platform
