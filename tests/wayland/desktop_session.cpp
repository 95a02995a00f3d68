#include "tests/wayland/desktop_session.h"

#include "tests/support/path_from_build.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <csignal>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace huemint::test {
namespace {

constexpr int kProcessTimeoutMs = 10000;

// Ends a process and, by its process group, what it started.
void EndGroup(QProcess& process) {
    if (process.state() == QProcess::NotRunning) {
        return;
    }
    const auto group = static_cast<pid_t>(process.processId());
    process.terminate();
    if (!process.waitForFinished(kProcessTimeoutMs)) {
        process.kill();
        process.waitForFinished();
    }
    kill(-group, SIGKILL);
}

void OwnGroup(QProcess& process) {
    process.setChildProcessModifier([] {
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGTERM);
    });
}

}  // namespace

DesktopSession::DesktopSession(QString desktop) : desktop_(std::move(desktop)) {}

DesktopSession::~DesktopSession() { Stop(); }

void DesktopSession::Stop() {
    accessibility_.reset();
    waylandDisplay_.clear();
    xDisplay_.clear();
    for (const std::unique_ptr<QProcess>& service : services_) {
        EndGroup(*service);
    }
    services_.clear();
    EndGroup(compositor_);
    EndGroup(bus_);
    EndGroup(systemBus_);
}

bool DesktopSession::StartBus(QProcess& bus, const QString& socket, QString& address) {
    // What the bus starts, the accessibility bus among them, puts its sockets in the
    // session's runtime folder: in a folder shared with another session run at the same
    // time, one accessibility bus would take the other's place.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
    environment.insert(QStringLiteral("HOME"), runtime_.path());
    environment.remove(QStringLiteral("DISPLAY"));
    bus.setProcessEnvironment(environment);
    bus.setProgram(QStringLiteral("dbus-daemon"));
    bus.setArguments({QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address"),
                      QStringLiteral("--address=unix:path=") + runtime_.filePath(socket)});
    OwnGroup(bus);
    bus.start();
    while (!bus.canReadLine() && bus.waitForReadyRead(kProcessTimeoutMs)) {
    }
    address = QString::fromLocal8Bit(bus.readLine().trimmed());
    return !address.isEmpty();
}

bool DesktopSession::StartSystemBus() {
    // A bus daemon of the session kind will do: nothing on it is asked for, it need only be there.
    return runtime_.isValid() && StartBus(systemBus_, QStringLiteral("system-bus"), systemBusAddress_);
}

bool DesktopSession::StartService(const QString& program, const QString& name, const QProcessEnvironment& extra) {
    QProcess& service = *services_.emplace_back(std::make_unique<QProcess>());
    QProcessEnvironment environment = Environment();
    environment.insert(QStringLiteral("HOME"), runtime_.path());
    environment.insert(extra);
    service.setProcessEnvironment(environment);
    service.setStandardOutputFile(QProcess::nullDevice());
    service.setStandardErrorFile(runtime_.filePath(QFileInfo(program).fileName() + QStringLiteral(".log")));
    OwnGroup(service);
    service.start(program, {});
    QDBusConnection bus = QDBusConnection::connectToBus(sessionBus_, QStringLiteral("huemint-service-check"));
    const bool owned = service.waitForStarted() && PollUntil(
                                                       [&] {
                                                           return bus.interface()->isServiceRegistered(name).value() ||
                                                                  service.state() != QProcess::Running;
                                                       },
                                                       std::chrono::seconds(20)) &&
                       service.state() == QProcess::Running;
    QDBusConnection::disconnectFromBus(QStringLiteral("huemint-service-check"));
    if (!owned) {
        QFile log(runtime_.filePath(QFileInfo(program).fileName() + QStringLiteral(".log")));
        qWarning("%s did not start: %s", qPrintable(program),
                 log.open(QIODevice::ReadOnly) ? log.readAll().right(2000).constData() : "(no log)");
    }
    return owned;
}

