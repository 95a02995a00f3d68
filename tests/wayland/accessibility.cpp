/*
 * Answers questions about a process's active window by walking the tree of accessible objects with
 * blocking D-Bus calls. The public queries start at ActiveWindow, which goes from the registry's
 * root to the application owned by the process and on to its active window; those about a control
 * then search below it with Find. A node is only a service name and an object path, so what is
 * read of it is asked for afresh. The state kept between calls is the bus connection, which Bus
 * makes on demand and reuses while it is connected. A missing window or control comes back as
 * false or nullopt.
 */
#include "tests/wayland/accessibility.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>

#include <utility>

namespace huemint::test {
namespace {

constexpr char kAccessible[] = "org.a11y.atspi.Accessible";
// These are bit positions in the state set, not masks; HasState turns them into a word and a bit.
constexpr int kActive = 1;  // of AT-SPI's states
constexpr int kFocused = 12;

// Waits at most five seconds for the answer. A timeout or an error also comes back as a message,
// so callers look at its type or its arguments before reading a value.
QDBusMessage Call(QDBusConnection& bus, const QString& service, const QString& path, const QString& interface,
                  const QString& method, const QVariantList& arguments = {}) {
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    return bus.call(message, QDBus::Block, 5000);
}

}  // namespace

Accessibility::Accessibility(QString sessionBus) : sessionBus_(std::move(sessionBus)) {}

Accessibility::~Accessibility() {
    if (bus_) {
        // The name is read before the handle goes, and the handle goes before the disconnect: Qt
        // keeps a connection open while a QDBusConnection object still refers to it.
        const QString name = bus_->name();
        bus_.reset();
        QDBusConnection::disconnectFromBus(name);
    }
}

// Null when the session bus gives no address or the accessibility bus can't be reached.
QDBusConnection* Accessibility::Bus() {
    if (bus_ && bus_->isConnected()) {
        return &*bus_;
    }
    // Qt keeps connections by name for the whole process, and connecting under a name in use
    // returns the old connection. The counter is therefore shared by all instances and grows with
    // each attempt.
    static int connections = 0;
    const QString sessionName = QStringLiteral("huemint-session-%1").arg(++connections);
    QDBusConnection session = QDBusConnection::connectToBus(sessionBus_, sessionName);
    // Accessible objects live on a bus of their own; the session bus is needed just to ask for its
    // address.
    const QDBusMessage address =
        Call(session, QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"), QStringLiteral("org.a11y.Bus"),
             QStringLiteral("GetAddress"));
    QDBusConnection::disconnectFromBus(sessionName);
    if (address.type() != QDBusMessage::ReplyMessage || address.arguments().isEmpty()) {
        return nullptr;
    }
    // Stored even when connecting fails: the next call finds it unconnected and asks again under a
    // new number, so a polling caller gets another try.
    bus_ = QDBusConnection::connectToBus(address.arguments().front().toString(),
                                         QStringLiteral("huemint-accessibility-%1").arg(connections));
    return bus_->isConnected() ? &*bus_ : nullptr;
}

// Needs a working bus, which ActiveWindow checks before the first use. A failed call looks the
// same as a node without children.
std::vector<Accessibility::Node> Accessibility::Children(const Node& node) {
    std::vector<Node> children;
    const QDBusMessage reply =
        Call(*Bus(), node.service, node.path.path(), QLatin1String(kAccessible), QStringLiteral("GetChildren"));
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        return children;
    }
    // Const matters here: it selects QDBusArgument's reading overloads, where beginStructure on a
    // non-const one would start writing.
    const auto list = reply.arguments().front().value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        Node child;
        list.beginStructure();
        list >> child.service >> child.path;
        list.endStructure();
        children.push_back(child);
    }
    list.endArray();
    return children;
}

// The value arrives wrapped in a D-Bus variant, hence the two steps to unwrap it. A failed read
// gives an empty string, like a property that is empty.
QString Accessibility::Property(const Node& node, const QString& property) {
    const QDBusMessage reply =
        Call(*Bus(), node.service, node.path.path(), QStringLiteral("org.freedesktop.DBus.Properties"),
             QStringLiteral("Get"), {QLatin1String(kAccessible), property});
    return reply.arguments().isEmpty() ? QString()
                                       : reply.arguments().front().value<QDBusVariant>().variant().toString();
}

QString Accessibility::Name(const Node& node) { return Property(node, QStringLiteral("Name")); }

QString Accessibility::RoleName(const Node& node) {
    const QDBusMessage reply =
        Call(*Bus(), node.service, node.path.path(), QLatin1String(kAccessible), QStringLiteral("GetRoleName"));
    return reply.arguments().isEmpty() ? QString() : reply.arguments().front().toString();
}

bool Accessibility::HasState(const Node& node, int state) {
    const QDBusMessage reply =
        Call(*Bus(), node.service, node.path.path(), QLatin1String(kAccessible), QStringLiteral("GetState"));
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        return false;
    }
    const auto words = reply.arguments().front().value<QDBusArgument>();
    std::vector<uint> bits;
    words.beginArray();
    while (!words.atEnd()) {
        uint word = 0;
        words >> word;
        bits.push_back(word);
    }
    words.endArray();
    // The set is an array of 32-bit words, lowest states first: state 12 is word 0, mask 0x1000,
    // and a state 33 would be word 1, mask 2. A state beyond the words sent counts as not set.
    const auto index = static_cast<std::size_t>(state / 32);
    return index < bits.size() && (bits[index] & (1U << (state % 32))) != 0;
}

