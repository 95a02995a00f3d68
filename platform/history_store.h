#pragma once
// The colour history on disk, shared by every Huemint running: each change is made under
// a lock to what is on disk at that moment and written at once, atomically, so that a
// program killed at any moment, or two programs at once, lose nothing.

#include "color/history.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QLockFile;

namespace huemint::platform {

class HistoryStore {
public:
    explicit HistoryStore(QString path = DefaultPath());

    // On Windows %APPDATA%\Huemint\history.gpl; elsewhere history.gpl in huemint/ of
    // $XDG_DATA_HOME, else of ~/.local/share.
    static QString DefaultPath();
    const QString& Path() const { return path_; }

    // What happened that the user must be told of.
    struct Notice {
        enum Kind {
            SetAside,     // `path` could not be read; it was renamed to this, bytes unchanged
            CannotWrite,  // `path` cannot be written: the changes are kept in memory meanwhile
            SavedAgain,   // `path` was written after all, with every change kept meanwhile
        } kind;
        QString path;
    };

    // Read on first use, so that nothing is read before the first window is painted.
    const color::History& History();

    // Takes the lock, reads the file, makes the change to what is on disk, writes it
    // atomically and lets go; the history in memory becomes the result. It waits at most
    // 3 s for another Huemint's lock. Where the file cannot be written (a full disk, a
    // read-only folder, a lock never let go), the change is made in memory, and every
    // later change tries again, without the wait: the first write that succeeds holds
    // every change kept meanwhile, made to what is on disk then.
    void Change(const std::function<void(color::History&)>& change);

    // The next notice not yet taken: one for each file set aside; one CannotWrite when
    // saving fails, and one SavedAgain when it works again.
    std::optional<Notice> TakeNotice();

private:
    bool Lock(QLockFile& lock, int waitMilliseconds);
    bool Load();
    bool Write(const color::History& history);
    void Failed();
    void Saved();

    QString path_;
    bool loaded_ = false;
    bool failing_ = false;
    color::History history_;
    // The changes not yet written, made again to what is on disk at the next write.
    std::vector<std::function<void(color::History&)>> unsaved_;
    std::vector<Notice> notices_;
};

}  // namespace huemint::platform
