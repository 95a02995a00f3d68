#pragma once
// The headless compositors of the big desktops, KWin and mutter, each with XWayland and a
// session bus of the test's own. Neither tells other clients about windows, so windows and
// buttons are found through the accessibility interface; each has its own way in for keys.

#include "tests/wayland/accessibility.h"
#include "tests/wayland/compositor_session.h"

#include <QProcess>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <vector>

class QDBusConnection;

namespace huemint::test {

class DesktopSession : public CompositorSession {
public:
    ~DesktopSession() override;
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;

    bool IsRunning() const override { return !waylandDisplay_.isEmpty(); }
    QString XDisplay() const override { return xDisplay_; }
    QProcessEnvironment Environment() const override;
    QProcessEnvironment XWaylandEnvironment() const override;
    // The program's main window, by its title.
    bool WaitForFocus(qint64 pid, std::chrono::milliseconds patience = std::chrono::seconds(20)) override;
    // Through the accessibility interface: neither compositor tells where a window is.
    bool PressButton(qint64 pid, const QString& caption, QPoint at) override;
    // Moves the pointer to the place, in logical pixels, and clicks the left button there.
    virtual bool ClickAt(QPoint at) = 0;
    // The session's programs as assistive technology sees them.
    Accessibility& Accessible() { return *accessibility_; }

protected:
    // `desktop` is XDG_CURRENT_DESKTOP, as the desktop's own session sets it.
    explicit DesktopSession(QString desktop);
    // Starts the compositor with the session's bus, runtime folder and `environment`, and
    // waits until it listens on `socket` in the runtime folder.
    bool Start(const QString& program, const QStringList& arguments, const QString& socket,
               const QProcessEnvironment& environment);
    // Where X clients find XWayland, once the compositor has said.
    void SetXDisplay(const QString& display, const QString& authority);
    QString RuntimePath(const QString& name) const { return runtime_.filePath(name); }
    // What the compositor has written to its standard error.
    QByteArray Log() const;
    const QString& SessionBus() const { return sessionBus_; }
    // A system bus of the session's own, empty, for a compositor that wants one; before Start.
    bool StartSystemBus();
    // Starts a service of the desktop (a portal) as a client of the session, and waits
    // until it owns its name on the session bus.
    bool StartService(const QString& program, const QString& name, const QProcessEnvironment& extra = {});
    void Stop();

private:
    bool StartBus(QProcess& bus, const QString& socket, QString& address);

    QString desktop_;
    QTemporaryDir runtime_;
    QProcess bus_;
    QProcess systemBus_;
    QProcess compositor_;
    std::vector<std::unique_ptr<QProcess>> services_;
    QString sessionBus_;
    QString systemBusAddress_;
    QString waylandDisplay_;
    QString xDisplay_;
    QString xAuthority_;
    std::optional<Accessibility> accessibility_;
};

// KWin (kwin_wayland --virtual), typed at and pointed through its fake input protocol.
class KWinSession final : public DesktopSession {
public:
    enum class Portals {
        None,
        Kde,  // xdg-desktop-portal with xdg-desktop-portal-kde
    };
    explicit KWinSession(Portals portals = Portals::None);

    ~KWinSession() override;
    bool Type(const QString& text) override;
    bool Key(const QString& name) override;
    bool ClickAt(QPoint at) override;

private:
    // Sends the input tool its commands and waits for each one's answer.
    bool Send(const QByteArray& commands, int count);
    // Presses the keys of the evdev codes in turn, and releases them the other way round.
    bool Press(const QList<int>& codes);
    QTemporaryDir copy_;
    std::optional<QProcess> input_;
};

// mutter (mutter --headless), or GNOME Shell on it with the desktop portals, typed at
// and pointed through a remote desktop session of mutter's D-Bus interface, whose
// keyboard the seat gains with the first key.
class MutterSession final : public DesktopSession {
public:
    enum class Desktop {
        Mutter,      // mutter alone, with XWayland
        GnomeShell,  // GNOME Shell, with xdg-desktop-portal-gnome, screenshots allowed
    };
    explicit MutterSession(Desktop desktop = Desktop::Mutter);
    ~MutterSession() override;
    bool Type(const QString& text) override;
    bool Key(const QString& name) override;
    // From the top left corner; a long move may land a few dozen pixels short.
    bool ClickAt(QPoint at) override;
    // Moves the pointer by the distance, in logical pixels; the screen's edges stop it.
    bool MovePointer(QPoint by);
    // Presses or releases the left button.
    bool LeftButton(bool pressed);

private:
    bool AllowScreenshots();
    bool Keysym(uint keysym, bool pressed);
    bool Notify(const QString& method, const QVariantList& arguments);
    std::unique_ptr<QDBusConnection> bus_;
    QString remoteDesktop_;  // the remote desktop session's object
};

}  // namespace huemint::test
