#pragma once
// Stand-ins for the platform services that record what the program showed and wrote,
// so tests can check what a user would have seen.

#include "platform/services.h"

#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantMap>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace huemint::test {

class RecordingMessageBoxes final : public platform::MessageBoxes {
public:
    RecordingMessageBoxes();
    QList<platform::Message> shown;
    // Runs while the box is "open", as a user's reaction would.
    std::function<void()> whileOpen;

    bool answersYes = false;  // what a user answers a question

protected:
    void ShowModal(const platform::Message& message) override;
    bool AskModal(const platform::Message& message) override;
};

// Settings kept in memory, for the test alone.
class RecordingSettings final : public platform::Settings {
public:
    QVariant Value(const QString& key, const QVariant& fallback = {}) const override {
        return values.value(key, fallback);
    }
    void SetValue(const QString& key, const QVariant& value) override { values.insert(key, value); }

    QVariantMap values;
};

class RecordingClipboard final : public platform::Clipboard {
public:
    bool SetText(const QString& text) override;
    QString Text() const override { return contents; }
    QStringList written;     // every text offered, refused ones included
    bool refuses = false;    // behave as if another program held the clipboard
    QString contents;        // what it holds: the last text taken, or a test's own
};

// A registry that holds the keys a test puts into it, under any root, and keeps track
// of the handles it gave out. It answers as the system's registry does.
class RecordingRegistry final : public platform::SystemInfoRegistry {
public:
    struct Value {
        std::uint32_t type;
        std::vector<std::uint8_t> data;
    };
    using Key = std::map<std::string, Value>;

    std::int32_t OpenKey(platform::RegistryKey root, const std::string& subKey, std::uint32_t access,
                         platform::RegistryKey& key) override;
    std::int32_t QueryValue(platform::RegistryKey key, const std::string& valueName, std::uint32_t& type,
                            std::span<std::uint8_t> data, std::uint32_t& size) override;
    std::int32_t CloseKey(platform::RegistryKey key) override;

    std::map<std::string, Key> keys;
    std::vector<std::string> opened;           // the names of the keys asked for, in order
    std::vector<std::uint32_t> accessMasks;    // what each open asked for
    std::set<platform::RegistryKey> openKeys;  // handles given out and not yet closed
    // The call with this number, counting every call from 1, answers `failure` and
    // does nothing else; 0 lets every call through.
    int failingCall = 0;
    std::int32_t failure = 5;  // access denied

private:
    bool FailsNow() { return ++calls_ == failingCall; }

    std::map<platform::RegistryKey, std::string> handles_;
    platform::RegistryKey nextHandle_ = 0x100;
    int calls_ = 0;
};

// A shell that records what it was handed and started. Only the programs and files a
// test lists are there.
class RecordingShell final : public platform::Shell {
public:
    std::intptr_t Open(const platform::ShellRequest& request) override;
    bool StartProgram(const std::string& path) override;
    bool IsOrdinaryFile(const std::string& path) override;

    std::intptr_t openResult = platform::ShellErrorLimit + 1;
    std::set<std::string> programs;       // paths that start
    std::set<std::string> ordinaryFiles;  // paths of ordinary files
    std::vector<platform::ShellRequest> opened;
    std::vector<std::string> started;     // every start asked for, failed ones included
};

// A history of the test's own, in a folder that goes with it.
struct TemporaryHistory {
    QTemporaryDir folder;
    platform::HistoryStore store{folder.filePath(QStringLiteral("history.gpl"))};
};

struct RecordingServices {
    RecordingServices() = default;
    // With the settings an earlier run of the program left.
    explicit RecordingServices(QVariantMap saved) { settings.values = std::move(saved); }

    RecordingMessageBoxes messageBoxes;
    RecordingClipboard clipboard;
    RecordingRegistry registry;
    RecordingShell shell;
    TemporaryHistory history;
    RecordingSettings settings;
    platform::Services services{messageBoxes, clipboard, registry, shell, history.store, settings};
};

}  // namespace huemint::test
