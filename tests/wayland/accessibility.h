#pragma once
// The programs of a session as assistive technology sees them, through AT-SPI on the
// session's bus: which window of a process is active, and pressing its buttons as a
// screen reader's user does. For compositors that tell no other client about windows.

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QSize>
#include <QString>

#include <optional>
#include <vector>

namespace huemint::test {

class Accessibility {
public:
    // The session bus of the desktop whose programs to read.
    explicit Accessibility(QString sessionBus);
    ~Accessibility();
    Accessibility(const Accessibility&) = delete;
    Accessibility& operator=(const Accessibility&) = delete;

    // Whether a window of the process shows, with the title, and is the active one.
    bool IsActive(qint64 pid, const QString& title);
    // Performs the first action (a click) of the push button with the caption in the
    // process's active window.
    bool Press(qint64 pid, const QString& caption);
    // Whether the process's active window holds a label with the text.
    bool ShowsLabel(qint64 pid, const QString& text);
    // Whether the control with the name, and the role where one is given, has the keys in
    // the process's active window.
    bool HasFocus(qint64 pid, const QString& name, const QString& role = {});
    // The text of the control with the name, and the role where one is given, in the
    // process's active window, and its description; nothing where there is no such control.
    std::optional<QString> Text(qint64 pid, const QString& name, const QString& role = {});
    std::optional<QString> Description(qint64 pid, const QString& name);
    // The size of the process's active window, in logical pixels.
    std::optional<QSize> ActiveWindowSize(qint64 pid);

private:
    struct Node {
        QString service;
        QDBusObjectPath path;
    };
    // The accessibility bus, which its launcher starts on the first ask.
    QDBusConnection* Bus();
    std::optional<Node> ActiveWindow(qint64 pid);
    // The first of the window's descendants with the name, and the role where one is given.
    std::optional<Node> Find(const Node& window, const QString& name, const QString& role = {});
    std::vector<Node> Children(const Node& node);
    QString Name(const Node& node);
    QString Property(const Node& node, const QString& property);
    QString RoleName(const Node& node);
    bool HasState(const Node& node, int state);

    QString sessionBus_;
    std::optional<QDBusConnection> bus_;
};

}  // namespace huemint::test
