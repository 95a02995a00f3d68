/*
 * Runs a private X server for the tests, drives its clipboard through xclip, and finds and reaps
 * the keeper processes that tested programs leave behind. The constructor publishes the server's
 * name in DISPLAY, which every later child process inherits, so Copy and Paste work only after it
 * has succeeded. It also makes the test process a subreaper: orphaned keepers become its children,
 * and Keepers relies on that to find them by parent. On destruction the keepers go first, then the
 * server.
 */
#include "tests/x11/virtual_display.h"

#include <QStandardPaths>
#include <QTest>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace huemint::test {
namespace {

constexpr int kProcessTimeoutMs = 10000;

void StartXclip(QProcess& xclip, const QStringList& arguments) {
    xclip.start(QStringLiteral("xclip"), QStringList{"-selection", "clipboard"} + arguments);
}

}  // namespace

VirtualDisplay::VirtualDisplay(const QString& screen) {
    // Keepers outlive the programs that start them; they come to the test, not to init.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    // Runs in the child before exec: Xvfb gets SIGTERM when its parent dies, so a crashed test
    // leaves no server behind.
    server_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    server_.setStandardErrorFile(QProcess::nullDevice());
    server_.start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-nolisten", "tcp", "-noreset", "-screen", "0",
                                           screen});
    // Xvfb writes the number of the display it found free once it accepts clients.
    while (!server_.canReadLine() && server_.waitForReadyRead(kProcessTimeoutMs)) {
    }
    // If Xvfb failed to start or timed out, this is empty and DISPLAY stays untouched; "12\n"
    // gives ":12".
    const QByteArray number = server_.readLine().trimmed();
    if (!number.isEmpty()) {
        name_ = QStringLiteral(":") + QString::fromLatin1(number);
        qputenv("DISPLAY", name_.toLatin1());
    }
}

VirtualDisplay::~VirtualDisplay() {
    for (const pid_t keeper : Keepers()) {
        kill(keeper, SIGKILL);
        // Reaping is this process's duty as the adopting parent; without it a zombie would remain.
        waitpid(keeper, nullptr, 0);
    }
    Stop();
}

void VirtualDisplay::Stop() {
    qunsetenv("DISPLAY");
    if (server_.state() == QProcess::NotRunning) {
        return;
    }
    server_.terminate();
    if (!server_.waitForFinished(kProcessTimeoutMs)) {
        server_.kill();
        server_.waitForFinished();
    }
}

QByteArray VirtualDisplay::Paste() const {
    QProcess xclip;
    StartXclip(xclip, {"-o"});
    // A failure gives an empty array, the same as an empty text.
    if (!xclip.waitForFinished(kProcessTimeoutMs) || xclip.exitStatus() != QProcess::NormalExit ||
        xclip.exitCode() != 0) {
        return {};
    }
    return xclip.readAllStandardOutput();
}

bool VirtualDisplay::Copy(const QByteArray& text) const {
    // xclip -i serves the text from a background copy of itself, which must not hold
    // on to the pipes of this one.
    QProcess xclip;
    xclip.setStandardOutputFile(QProcess::nullDevice());
    xclip.setStandardErrorFile(QProcess::nullDevice());
    StartXclip(xclip, {"-i"});
    xclip.write(text);
    // xclip reads its input to the end, so it takes the selection only after this.
    xclip.closeWriteChannel();
    return xclip.waitForFinished(kProcessTimeoutMs) && xclip.exitStatus() == QProcess::NormalExit &&
           xclip.exitCode() == 0;
}

ProcessInfo InfoOf(pid_t process) {
    // The fields after the command name, which may hold blanks and parentheses.
    std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
    std::string line;
    std::getline(stat, line);
    // From "7 (a) b) S 1 7 7 0" this keeps " S 1 7 7 0". For a vanished process the line is empty,
    // npos + 1 wraps to 0, and info keeps its initial values.
    std::istringstream fields(line.substr(line.rfind(')') + 1));
    char state = 0;
    pid_t group = 0;
    ProcessInfo info;
    fields >> state >> info.parent >> group >> info.session >> info.terminal;
    return info;
}

std::vector<pid_t> Keepers(const char* program) {
    // The exe links in /proc hold resolved paths, so the program's path must be resolved too;
    // canonical throws if it does not exist.
    const std::filesystem::path keeper = std::filesystem::canonical(program);
    std::vector<pid_t> keepers;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        const auto process = static_cast<pid_t>(std::stoi(name));
        // A keeper that has ended but is not yet reaped has no executable any more.
        std::error_code error;
        if (InfoOf(process).parent == getpid() && std::filesystem::read_symlink(entry.path() / "exe", error) == keeper) {
            keepers.push_back(process);
        }
    }
    return keepers;
}

pid_t OnlyKeeper(const char* keeper) {
    const std::vector<pid_t> keepers = Keepers(keeper);
    // 0 stands for none as well as for several.
    return keepers.size() == 1 ? keepers.front() : 0;
}

std::optional<int> WaitForExit(pid_t child, std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    int status = 0;
    pid_t reaped = 0;
    while ((reaped = waitpid(child, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // A timeout, a failed waitpid and death by a signal all give nullopt; in the last case the
    // child is already reaped.
    if (reaped != child || !WIFEXITED(status)) {
        return std::nullopt;
    }
    return WEXITSTATUS(status);
}

bool ToolsInstalled(const std::vector<const char*>& tools) {
    for (const char* tool : tools) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
            qInfo("SKIP: %s is not installed", tool);
            return false;
        }
    }
    return true;
}

int RunWithVirtualDisplay(QObject& test, int argc, char* argv[]) {
    return ToolsInstalled({"Xvfb", "xclip"}) ? QTest::qExec(&test, argc, argv) : kSkipped;
}

}  // namespace huemint::test
