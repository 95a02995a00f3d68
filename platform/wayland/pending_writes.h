#pragma once
// Writes into the pipes of programs that paste, none of which may hold up the others or
// the compositor's events: what a pipe does not take at once is written as it drains.

#include <poll.h>

#include <string_view>
#include <vector>

namespace huemint::platform::wayland {

class PendingWrites {
public:
    PendingWrites() = default;
    ~PendingWrites();
    PendingWrites(const PendingWrites&) = delete;
    PendingWrites& operator=(const PendingWrites&) = delete;

    // Takes the descriptor and writes `bytes` into it, which must outlive the write, then
    // closes it. A reader that has gone only ends its own write.
    void Start(int fd, std::string_view bytes);

    // The descriptors still to be written into, to wait on.
    void AddPolls(std::vector<pollfd>& polls) const;
    // Writes on into those that `polls` report ready.
    void Continue(const std::vector<pollfd>& polls);

private:
    struct Write {
        int fd;
        std::string_view rest;
    };
    // False when the write has ended, written or failed.
    static bool Step(Write& write);

    std::vector<Write> writes_;
};

}  // namespace huemint::platform::wayland
