#include "platform/keeper/launch.h"

#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <string>

namespace huemint::platform::keeper {
namespace {

// For each step of the answer. Long enough for a keeper under load, short enough not to
// hold up the program's exit when something is wrong; a keeper that works answers
// within milliseconds.
constexpr int kReadyTimeoutMs = 2000;

bool SendAll(int socket, std::string_view text) {
    while (!text.empty()) {
        // No SIGPIPE from a keeper that has already given up.
        const ssize_t sent = send(socket, text.data(), text.size(), MSG_NOSIGNAL);
        if (sent <= 0) {
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

// The keeper writes KeeperReady once it holds the clipboard and then lets go of the socket;
// one that cannot keep the text just lets go.
bool AwaitReady(int socket) {
    std::string answer;
    std::array<char, 16> buffer{};
    pollfd waiting{socket, POLLIN, 0};
    while (poll(&waiting, 1, kReadyTimeoutMs) == 1) {
        const ssize_t got = read(socket, buffer.data(), buffer.size());
        if (got <= 0) {
            return answer == std::string_view(&KeeperReady, 1);
        }
        answer.append(buffer.data(), static_cast<std::size_t>(got));
    }
    return false;
}

}  // namespace

bool StartClipboardKeeper(const std::string& keeperPath, std::string_view text, const std::string& argument) {
    // One socket carries the text there and the answer back; only the keeper's end is
    // inherited, as its standard input and output.
    std::array<int, 2> ends{};
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0) {
        return false;
    }
    const int ours = ends[0];
    const int keepers = ends[1];

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, keepers, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, keepers, STDOUT_FILENO);
    std::string program = keeperPath;
    std::string named = argument;
    std::array<char*, 3> arguments{program.data(), named.data(), nullptr};
    const int spawned = posix_spawn(nullptr, program.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(keepers);

    const bool ready =
        spawned == 0 && SendAll(ours, text) && shutdown(ours, SHUT_WR) == 0 && AwaitReady(ours);
    close(ours);
    return ready;
}

}  // namespace huemint::platform::keeper
