#pragma once
// A document of the user's in one file (the colour history, a palette), shared by every
// Huemint running: each change is made under a lock to what is on disk at that moment and
// written at once, atomically, so that a program killed at any moment, or two programs at
// once, lose nothing. A file that cannot be read is set aside, never written over. Where
// the file cannot be written (a read-only folder, a full disk, a lock never let go), the
// changes are kept in memory and written with the first later change that can be.
//
// `Format` says how the document is read and written:
//     using Document = ...;                                    compared with ==
//     static constexpr std::size_t kLargestFile = ...;         a larger file is unreadable
//     static std::optional<Document> Read(std::string_view);   nothing where unreadable
//     static std::string Write(const Document&);

#include <QLockFile>
#include <QString>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace huemint::platform {

// What happened that the user must be told of.
struct StoreNotice {
    enum Kind {
        SetAside,     // `path` could not be read; it was renamed to this, bytes unchanged
        CannotWrite,  // `path` cannot be written: the changes are kept in memory meanwhile
        SavedAgain,   // `path` was written after all, with every change kept meanwhile
    } kind;
    QString path;
};

// What every store does alike, whatever its document.
class StoreFile {
public:
    using Notice = StoreNotice;

    const QString& Path() const { return path_; }
    // Moves the file, under its lock, to `target`, which must be free; false where it
    // cannot. The store goes on with its own path.
    bool MoveTo(const QString& target);
    // The next notice not yet taken: one for each file set aside; one CannotWrite when
    // saving fails, and one SavedAgain when it works again.
    std::optional<Notice> TakeNotice();

protected:
    explicit StoreFile(QString path) : path_(std::move(path)) {}

    // How long the first change waits for another Huemint's lock: long enough to take over
    // a lock left empty. Once saving has failed, a change does not wait: a lock never let
    // go would hold up every change.
    static constexpr int kLockWaitMilliseconds = 3'000;
    int LockWait() const { return failing_ ? 0 : kLockWaitMilliseconds; }
    bool Lock(QLockFile& lock, int waitMilliseconds);

    // The file's text, as it is now: nothing where there is no file; an empty `bytes`
    // where it cannot be opened or is larger than `largest`.
    struct Bytes {
        bool readable = false;
        std::string bytes;
    };
    std::optional<Bytes> ReadBytes(std::size_t largest) const;
    // Renames the unreadable file aside, bytes unchanged, and tells the user; false where
    // it cannot, and the file stays where it is.
    bool SetAside();
    bool Write(const std::string& text);
    void Failed();
    void Saved();

private:
    QString path_;
    bool failing_ = false;
    std::vector<Notice> notices_;
};

template <typename Format>
class FileStore : public StoreFile {
public:
    using Document = typename Format::Document;

    explicit FileStore(QString path) : StoreFile(std::move(path)) {}

    // Read on first use, so that nothing is read before the first window is painted.
    const Document& Current() {
        if (!loaded_) {
            loaded_ = true;
            QLockFile lock(Path() + ".lock");
            if (!Lock(lock, LockWait()) || !Load()) {
                // Read all the same, but set nothing aside: another program may be writing.
                document_ = Parse(ReadBytes(Format::kLargestFile)).value_or(Document{});
                Failed();
            }
        }
        return document_;
    }

    // Takes the lock, reads the file, makes the change to what is on disk, writes it
    // atomically and lets go; the document in memory becomes the result. Where the file
    // cannot be written, the change is made in memory, and the first later change that
    // writes makes every change kept meanwhile again, to what is on disk then.
    void Change(const std::function<void(Document&)>& change) {
        Current();
        unsaved_.push_back(change);
        QLockFile lock(Path() + ".lock");
        if (!Lock(lock, LockWait()) || !Load()) {
            change(document_);
            Failed();
            return;
        }
        Document changed = document_;
        for (const auto& each : unsaved_) {
            each(changed);
        }
        const bool written = changed == document_ || Write(Format::Write(changed));
        document_ = std::move(changed);
        if (!written) {
            Failed();
            return;
        }
        unsaved_.clear();
        Saved();
    }

private:
    // Nothing where there is a file that does not read; an empty document where there is none.
    static std::optional<Document> Parse(const std::optional<Bytes>& file) {
        if (!file) {
            return Document{};
        }
        return file->readable ? Format::Read(file->bytes) : std::nullopt;
    }

    // Under the lock: the document as the file has it now, or, where the file cannot be
    // read, an empty one once the file is set aside; false, the document in memory as it
    // was, where the file can be neither read nor set aside.
    bool Load() {
        std::optional<Document> read = Parse(ReadBytes(Format::kLargestFile));
        if (!read && !SetAside()) {
            return false;
        }
        document_ = read ? std::move(*read) : Document{};
        return true;
    }

    bool loaded_ = false;
    Document document_{};
    // The changes not yet written, made again to what is on disk at the next write.
    std::vector<std::function<void(Document&)>> unsaved_;
};

}  // namespace huemint::platform
