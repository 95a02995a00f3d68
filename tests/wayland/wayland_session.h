#pragma once
// A headless Sway session of the test's own, with XWayland, a virtual keyboard (wtype), a
// virtual pointer and the clipboard tools, for driving the real program from outside.

#include "tests/wayland/compositor_session.h"
#include "tests/wayland/session_pointer.h"

#include <QByteArray>
#include <QImage>
#include <QJsonDocument>
#include <QObject>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

namespace huemint::test {

struct SessionOptions {
    struct Output {
        QPoint position;  // in the layout, in logical pixels
        double scale = 1;
        friend bool operator==(const Output&, const Output&) = default;
    };
    QSize outputSize{800, 600};  // each output's mode, in device pixels
    std::vector<Output> outputs{Output{}};
    bool xwayland = true;
    bool floating = false;  // every window floats at its own size instead of being tiled

    friend bool operator==(const SessionOptions&, const SessionOptions&) = default;

    // One output at the scale, of the same 800 x 600 logical pixels as at scale 1.
    static SessionOptions Scaled(double scale) {
        SessionOptions options;
        options.outputSize *= scale;
        options.outputs.front().scale = scale;
        return options;
    }
};

// A window as Sway's tree shows it.
struct SwayWindow {
    qint64 pid = 0;
    QString title;
    QString appId;  // empty for X11 windows
    QString shell;  // "xdg_shell" or "xwayland"
    QRect rect;     // its content in the layout, in logical pixels
    bool focused = false;
};

// Starts Sway as an unprivileged user (`nobody` when the test runs as root) on headless
// outputs. Destroying it ends Sway, which ends XWayland and the clients; Sway also ends
// with the test process.
class WaylandSession final : public CompositorSession {
public:
    explicit WaylandSession(const SessionOptions& options = {});
    ~WaylandSession();
    WaylandSession(const WaylandSession&) = delete;
    WaylandSession& operator=(const WaylandSession&) = delete;

    bool IsRunning() const override { return !waylandDisplay_.isEmpty(); }
    // The absolute path of the compositor's socket, for WAYLAND_DISPLAY.
    const QString& WaylandDisplay() const { return waylandDisplay_; }
    // XWayland's display, such as ":1"; empty without XWayland.
    QString XDisplay() const override { return xDisplay_; }
    // The runtime folder of the clients: the test's own, not Sway's.
    QString RuntimeDir() const { return clientRuntime_.path(); }
    // The layout's bounding size, in logical pixels.
    QSize LayoutExtent() const { return extent_; }

    QProcessEnvironment Environment() const override;

    // swaymsg's answer to its arguments; empty when it failed.
    QByteArray Swaymsg(const QStringList& arguments) const;
    std::vector<SwayWindow> Windows() const;
    // The first window of the process, or with the title, once it shows.
    std::optional<SwayWindow> WaitForWindow(qint64 pid,
                                            std::chrono::milliseconds patience = std::chrono::seconds(20)) const;
    std::optional<SwayWindow> WaitForWindow(const QString& title,
                                            std::chrono::milliseconds patience = std::chrono::seconds(20)) const;

    bool WaitForFocus(qint64 pid, std::chrono::milliseconds patience = std::chrono::seconds(20)) override;
    // Types into the focused window with wtype: characters, '\t' for Tab, '\x1b' for Esc.
    bool Type(const QString& text) override;
    // Presses and releases a key by its XKB name, such as "Return" or "F1".
    bool Key(const QString& name) override;
    // A click of the session's pointer.
    bool PressButton(qint64 pid, const QString& caption, QPoint at) override;
    // Presses and releases the keys in turn, with one keymap: each wtype brings its own,
    // which an X program through XWayland may read only once the next one is in place.
    bool Keys(const QStringList& names) const;
    // Presses a key with modifiers held, such as Key("q", {"ctrl"}); modifiers as wtype names them.
    bool Key(const QString& name, const QStringList& modifiers) const;

    // The layout as grim sees it, at the outputs' device pixels; null when grim failed.
    QImage Screenshot() const;

    // The pointer, made at start so every client sees it from the beginning.
    SessionPointer& Pointer() { return *pointer_; }

    void Stop();

    // The first window that satisfies `wanted`, once it shows.
    std::optional<SwayWindow> WaitFor(const std::function<bool(const SwayWindow&)>& wanted,
                                      std::chrono::milliseconds patience = std::chrono::seconds(20)) const;

private:
    bool StartXWayland();
    bool ReadLayoutExtent();
    bool HoldKeyboard();
    QJsonDocument Ask(const QString& type) const;  // swaymsg -t type

    QTemporaryDir swayRuntime_;
    QTemporaryDir clientRuntime_;
    QProcess sway_;
    QProcess keyboard_;
    QString waylandDisplay_;
    QString swaySocket_;
    QString xDisplay_;
    QSize extent_;
    std::optional<SessionPointer> pointer_;
};

// The programs a Sway session and the tests in it run.
QStringList SwaySessionTools();

// The first of the tools that is not installed, or an empty string.
QString FirstMissingTool(const QStringList& tools);

// Runs the Qt Test object, or reports it skipped where Sway or a tool is missing.
int RunWithWaylandSession(QObject& test, int argc, char* argv[]);

}  // namespace huemint::test
