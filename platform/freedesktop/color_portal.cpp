#include "platform/color_portal.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace huemint::platform {
namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kScreenshot = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");
constexpr int kCallTimeoutMs = 5000;  // the call only opens the picker; the pick itself is not waited for

enum PortalResponse : uint { Success = 0, Cancelled = 1 };

std::uint8_t ToByte(double component) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(component, 0.0, 1.0) * 255.0));
}

// The portal answers on an object whose path it derives from the caller's bus name and
// the token, so the answer can be listened for before the call is made.
QString ExpectedRequestPath(const QDBusConnection& bus, const QString& token) {
    QString sender = bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return kPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
}

// How the portal names a window: by its X11 id under XWayland; a native Wayland window
// would need exporting first, and the picker works without a parent.
QString ParentWindow(const QWindow* parent) {
    if (parent != nullptr && QGuiApplication::platformName() == QLatin1String("xcb")) {
        return QStringLiteral("x11:") + QString::number(parent->winId(), 16);
    }
    return {};
}

QString WhyNoPicker(const QDBusError& error) {
    switch (error.type()) {
        case QDBusError::ServiceUnknown:
        case QDBusError::NoReply:
        case QDBusError::Timeout:
        case QDBusError::TimedOut: return QStringLiteral("no desktop portal answers");
        case QDBusError::UnknownObject:
        case QDBusError::UnknownInterface:
        case QDBusError::UnknownMethod: return QStringLiteral("the desktop portal has no color picker");
        default: return QStringLiteral("the desktop portal answered: %1").arg(error.message());
    }
}

}  // namespace

void ColorPortal::Pick(const QWindow* parent) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        emit Unavailable(QStringLiteral("there is no session bus to reach a desktop portal on"));
        return;
    }
    const QString token = QStringLiteral("huemint%1").arg(QRandomGenerator::global()->generate());
    Listen(ExpectedRequestPath(bus, token));

    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kScreenshot, QStringLiteral("PickColor"));
    call << ParentWindow(parent) << QVariantMap{{QStringLiteral("handle_token"), token}};
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, kCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* finished) {
        finished->deleteLater();
        const QDBusPendingReply<QDBusObjectPath> reply = *finished;
        if (reply.isError()) {
            StopListening();
            emit Unavailable(WhyNoPicker(reply.error()));
        } else if (reply.value().path() != requestPath_) {
            Listen(reply.value().path());  // a portal older than the path rule
        }
    });
}

void ColorPortal::Listen(const QString& requestPath) {
    StopListening();
    requestPath_ = requestPath;
    QDBusConnection::sessionBus().connect(kService, requestPath_, kRequest, QStringLiteral("Response"), this,
                                          SLOT(Response(uint, QVariantMap)));
}

void ColorPortal::StopListening() {
    if (!requestPath_.isEmpty()) {
        QDBusConnection::sessionBus().disconnect(kService, requestPath_, kRequest, QStringLiteral("Response"), this,
                                                 SLOT(Response(uint, QVariantMap)));
        requestPath_.clear();
    }
}

void ColorPortal::Response(uint response, const QVariantMap& results) {
    StopListening();
    if (response == PortalResponse::Cancelled) {
        emit Cancelled();
        return;
    }
    const auto color = results.value(QStringLiteral("color")).value<QDBusArgument>();
    if (response != Success) {
        emit Failed(QStringLiteral("the desktop portal refused to pick a color"));
        return;
    }
    if (color.currentType() != QDBusArgument::StructureType) {
        emit Failed(QStringLiteral("the desktop portal answered without a color"));
        return;
    }
    double red = 0;
    double green = 0;
    double blue = 0;
    color.beginStructure();
    color >> red >> green >> blue;
    color.endStructure();
    emit Picked(color::Rgb{ToByte(red), ToByte(green), ToByte(blue)});
}

}  // namespace huemint::platform