std::optional<Accessibility::Node> Accessibility::ActiveWindow(qint64 pid) {
    if (Bus() == nullptr) {
        return std::nullopt;
    }
    const Node desktop{QStringLiteral("org.a11y.atspi.Registry"),
                       QDBusObjectPath(QStringLiteral("/org/a11y/atspi/accessible/root"))};
    for (const Node& application : Children(desktop)) {
        // The bus daemon knows which process owns each connection. A failed lookup yields 0, which
        // matches no real process, so an application that has just quit is passed over.
        if (Bus()->interface()->servicePid(application.service).value() != pid) {
            continue;
        }
        for (const Node& window : Children(application)) {
            if (HasState(window, kActive)) {
                return window;
            }
        }
    }
    return std::nullopt;
}

bool Accessibility::IsActive(qint64 pid, const QString& title) {
    const std::optional<Node> window = ActiveWindow(pid);
    return window && Name(*window) == title;
}

// Walks depth first with its own stack and takes from the back, so of children A and B, B and all
// below it are seen before A. The window itself is not compared. Each node passed costs at least
// two calls, for its name and its children.
std::optional<Accessibility::Node> Accessibility::Find(const Node& window, const QString& name, const QString& role) {
    std::vector<Node> unseen = Children(window);
    while (!unseen.empty()) {
        const Node node = unseen.back();
        unseen.pop_back();
        // The role is asked for only once the name fits, which saves a call on the other nodes.
        if (Name(node) == name && (role.isEmpty() || RoleName(node) == role)) {
            return node;
        }
        const std::vector<Node> children = Children(node);
        unseen.insert(unseen.end(), children.begin(), children.end());
    }
    return std::nullopt;
}

bool Accessibility::Press(qint64 pid, const QString& caption) {
    const std::optional<Node> window = ActiveWindow(pid);
    const std::optional<Node> button = window ? Find(*window, caption) : std::nullopt;
    if (!button) {
        return false;
    }
    const QDBusMessage reply = Call(*Bus(), button->service, button->path.path(), QStringLiteral("org.a11y.atspi.Action"),
                                    QStringLiteral("DoAction"), {0});
    // A reply alone is not enough: its boolean says whether the action was performed.
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
           reply.arguments().front().toBool();
}

bool Accessibility::ShowsLabel(qint64 pid, const QString& text) {
    const std::optional<Node> window = ActiveWindow(pid);
    // The role keeps another kind of control with the same name from counting as the label.
    return window && Find(*window, text, QStringLiteral("label"));
}

bool Accessibility::HasFocus(qint64 pid, const QString& name, const QString& role) {
    const std::optional<Node> window = ActiveWindow(pid);
    const std::optional<Node> control = window ? Find(*window, name, role) : std::nullopt;
    return control && HasState(*control, kFocused);
}

std::optional<QString> Accessibility::Text(qint64 pid, const QString& name, const QString& role) {
    const std::optional<Node> window = ActiveWindow(pid);
    const std::optional<Node> control = window ? Find(*window, name, role) : std::nullopt;
    if (!control) {
        return std::nullopt;
    }
    // From offset 0 to -1, which stands for the end of the text.
    const QDBusMessage reply = Call(*Bus(), control->service, control->path.path(), QStringLiteral("org.a11y.atspi.Text"),
                                    QStringLiteral("GetText"), {0, -1});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        return std::nullopt;
    }
    // An empty text box gives an empty string here, distinct from the nullopt of a missing control
    // or a failed call.
    return reply.arguments().front().toString();
}

std::optional<QString> Accessibility::Description(qint64 pid, const QString& name) {
    const std::optional<Node> window = ActiveWindow(pid);
    const std::optional<Node> control = window ? Find(*window, name) : std::nullopt;
    // Unlike in Text, a failed read of a control that was found gives an empty string, since
    // Property does not tell the two apart.
    return control ? std::optional<QString>(Property(*control, QStringLiteral("Description"))) : std::nullopt;
}

std::optional<QSize> Accessibility::ActiveWindowSize(qint64 pid) {
    const std::optional<Node> window = ActiveWindow(pid);
    if (!window) {
        return std::nullopt;
    }
    // Relative to the window: on Wayland no client knows where its window is.
    constexpr uint kWindowCoordinates = 1;
    const QDBusMessage reply = Call(*Bus(), window->service, window->path.path(),
                                    QStringLiteral("org.a11y.atspi.Component"), QStringLiteral("GetExtents"),
                                    {kWindowCoordinates});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        return std::nullopt;
    }
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    const QDBusArgument extents = reply.arguments().front().value<QDBusArgument>();
    extents.beginStructure();
    // The fields can only be read in order, so the position is taken out first and then dropped.
    extents >> x >> y >> width >> height;
    extents.endStructure();
    return QSize(width, height);
}

}  // namespace huemint::test