bool DesktopSession::Start(const QString& program, const QStringList& arguments, const QString& socket,
                           const QProcessEnvironment& extra) {
    // XWayland's sockets go where every X server's go; the folder is there on a desktop.
    if (!QDir().mkpath(QStringLiteral("/tmp/.X11-unix")) || chmod("/tmp/.X11-unix", 01777) != 0 ||
        !runtime_.isValid() || !StartBus(bus_, QStringLiteral("bus"), sessionBus_)) {
        return false;
    }
    QProcessEnvironment environment = extra;
    environment.insert(QStringLiteral("HOME"), runtime_.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
    environment.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), sessionBus_);
    environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), desktop_);
    environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    if (!systemBusAddress_.isEmpty()) {
        environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), systemBusAddress_);
    }
    compositor_.setProcessEnvironment(environment);
    compositor_.setWorkingDirectory(runtime_.path());
    compositor_.setStandardOutputFile(QProcess::nullDevice());
    compositor_.setStandardErrorFile(runtime_.filePath(QStringLiteral("compositor.log")));
    OwnGroup(compositor_);
    compositor_.start(program, arguments);
    const QString path = runtime_.filePath(socket);
    if (!compositor_.waitForStarted() ||
        !PollUntil([&] { return QFile::exists(path) || compositor_.state() != QProcess::Running; },
                   std::chrono::seconds(20)) ||
        compositor_.state() != QProcess::Running) {
        return false;
    }
    waylandDisplay_ = path;
    accessibility_.emplace(sessionBus_);
    return true;
}

void DesktopSession::SetXDisplay(const QString& display, const QString& authority) {
    xDisplay_ = display;
    xAuthority_ = authority;
}

QByteArray DesktopSession::Log() const {
    QFile log(runtime_.filePath(QStringLiteral("compositor.log")));
    return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
}

QProcessEnvironment DesktopSession::Environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), waylandDisplay_);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
    environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), desktop_);
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), sessionBus_);
    // Qt offers its windows to assistive technology only where a screen reader is on.
    environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    return environment;
}

QProcessEnvironment DesktopSession::XWaylandEnvironment() const {
    QProcessEnvironment environment = CompositorSession::XWaylandEnvironment();
    environment.insert(QStringLiteral("XAUTHORITY"), xAuthority_);
    return environment;
}

bool DesktopSession::WaitForFocus(qint64 pid, std::chrono::milliseconds patience) {
    return PollUntil([&] { return accessibility_->IsActive(pid, QStringLiteral("Huemint")); }, patience);
}

bool DesktopSession::PressButton(qint64 pid, const QString& caption, QPoint /*at*/) {
    return accessibility_->Press(pid, caption);
}

