/*
 * Feeds bytes to several pipes without blocking on any. Start() writes what fits and queues the
 * remainder; the caller then polls what AddPolls() lists and hands the result to Continue(), which
 * closes each descriptor once its write ends.
 */
#include "platform/wayland/pending_writes.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace huemint::platform::wayland {

PendingWrites::~PendingWrites() {
    for (const Write& write : writes_) {
        close(write.fd);
    }
}

bool PendingWrites::Step(Write& write) {
    while (!write.rest.empty()) {
        const ssize_t written = ::write(write.fd, write.rest.data(), write.rest.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written < 0) {
            return errno == EAGAIN;
        }
        // If a pipe takes 65536 of 100000 bytes, 34464 remain, and the next write either goes on
        // or reports a full pipe.
        write.rest.remove_prefix(static_cast<std::size_t>(written));
    }
    return false;
}

void PendingWrites::Start(int fd, std::string_view bytes) {
    // Without O_NONBLOCK a full pipe would block in write() and never give the EAGAIN that Step()
    // reads as unfinished.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    Write write{fd, bytes};
    if (Step(write)) {
        writes_.push_back(write);
    } else {
        close(fd);
    }
}

void PendingWrites::AddPolls(std::vector<pollfd>& polls) const {
    for (const Write& write : writes_) {
        polls.push_back({write.fd, POLLOUT, 0});
    }
}

void PendingWrites::Continue(const std::vector<pollfd>& polls) {
    std::erase_if(writes_, [&polls](Write& write) {
        const auto polled = std::find_if(polls.begin(), polls.end(), [&write](const pollfd& p) { return p.fd == write.fd; });
        // An error or hangup also sets revents, so Step() gets to fail and the descriptor is
        // closed.
        if (polled == polls.end() || polled->revents == 0 || Step(write)) {
            return false;
        }
        close(write.fd);
        return true;
    });
}

}  // namespace huemint::platform::wayland
