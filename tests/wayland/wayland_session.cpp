#include "tests/wayland/wayland_session.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTest>

#include <csignal>
#include <pwd.h>
#include <sys/prctl.h>
#include <algorithm>
#include <unistd.h>

namespace huemint::test {
namespace {

constexpr int kSkipped = 77;  // SKIP_RETURN_CODE of these tests
constexpr int kProcessTimeoutMs = 10000;

// Sway's config: each output's mode, place and scale, and XWayland started at once, so
// that it keeps the access granted to the test's clients.
QByteArray Config(const SessionOptions& options) {
    QByteArray config;
    for (std::size_t index = 0; index < options.outputs.size(); ++index) {
        const SessionOptions::Output& output = options.outputs[index];
        config += QStringLiteral("output HEADLESS-%1 resolution %2x%3 position %4 %5 scale %6\n")
                      .arg(index + 1)
                      .arg(options.outputSize.width())
                      .arg(options.outputSize.height())
                      .arg(output.position.x())
                      .arg(output.position.y())
                      .arg(output.scale)
                      .toUtf8();
    }
    config += options.xwayland ? "xwayland force\n" : "xwayland disable\n";
    // A key held a moment too long on a busy machine must not repeat (a rate of 0 is none).
    config += "input type:keyboard repeat_rate 0\n";
    if (options.floating) {
        config += "for_window [all] floating enable\n";
    }
    return config;
}

void CollectWindows(const QJsonObject& node, std::vector<SwayWindow>& windows) {
    if (node.value("pid").toInteger() > 0) {
        const QJsonObject rect = node.value("rect").toObject();
        const QJsonObject content = node.value("window_rect").toObject();
        windows.push_back({node.value("pid").toInteger(), node.value("name").toString(),
                           node.value("app_id").toString(), node.value("shell").toString(),
                           QRect(rect.value("x").toInt() + content.value("x").toInt(),
                                 rect.value("y").toInt() + content.value("y").toInt(), content.value("width").toInt(),
                                 content.value("height").toInt()),
                           node.value("focused").toBool()});
    }
    for (const char* children : {"nodes", "floating_nodes"}) {
        for (const QJsonValue child : node.value(QLatin1String(children)).toArray()) {
            CollectWindows(child.toObject(), windows);
        }
    }
}

}  // namespace

WaylandSession::WaylandSession(const SessionOptions& options) {
    if (!swayRuntime_.isValid() || !clientRuntime_.isValid()) {
        return;
    }
    const QString runtime = swayRuntime_.path();
    QFile config(runtime + QStringLiteral("/config"));
    if (!config.open(QIODevice::WriteOnly) || config.write(Config(options)) < 0) {
        return;
    }
    config.close();

    // Sway refuses to run as root: as root, the session belongs to nobody.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("HOME"), runtime);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    environment.insert(QStringLiteral("WLR_BACKENDS"), QStringLiteral("headless"));
    environment.insert(QStringLiteral("WLR_HEADLESS_OUTPUTS"), QString::number(options.outputs.size()));
    environment.insert(QStringLiteral("WLR_LIBINPUT_NO_DEVICES"), QStringLiteral("1"));
    environment.insert(QStringLiteral("WLR_RENDERER"), QStringLiteral("pixman"));
    sway_.setProcessEnvironment(environment);
    sway_.setWorkingDirectory(runtime);
    const QStringList sway = {QStringLiteral("sway"), QStringLiteral("-c"), config.fileName()};
    if (geteuid() == 0) {
        const passwd* nobody = getpwnam("nobody");
        if (nobody == nullptr || chown(runtime.toLocal8Bit().constData(), nobody->pw_uid, nobody->pw_gid) != 0) {
            return;
        }
        // Changing the user clears the parent-death signal; setpriv sets it again.
        sway_.setProgram(QStringLiteral("setpriv"));
        sway_.setArguments(QStringList{QStringLiteral("--reuid=%1").arg(nobody->pw_uid),
                                       QStringLiteral("--regid=%1").arg(nobody->pw_gid),
                                       QStringLiteral("--clear-groups"), QStringLiteral("--pdeathsig=TERM"),
                                       QStringLiteral("--")} +
                           sway);
    } else {
        sway_.setProgram(sway.front());
        sway_.setArguments(sway.mid(1));
    }
    // Its own process group, so that ending it ends what it started.
    sway_.setChildProcessModifier([] {
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGTERM);
    });
    sway_.setStandardOutputFile(QProcess::nullDevice());
    sway_.setStandardErrorFile(runtime + QStringLiteral("/sway.log"));
    sway_.start();
    if (!sway_.waitForStarted()) {
        return;
    }

