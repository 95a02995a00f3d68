#include "platform/keeper/keeper_process.h"

#include "platform/keeper/launch.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <utility>

namespace huemint::platform::keeper {
namespace {

// STRING is Latin-1; characters beyond it become '?', as other X11 programs write them.
std::string ToLatin1(const std::string& utf8) {
    std::string latin1;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte < 0x80) {
            latin1 += static_cast<char>(byte);
        } else if ((byte == 0xC2 || byte == 0xC3) && i + 1 < utf8.size()) {
            const auto next = static_cast<unsigned char>(utf8[++i]);
            latin1 += static_cast<char>(((byte & 0x03) << 6) | (next & 0x3F));
        } else if ((byte & 0xC0) != 0x80) {  // the first byte of a character beyond Latin-1
            latin1 += '?';
        }
    }
    return latin1;
}

}  // namespace

bool Detach() {
    setsid();
    // Neither a starter gone before the answer nor a program that stops reading what it
    // pastes may end the keeper.
    std::signal(SIGPIPE, SIG_IGN);
    close_range(STDERR_FILENO + 1, ~0U, 0);
    return chdir("/") == 0;
}

std::optional<std::string> ReadText() {
    std::string text;
    std::array<char, 4096> buffer{};
    for (;;) {
        const ssize_t got = read(STDIN_FILENO, buffer.data(), buffer.size());
        if (got == 0) {
            return text.empty() ? std::nullopt : std::optional(text);
        }
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return std::nullopt;
        }
        text.append(buffer.data(), static_cast<std::size_t>(got));
        if (text.size() > MaxTextBytes) {
            return std::nullopt;
        }
    }
}

void ReportReady() {
    // The starter may have stopped waiting; the clipboard is ours to serve either way.
    [[maybe_unused]] const ssize_t answered = write(STDOUT_FILENO, &KeeperReady, 1);
    const int null = open("/dev/null", O_RDWR);
    dup2(null, STDIN_FILENO);
    dup2(null, STDERR_FILENO);
    if (null > STDERR_FILENO) {
        close(null);
    }
    dup2(STDIN_FILENO, STDOUT_FILENO);
}

Texts::Texts(std::string text) : utf8(std::move(text)), latin1(ToLatin1(utf8)) {}

}  // namespace huemint::platform::keeper