// KWin: the installed program carries a file capability, which a process without it in
// its bounding set (as in a container) may not exec; a copy has none.
KWinSession::KWinSession(Portals portals) : DesktopSession(QStringLiteral("KDE")) {
    const QString kwin = copy_.filePath(QStringLiteral("kwin_wayland"));
    const QString xFile = copy_.filePath(QStringLiteral("x"));
    // KWin starts the program named after its options once XWayland is up, with its
    // DISPLAY and XAUTHORITY; a script, since KWin takes no shell command.
    QFile tellX(copy_.filePath(QStringLiteral("tell-x")));
    const QByteArray script = "#!/bin/sh\nprintf '%s\\n%s\\n' \"$DISPLAY\" \"$XAUTHORITY\" >" +
                              QFile::encodeName(xFile) + ".part && mv " + QFile::encodeName(xFile) + ".part " +
                              QFile::encodeName(xFile) + '\n';
    QProcessEnvironment environment;
    // Fake input is for programs KWin trusts, by their desktop files; the test's is not one.
    environment.insert(QStringLiteral("KWIN_WAYLAND_NO_PERMISSION_CHECKS"), QStringLiteral("1"));
    if (portals == Portals::Kde) {
        // The colour picker is an effect of KWin's compositing, which needs GL: Mesa's, in software.
        environment.insert(QStringLiteral("LIBGL_ALWAYS_SOFTWARE"), QStringLiteral("1"));
    }
    // A key held a moment too long on a busy machine must not repeat.
    QDir().mkpath(RuntimePath(QStringLiteral(".config")));
    QFile input(RuntimePath(QStringLiteral(".config/kcminputrc")));
    if (!input.open(QIODevice::WriteOnly) || input.write("[Keyboard]\nKeyRepeat=nothing\n") < 0) {
        return;
    }
    input.close();
    // Each row's new window must take the focus from the one before, at once, as a window
    // started by the user does; KWin's focus stealing prevention would judge by timing.
    QFile windows(RuntimePath(QStringLiteral(".config/kwinrc")));
    if (!windows.open(QIODevice::WriteOnly) || windows.write("[Windows]\nFocusStealingPreventionLevel=0\n") < 0) {
        return;
    }
    windows.close();
    if (!copy_.isValid() || !QFile::copy(QStringLiteral("/usr/bin/kwin_wayland"), kwin) ||
        !tellX.open(QIODevice::WriteOnly) || tellX.write(script) != script.size() ||
        !tellX.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner) ||
        (tellX.close(), false) ||
        !Start(kwin,
               {QStringLiteral("--virtual"), QStringLiteral("--xwayland"), QStringLiteral("--socket"),
                QStringLiteral("wayland-kwin"), QStringLiteral("--width"), QStringLiteral("800"),
                QStringLiteral("--height"), QStringLiteral("600"), tellX.fileName()},
               QStringLiteral("wayland-kwin"), environment)) {
        Stop();
        return;
    }
    QFile x(xFile);
    if (!PollUntil([&] { return x.exists(); }, std::chrono::seconds(20)) || !x.open(QIODevice::ReadOnly)) {
        Stop();
        return;
    }
    const QList<QByteArray> lines = x.readAll().split('\n');
    SetXDisplay(QString::fromLocal8Bit(lines.value(0)), QString::fromLocal8Bit(lines.value(1)));
    input_.emplace();
    input_->setProcessEnvironment(Environment());
    input_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    input_->start(PathFromBuild("HUEMINT_TEST_FAKE_INPUT"), {QStringLiteral("800"), QStringLiteral("600")});
    while (!input_->canReadLine() && input_->waitForReadyRead(kProcessTimeoutMs)) {
    }
    if (input_->readLine() != "ready\n") {
        Stop();
        return;
    }
    // The KDE portal started by D-Bus activation would lack the Wayland display, and end.
    QProcessEnvironment portal;
    portal.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    if (portals == Portals::Kde && !(StartService(QStringLiteral(HUEMINT_KDE_PORTAL),
                                     QStringLiteral("org.freedesktop.impl.portal.desktop.kde"), portal) &&
                        StartService(QStringLiteral("/usr/libexec/xdg-desktop-portal"),
                                     QStringLiteral("org.freedesktop.portal.Desktop")))) {
        Stop();
    }
}

KWinSession::~KWinSession() {
    if (input_) {
        input_->closeWriteChannel();
        Finished(*input_);
    }
    Stop();
}

bool KWinSession::Press(const QList<int>& codes) {
    QByteArray commands;
    for (const int code : codes) {
        commands += "press " + QByteArray::number(code) + '\n';
    }
    for (auto code = codes.rbegin(); code != codes.rend(); ++code) {
        commands += "release " + QByteArray::number(*code) + '\n';
    }
    return Send(commands, static_cast<int>(codes.size() * 2));
}

bool KWinSession::Send(const QByteArray& commands, int count) {
    input_->write(commands);
    for (int answers = 0; answers < count; ++answers) {
        while (!input_->canReadLine() && input_->waitForReadyRead(kProcessTimeoutMs)) {
        }
        if (input_->readLine() != "ok\n") {
            return false;
        }
    }
    return true;
}

bool KWinSession::ClickAt(QPoint at) {
    return Send("move " + QByteArray::number(at.x()) + ' ' + QByteArray::number(at.y()) + "\nclick left\n", 2);
}

namespace {

constexpr int kShift = 42;  // the left Shift's evdev code

// The evdev codes of the keys of a US keyboard, by their XKB names.
const QHash<QString, int> kKeyCodes = {
    {QStringLiteral("Escape"), 1}, {QStringLiteral("Tab"), 15},    {QStringLiteral("Return"), 28},
    {QStringLiteral("Shift_L"), kShift}, {QStringLiteral("space"), 57}, {QStringLiteral("F1"), 59},
    {QStringLiteral("F2"), 60},    {QStringLiteral("F3"), 61},     {QStringLiteral("F4"), 62}};

// The codes that type the character, Shift first where it takes one; empty for one not on the keyboard.
QList<int> CodesOf(QChar character) {
    static const QString kRows[] = {QStringLiteral("1234567890"), QStringLiteral("qwertyuiop"),
                                    QStringLiteral("asdfghjkl"), QStringLiteral("zxcvbnm")};
    static const int kRowStarts[] = {2, 16, 30, 44};
    static const QString kShifted = QStringLiteral("!@#$%^&*()");
    switch (character.unicode()) {
    case '\t':
        return {kKeyCodes.value(QStringLiteral("Tab"))};
    case ' ':
        return {kKeyCodes.value(QStringLiteral("space"))};
    case '\x1b':
        return {kKeyCodes.value(QStringLiteral("Escape"))};
    default:
        break;
    }
    if (const qsizetype shifted = kShifted.indexOf(character); shifted >= 0) {
        return {kShift, kRowStarts[0] + static_cast<int>(shifted)};
    }
    for (std::size_t row = 0; row < std::size(kRows); ++row) {
        if (const qsizetype column = kRows[row].indexOf(character.toLower()); column >= 0) {
            const int code = kRowStarts[row] + static_cast<int>(column);
            return character.isUpper() ? QList<int>{kShift, code} : QList<int>{code};
        }
    }
    return {};
}

}  // namespace