    const QDir folder(runtime);
    const bool listening = PollUntil(
        [&] {
            const QStringList sockets = folder.entryList({QStringLiteral("sway-ipc.*.sock")}, QDir::System);
            if (sockets.isEmpty() || sway_.state() != QProcess::Running) {
                return sway_.state() != QProcess::Running;
            }
            swaySocket_ = folder.filePath(sockets.front());
            return !Ask(QStringLiteral("get_version")).isNull();
        },
        std::chrono::seconds(10));
    const QStringList displays = folder.entryList({QStringLiteral("wayland-*")}, QDir::System);
    if (!listening || sway_.state() != QProcess::Running || displays.isEmpty() || !ReadLayoutExtent()) {
        Stop();
        return;
    }
    waylandDisplay_ = folder.filePath(displays.front());
    if (options.xwayland && !StartXWayland()) {
        Stop();
        return;
    }
    if (!HoldKeyboard()) {
        Stop();
        return;
    }
    pointer_.emplace(Environment(), extent_);
    if (!pointer_->IsReady()) {
        Stop();
    }
}

bool WaylandSession::HoldKeyboard() {
    // Each wtype brings a keyboard of its own; where the seat had none, a client asks for
    // its keyboard only once the first keys are on their way, and misses them. A wtype
    // that only waits keeps a keyboard on the seat for the whole session.
    keyboard_.setProcessEnvironment(Environment());
    keyboard_.setProcessChannelMode(QProcess::ForwardedChannels);
    keyboard_.start(QStringLiteral("wtype"), {QStringLiteral("-s"), QStringLiteral("2000000")});
    if (!keyboard_.waitForStarted()) {
        return false;
    }
    constexpr int kKeyboard = 2;  // of wl_seat's capabilities
    return PollUntil(
        [this] {
            const QJsonArray seats = Ask(QStringLiteral("get_seats")).array();
            return keyboard_.state() != QProcess::Running ||
                   (!seats.isEmpty() && (seats.first().toObject().value("capabilities").toInt() & kKeyboard) != 0);
        },
        std::chrono::seconds(10)) &&
           keyboard_.state() == QProcess::Running;
}

WaylandSession::~WaylandSession() { Stop(); }

void WaylandSession::Stop() {
    pointer_.reset();
    if (keyboard_.state() != QProcess::NotRunning) {
        keyboard_.kill();
        keyboard_.waitForFinished();
    }
    waylandDisplay_.clear();
    xDisplay_.clear();
    if (sway_.state() == QProcess::NotRunning) {
        return;
    }
    const auto group = static_cast<pid_t>(sway_.processId());
    sway_.terminate();
    if (!sway_.waitForFinished(kProcessTimeoutMs)) {
        sway_.kill();
        sway_.waitForFinished();
    }
    kill(-group, SIGKILL);  // what it started and left behind
}

bool WaylandSession::ReadLayoutExtent() {
    QRect layout;
    const QJsonArray outputs = Ask(QStringLiteral("get_outputs")).array();
    for (const QJsonValue output : outputs) {
        const QJsonObject rect = output.toObject().value("rect").toObject();
        layout |= QRect(rect.value("x").toInt(), rect.value("y").toInt(), rect.value("width").toInt(),
                        rect.value("height").toInt());
    }
    extent_ = QSize(layout.right() + 1, layout.bottom() + 1);
    return !layout.isEmpty() && layout.topLeft() == QPoint(0, 0);
}

bool WaylandSession::StartXWayland() {
    // A command Sway runs tells XWayland's display, after letting the test's user in: the
    // server belongs to Sway's user.
    const passwd* user = getpwuid(geteuid());
    const QString file = swayRuntime_.filePath(QStringLiteral("display"));
    const QString command =
        QStringLiteral("xhost +si:localuser:%1 >/dev/null && echo $DISPLAY >%2.part && mv %2.part %2")
            .arg(QString::fromLocal8Bit(user != nullptr ? user->pw_name : "root"), file);
    if (Swaymsg({QStringLiteral("exec"), command}).isEmpty()) {
        return false;
    }
    QFile display(file);
    if (!PollUntil([&] { return display.exists(); }, std::chrono::seconds(10)) || !display.open(QIODevice::ReadOnly)) {
        return false;
    }
    xDisplay_ = QString::fromLocal8Bit(display.readAll().trimmed());
    return xDisplay_.startsWith(QLatin1Char(':'));
}

QProcessEnvironment WaylandSession::Environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), waylandDisplay_);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), RuntimeDir());
    environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    environment.insert(QStringLiteral("SWAYSOCK"), swaySocket_);
    return environment;
}

QByteArray WaylandSession::Swaymsg(const QStringList& arguments) const {
    QProcess swaymsg;
    swaymsg.setStandardErrorFile(QProcess::nullDevice());
    swaymsg.start(QStringLiteral("swaymsg"),
                  QStringList{QStringLiteral("-s"), swaySocket_, QStringLiteral("-r")} + arguments);
    if (!Finished(swaymsg)) {
        return {};
    }
    return swaymsg.readAllStandardOutput();
}

