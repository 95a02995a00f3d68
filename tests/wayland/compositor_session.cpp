#include "tests/wayland/compositor_session.h"

#include <thread>

namespace huemint::test {
namespace {

constexpr int kProcessTimeoutMs = 10000;
constexpr auto kPollInterval = std::chrono::milliseconds(50);

}  // namespace

bool PollUntil(const std::function<bool()>& done, std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    return true;
}

bool Finished(QProcess& process) {
    if (!process.waitForFinished(kProcessTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        return false;
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

QProcessEnvironment CompositorSession::NativeEnvironment() const {
    QProcessEnvironment environment = Environment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    // Qt's Wayland platform leaves its protocol objects allocated at exit, and with them
    // the clipboard's last data; the leak checks of the sanitizer build are left to the
    // other platforms' runs.
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
    return environment;
}

QProcessEnvironment CompositorSession::XWaylandEnvironment() const {
    QProcessEnvironment environment = Environment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("DISPLAY"), XDisplay());
    return environment;
}

bool CompositorSession::RunTool(const QString& program, const QStringList& arguments) const {
    QProcess tool;
    tool.setProcessEnvironment(Environment());
    tool.setProcessChannelMode(QProcess::ForwardedChannels);
    tool.start(program, arguments);
    return Finished(tool);
}

QByteArray CompositorSession::Paste() const {
    QProcess paste;
    paste.setProcessEnvironment(Environment());
    paste.setStandardErrorFile(QProcess::nullDevice());
    paste.start(QStringLiteral("wl-paste"), {QStringLiteral("--no-newline")});
    if (!Finished(paste)) {
        return {};
    }
    return paste.readAllStandardOutput();
}

bool CompositorSession::Copy(const QByteArray& text) const {
    // wl-copy serves the text from a background copy of itself, which must not hold on to
    // the pipes of this one.
    QProcess copy;
    copy.setProcessEnvironment(Environment());
    copy.setStandardOutputFile(QProcess::nullDevice());
    copy.setStandardErrorFile(QProcess::nullDevice());
    copy.start(QStringLiteral("wl-copy"));
    copy.write(text);
    copy.closeWriteChannel();
    // Where the compositor offers no data control, the background copy takes the focus with
    // a surface of its own to set the clipboard, after the first has ended: a program started
    // at once could lose its keys to it, or its own copy be replaced.
    return Finished(copy) && PollUntil([&] { return Paste() == text; }, std::chrono::seconds(5));
}

}  // namespace huemint::test
