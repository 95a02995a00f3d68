#pragma once
// A virtual X server of the test's own, with no window manager and no clipboard manager,
// and the processes a test looks for on it.

#include "tests/support/path_from_build.h"

#include <QByteArray>
#include <QObject>
#include <QProcess>
#include <QString>

#include <chrono>
#include <optional>
#include <sys/types.h>
#include <vector>

namespace huemint::test {

// Starts Xvfb on a free display and points DISPLAY at it. Destroying it ends any keeper
// the test has left, then the server; the server also ends with the test process.
class VirtualDisplay {
public:
    // `screen` is Xvfb's size and depth of its one screen, such as "640x480x24".
    explicit VirtualDisplay(const QString& screen = QStringLiteral("640x480x24"));
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool IsRunning() const { return !name_.isEmpty(); }
    const QString& Name() const { return name_; }
    void Stop();

    // The clipboard text as xclip reads it; empty when xclip finds none or hangs.
    QByteArray Paste() const;
    // Sets the clipboard as another program, xclip, does.
    bool Copy(const QByteArray& text) const;

private:
    QProcess server_;
    QString name_;
};

// What /proc tells of a process.
struct ProcessInfo {
    pid_t parent = 0;
    pid_t session = 0;
    int terminal = -1;  // 0 for none
};
ProcessInfo InfoOf(pid_t process);

// Running clipboard keepers that are children of the test: those it started itself, and
// those of programs it started that have ended, which the test adopts.
std::vector<pid_t> Keepers(const char* keeper = PathFromBuild("HUEMINT_KEEPER"));
// The one such keeper, or 0 where there is none or more than one.
pid_t OnlyKeeper(const char* keeper = PathFromBuild("HUEMINT_KEEPER"));

// The exit code of a child that has ended within the time; nothing when it has not ended,
// or was killed.
std::optional<int> WaitForExit(pid_t child, std::chrono::milliseconds patience = std::chrono::seconds(5));

// The exit status that reports a test skipped (SKIP_RETURN_CODE of these tests).
constexpr int kSkipped = 77;

// Whether every one of the tools is installed; the first that is not is named in the log.
bool ToolsInstalled(const std::vector<const char*>& tools);

// Runs the Qt Test object, or reports it skipped where Xvfb or xclip is missing.
int RunWithVirtualDisplay(QObject& test, int argc, char* argv[]);

}  // namespace huemint::test
