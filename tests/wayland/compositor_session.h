#pragma once
// A headless Wayland compositor of the test's own, with XWayland: what the suites that run
// on every compositor need of it. Sway (wayland_session.h), KWin and mutter
// (desktop_session.h) stand behind it.

#include <QByteArray>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>

namespace huemint::test {

class CompositorSession {
public:
    virtual ~CompositorSession() = default;

    virtual bool IsRunning() const = 0;
    // XWayland's display, such as ":1"; empty without XWayland.
    virtual QString XDisplay() const = 0;

    // The environment of a client of the session, without DISPLAY: what the tools and the
    // program see in a Wayland session.
    virtual QProcessEnvironment Environment() const = 0;
    // The program's environment to run natively (QT_QPA_PLATFORM=wayland), without the
    // sanitizer's leak check.
    QProcessEnvironment NativeEnvironment() const;
    // The program's environment to run through XWayland (QT_QPA_PLATFORM=xcb, DISPLAY and
    // what else an X client needs to be let in).
    virtual QProcessEnvironment XWaylandEnvironment() const;

    // Waits until a window of the process shows and has the keyboard focus.
    virtual bool WaitForFocus(qint64 pid, std::chrono::milliseconds patience = std::chrono::seconds(20)) = 0;
    // Types into the focused window: characters, '\t' for Tab, '\x1b' for Esc.
    virtual bool Type(const QString& text) = 0;
    // Presses and releases a key by its XKB name, such as "Return", "Escape" or "Shift_L".
    virtual bool Key(const QString& name) = 0;
    // Presses a push button of the process's focused window as a user does: with the pointer
    // at `at` (from the window's bottom left corner, in logical pixels) where the session
    // knows the window's place, otherwise by its caption through the accessibility interface.
    virtual bool PressButton(qint64 pid, const QString& caption, QPoint at) = 0;

    // The clipboard text as wl-paste reads it; empty when there is none or wl-paste hangs.
    QByteArray Paste() const;
    // Sets the clipboard as another program, wl-copy, does, and waits until it is set.
    bool Copy(const QByteArray& text) const;

protected:
    // Runs a tool of the session to its end; true when it ended well.
    bool RunTool(const QString& program, const QStringList& arguments) const;
};

// Polls until `done` holds or the time is up.
bool PollUntil(const std::function<bool()>& done, std::chrono::milliseconds patience);
// Waits for a tool's end, killing it after ten seconds; true when it ended with status 0.
bool Finished(QProcess& process);

}  // namespace huemint::test
