#include "platform/display_check.h"

#include <QtGlobal>

#include <xcb/xcb.h>

#include <cstddef>
#include <optional>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace huemint::platform {
namespace {

// The number of a local display named ":0", ":0.1" or "unix:0"; nothing for any other name.
std::optional<std::string> LocalDisplayNumber(const std::string& name) {
    const std::size_t colon = name.rfind(':');
    if (colon == std::string::npos || (colon != 0 && name.compare(0, colon, "unix") != 0)) {
        return std::nullopt;
    }
    const std::string number = name.substr(colon + 1, name.find('.', colon) - colon - 1);
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    return number;
}

// Whether a server listens on the Unix socket; `abstract` for one without a file.
bool Listens(const std::string& path, bool abstract) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::size_t offset = abstract ? 1 : 0;  // an abstract name starts with a zero byte
    path.copy(address.sun_path + offset, sizeof(address.sun_path) - offset - 1);
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size());
    const int socketId = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool listens = socketId >= 0 && connect(socketId, reinterpret_cast<const sockaddr*>(&address), length) == 0;
    if (socketId >= 0) {
        close(socketId);
    }
    return listens;
}

}  // namespace

bool CanReachDisplay(const QString& x11Display) {
    // A Wayland socket is the compositor's to judge, and Qt's to report on.
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        return true;
    }
    const std::string name = (x11Display.isEmpty() ? qgetenv("DISPLAY") : x11Display.toLocal8Bit()).toStdString();
    if (name.empty()) {
        return false;
    }
    // A local server is asked only whether it listens: the kernel answers that, where
    // the X handshake would wait for the server's turn, once more before the toolkit's own.
    if (const std::optional<std::string> number = LocalDisplayNumber(name)) {
        const std::string path = "/tmp/.X11-unix/X" + *number;
        return Listens(path, true) || Listens(path, false);
    }
    xcb_connection_t* connection = xcb_connect(name.c_str(), nullptr);
    const bool reached = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return reached;
}

}  // namespace huemint::platform
