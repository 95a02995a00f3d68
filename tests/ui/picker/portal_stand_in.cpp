// huemint-portal-stand-in MODE: the desktop portal's colour picker on the session bus, as
// the picking tests need it. MODE "red,green,blue" (0..1 each) answers every pick with
// that colour, "cancel" with the user's cancel, "refuse" with the portal's refusal,
// "no-color" with a success that carries no colour, "no-picker" owns the portal's name
// but has no screenshot interface. Says "ready" once it owns the name and "asked" at a pick.

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QTextStream>
#include <QTimer>

namespace {

const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");

void Say(const char* line) {
    QTextStream out(stdout);
    out << line << Qt::endl;
}

}  // namespace

class Screenshot final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")

public:
    explicit Screenshot(QString mode) : mode_(std::move(mode)) {}

public slots:
    QDBusObjectPath PickColor(const QString&, const QVariantMap& options, const QDBusMessage& call) {
        Say("asked");
        // The answer comes on a request object named after the caller and its token,
        // after the call has returned, as the real portal sends it.
        QString sender = call.service().mid(1);
        sender.replace(QLatin1Char('.'), QLatin1Char('_'));
        const QString request =
            kPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + options.value("handle_token").toString();
        QTimer::singleShot(0, this, [this, request] { Respond(request); });
        return QDBusObjectPath(request);
    }

private:
    void Respond(const QString& request) {
        QDBusMessage response =
            QDBusMessage::createSignal(request, QStringLiteral("org.freedesktop.portal.Request"), "Response");
        if (mode_ == QLatin1String("cancel")) {
            response << 1U << QVariantMap();
        } else if (mode_ == QLatin1String("refuse")) {
            response << 2U << QVariantMap();
        } else if (mode_ == QLatin1String("no-color")) {
            response << 0U << QVariantMap();
        } else {
            const QStringList components = mode_.split(QLatin1Char(','));
            QDBusArgument color;
            color.beginStructure();
            color << components.value(0).toDouble() << components.value(1).toDouble()
                  << components.value(2).toDouble();
            color.endStructure();
            response << 0U << QVariantMap{{QStringLiteral("color"), QVariant::fromValue(color)}};
        }
        QDBusConnection::sessionBus().send(response);
    }

    QString mode_;
};

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const QString mode = QCoreApplication::arguments().value(1);
    QDBusConnection bus = QDBusConnection::sessionBus();
    Screenshot screenshot(mode);
    if (mode != QLatin1String("no-picker") && !bus.registerObject(kPath, &screenshot, QDBusConnection::ExportAllSlots)) {
        return 1;
    }
    if (!bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"))) {
        return 1;
    }
    Say("ready");
    return QCoreApplication::exec();
}

#include "portal_stand_in.moc"