bool KWinSession::Type(const QString& text) {
    for (const QChar character : text) {
        const QList<int> codes = CodesOf(character);
        if (codes.isEmpty() || !Press(codes)) {
            return false;
        }
    }
    return true;
}

bool KWinSession::Key(const QString& name) { return kKeyCodes.contains(name) && Press({kKeyCodes.value(name)}); }

namespace {

constexpr char kRemoteDesktop[] = "org.gnome.Mutter.RemoteDesktop";
constexpr char kRemoteDesktopSession[] = "org.gnome.Mutter.RemoteDesktop.Session";

// X keysyms by their names, for the keys that type no character.
const QHash<QString, uint> kKeysyms = {{QStringLiteral("Escape"), 0xff1b}, {QStringLiteral("Tab"), 0xff09},
                                        {QStringLiteral("Return"), 0xff0d}, {QStringLiteral("Shift_L"), 0xffe1},
                                        {QStringLiteral("F1"), 0xffbe},     {QStringLiteral("F2"), 0xffbf},
                                        {QStringLiteral("F3"), 0xffc0},     {QStringLiteral("F4"), 0xffc1}};

}  // namespace

MutterSession::MutterSession(Desktop desktop) : DesktopSession(QStringLiteral("GNOME")) {
    const bool shell = desktop == Desktop::GnomeShell;
    // A key held a moment too long on a busy machine must not repeat: mutter reads its
    // settings from a key file of the session's own.
    QDir().mkpath(RuntimePath(QStringLiteral(".config/glib-2.0/settings")));
    QFile settings(RuntimePath(QStringLiteral(".config/glib-2.0/settings/keyfile")));
    if (!settings.open(QIODevice::WriteOnly) ||
        settings.write("[org/gnome/desktop/peripherals/keyboard]\nrepeat=false\n") < 0) {
        return;
    }
    settings.close();
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("keyfile"));
    // GNOME Shell finds the seats of systemd's login manager, and then wants a system bus,
    // though an empty one.
    if (shell && !StartSystemBus()) {
        return;
    }
    const QStringList common = {QStringLiteral("--headless"), QStringLiteral("--virtual-monitor"),
                                QStringLiteral("800x600"), QStringLiteral("--wayland-display=wayland-mutter")};
    if (!Start(shell ? QStringLiteral("gnome-shell") : QStringLiteral("mutter"),
               shell ? QStringList{QStringLiteral("--wayland")} + common : common, QStringLiteral("wayland-mutter"),
               environment)) {
        Stop();
        return;
    }
    // mutter tells its X display only in its log; its X authority is a file of its runtime folder.
    static const QRegularExpression kDisplay(QStringLiteral("Using public X11 display (:[0-9]+)"));
    QRegularExpressionMatch display;
    const bool told = PollUntil([&] { return (display = kDisplay.match(QString::fromLocal8Bit(Log()))).hasMatch(); },
                                std::chrono::seconds(20));
    const QStringList authority =
        QDir(RuntimePath({})).entryList({QStringLiteral(".mutter-Xwaylandauth.*")}, QDir::Files | QDir::Hidden);
    if (!told || authority.isEmpty()) {
        Stop();
        return;
    }
    SetXDisplay(display.captured(1), RuntimePath(authority.front()));

    // The remote desktop session lasts as long as the connection that made it.
    bus_ = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(SessionBus(), QStringLiteral("mutter-input")));
    // mutter takes its names on the bus after it has begun to listen for clients.
    if (!PollUntil([this] { return bus_->interface()->isServiceRegistered(QLatin1String(kRemoteDesktop)).value(); },
                   std::chrono::seconds(20))) {
        Stop();
        return;
    }
    const QDBusMessage created = bus_->call(QDBusMessage::createMethodCall(
        QLatin1String(kRemoteDesktop), QStringLiteral("/org/gnome/Mutter/RemoteDesktop"), QLatin1String(kRemoteDesktop),
        QStringLiteral("CreateSession")));
    if (created.type() != QDBusMessage::ReplyMessage || created.arguments().isEmpty()) {
        Stop();
        return;
    }
    remoteDesktop_ = created.arguments().front().value<QDBusObjectPath>().path();
    const QDBusMessage started = bus_->call(QDBusMessage::createMethodCall(
        QLatin1String(kRemoteDesktop), remoteDesktop_, QLatin1String(kRemoteDesktopSession), QStringLiteral("Start")));
    // The seat has a keyboard from the first key on, which the clipboard tools need.
    if (started.type() != QDBusMessage::ReplyMessage || !Key(QStringLiteral("Shift_L"))) {
        Stop();
        return;
    }
    if (shell && !(AllowScreenshots() && StartService(QStringLiteral("/usr/libexec/xdg-desktop-portal-gnome"),
                                                      QStringLiteral("org.freedesktop.impl.portal.desktop.gnome")) &&
                   StartService(QStringLiteral("/usr/libexec/xdg-desktop-portal"),
                                QStringLiteral("org.freedesktop.portal.Desktop")) &&
                   Key(QStringLiteral("Escape")))) {  // the overview GNOME Shell opens with
        Stop();
    }
}