QJsonDocument WaylandSession::Ask(const QString& type) const {
    return QJsonDocument::fromJson(Swaymsg({QStringLiteral("-t"), type}));
}

std::vector<SwayWindow> WaylandSession::Windows() const {
    std::vector<SwayWindow> windows;
    CollectWindows(Ask(QStringLiteral("get_tree")).object(), windows);
    return windows;
}

std::optional<SwayWindow> WaylandSession::WaitFor(const std::function<bool(const SwayWindow&)>& wanted,
                                                  std::chrono::milliseconds patience) const {
    // Sway places a new window in steps (its decorations come after it maps), so the
    // window counts once two looks in a row see it in the same place.
    std::optional<SwayWindow> found;
    PollUntil(
        [&] {
            std::optional<SwayWindow> seen;
            for (const SwayWindow& window : Windows()) {
                if (wanted(window)) {
                    seen = window;
                    break;
                }
            }
            const bool same = seen && found && seen->rect == found->rect;
            found = seen;
            return same;
        },
        patience);
    return found;
}

std::optional<SwayWindow> WaylandSession::WaitForWindow(qint64 pid, std::chrono::milliseconds patience) const {
    return WaitFor([pid](const SwayWindow& window) { return window.pid == pid; }, patience);
}

std::optional<SwayWindow> WaylandSession::WaitForWindow(const QString& title,
                                                        std::chrono::milliseconds patience) const {
    return WaitFor([&title](const SwayWindow& window) { return window.title == title; }, patience);
}

bool WaylandSession::Type(const QString& text) {
    return RunTool(QStringLiteral("wtype"), {QStringLiteral("--"), text});
}

bool WaylandSession::Key(const QString& name) { return Key(name, {}); }

bool WaylandSession::WaitForFocus(qint64 pid, std::chrono::milliseconds patience) {
    return WaitForWindow(pid, patience) && PollUntil(
                                               [&] {
                                                   const std::vector<SwayWindow> windows = Windows();
                                                   return std::any_of(windows.begin(), windows.end(),
                                                                      [pid](const SwayWindow& window) {
                                                                          return window.pid == pid && window.focused;
                                                                      });
                                               },
                                               patience);
}

bool WaylandSession::PressButton(qint64 pid, const QString& /*caption*/, QPoint at) {
    const std::optional<SwayWindow> window = WaitForWindow(pid);
    if (!window) {
        return false;
    }
    const QPoint target(window->rect.x() + at.x(), window->rect.bottom() + 1 - at.y());
    // A step beside the target first: a window that has shown under a pointer that has not
    // moved since may not have the pointer yet, as where an earlier window's button was.
    return pointer_->MoveTo(target.x() + 1, target.y()) && pointer_->MoveTo(target.x(), target.y()) &&
           pointer_->Click();
}

bool WaylandSession::Keys(const QStringList& names) const {
    QStringList arguments;
    for (const QString& name : names) {
        arguments << QStringLiteral("-k") << name;
    }
    return RunTool(QStringLiteral("wtype"), arguments);
}

bool WaylandSession::Key(const QString& name, const QStringList& modifiers) const {
    QStringList arguments;
    for (const QString& modifier : modifiers) {
        arguments << QStringLiteral("-M") << modifier;
    }
    arguments << QStringLiteral("-k") << name;
    for (const QString& modifier : modifiers) {
        arguments << QStringLiteral("-m") << modifier;
    }
    return RunTool(QStringLiteral("wtype"), arguments);
}

QImage WaylandSession::Screenshot() const {
    QProcess grim;
    grim.setProcessEnvironment(Environment());
    grim.setStandardErrorFile(QProcess::nullDevice());
    grim.start(QStringLiteral("grim"), {QStringLiteral("-t"), QStringLiteral("ppm"), QStringLiteral("-")});  // quicker than PNG
    if (!Finished(grim)) {
        return {};
    }
    return QImage::fromData(grim.readAllStandardOutput(), "PPM");
}

QStringList SwaySessionTools() {
    QStringList tools = {"sway", "swaymsg", "Xwayland", "xhost", "wtype", "wl-paste", "wl-copy", "grim"};
    if (geteuid() == 0) {
        tools << QStringLiteral("setpriv");
    }
    return tools;
}

QString FirstMissingTool(const QStringList& tools) {
    for (const QString& tool : tools) {
        if (QStandardPaths::findExecutable(tool).isEmpty()) {
            return tool;
        }
    }
    return {};
}

int RunWithWaylandSession(QObject& test, int argc, char* argv[]) {
    if (const QString missing = FirstMissingTool(SwaySessionTools()); !missing.isEmpty()) {
        qInfo("SKIP: %s is not installed", qPrintable(missing));
        return kSkipped;
    }
    return QTest::qExec(&test, argc, argv);
}

}  // namespace huemint::test