// As a user's "Allow" in the portal's dialog does, once for every program outside a sandbox.
bool MutterSession::AllowScreenshots() {
    QDBusMessage allow = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.impl.portal.PermissionStore"), QStringLiteral("/org/freedesktop/impl/portal/PermissionStore"),
        QStringLiteral("org.freedesktop.impl.portal.PermissionStore"), QStringLiteral("SetPermission"));
    allow.setArguments({QStringLiteral("screenshot"), true, QStringLiteral("screenshot"), QString(),
                        QStringList{QStringLiteral("yes")}});
    return bus_->call(allow, QDBus::Block, 20000).type() == QDBusMessage::ReplyMessage;
}

MutterSession::~MutterSession() {
    if (bus_) {
        bus_.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("mutter-input"));
    }
    Stop();
}

bool MutterSession::Notify(const QString& method, const QVariantList& arguments) {
    QDBusMessage message = QDBusMessage::createMethodCall(QLatin1String(kRemoteDesktop), remoteDesktop_,
                                                          QLatin1String(kRemoteDesktopSession), method);
    message.setArguments(arguments);
    return bus_->call(message).type() == QDBusMessage::ReplyMessage;
}

bool MutterSession::Keysym(uint keysym, bool pressed) {
    return Notify(QStringLiteral("NotifyKeyboardKeysym"), {keysym, pressed});
}

bool MutterSession::MovePointer(QPoint by) {
    return Notify(QStringLiteral("NotifyPointerMotionRelative"), {static_cast<double>(by.x()), static_cast<double>(by.y())});
}

bool MutterSession::LeftButton(bool pressed) {
    constexpr int kLeftButton = 0x110;  // BTN_LEFT
    return Notify(QStringLiteral("NotifyPointerButton"), {kLeftButton, pressed});
}

bool MutterSession::ClickAt(QPoint at) {
    return MovePointer({-10000, -10000}) && MovePointer(at) && LeftButton(true) && LeftButton(false);
}

bool MutterSession::Type(const QString& text) {
    for (const QChar character : text) {
        // mutter presses Shift itself for the characters that need it.
        const uint keysym = character == u'\t'     ? kKeysyms.value(QStringLiteral("Tab"))
                            : character == u'\x1b' ? kKeysyms.value(QStringLiteral("Escape"))
                                                   : character.unicode();
        if (!Keysym(keysym, true) || !Keysym(keysym, false)) {
            return false;
        }
    }
    return true;
}

bool MutterSession::Key(const QString& name) {
    return kKeysyms.contains(name) && Keysym(kKeysyms.value(name), true) && Keysym(kKeysyms.value(name), false);
}

}  // namespace huemint::test
