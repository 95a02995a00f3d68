#include "bench/startup/wayland_debug_probe.h"

#include "bench/startup/started_program.h"

#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <optional>
#include <regex>
#include <stdexcept>
#include <unistd.h>

namespace huemint::bench {
namespace {

using Clock = std::chrono::steady_clock;

// Both ends of a pipe, closed on leaving.
struct Pipe {
    int read = -1;
    int write = -1;
    Pipe() {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) {
            throw std::runtime_error("cannot make a pipe");
        }
        read = ends[0];
        write = ends[1];
    }
    ~Pipe() {
        close(read);
        if (write >= 0) {
            close(write);
        }
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
};

// The log's lines as they come; the first buffer committed to a surface ends the wait.
class LogReader {
public:
    explicit LogReader(int fd) : fd_(fd) {}

    // Reads what came within `patience`; true once a buffer was attached to a surface
    // that was then committed.
    bool ReadFor(std::chrono::milliseconds patience) {
        pollfd readable{fd_, POLLIN, 0};
        if (poll(&readable, 1, static_cast<int>(patience.count())) <= 0) {
            return false;
        }
        char chunk[4096];
        const ssize_t count = ::read(fd_, chunk, sizeof(chunk));
        if (count <= 0) {
            return false;
        }
        pending_.append(chunk, static_cast<std::size_t>(count));
        bool committed = false;
        for (std::size_t end; (end = pending_.find('\n')) != std::string::npos; pending_.erase(0, end + 1)) {
            committed = Line(pending_.substr(0, end)) || committed;
        }
        return committed;
    }

private:
    // " -> wl_surface@12.attach(wl_buffer@40, 0, 0)", then " -> wl_surface@12.commit()".
    bool Line(const std::string& line) {
        static const std::regex kAttach(R"( -> wl_surface@(\d+)\.attach\(wl_buffer@)");
        static const std::regex kCommit(R"( -> wl_surface@(\d+)\.commit\(\))");
        std::smatch match;
        if (std::regex_search(line, match, kAttach)) {
            attached_ = match[1];
        } else if (attached_ && std::regex_search(line, match, kCommit) && match[1] == *attached_) {
            return true;
        }
        return false;
    }

    int fd_;
    std::string pending_;
    std::optional<std::string> attached_;
};

}  // namespace

Sample WaylandDebugProbe::Measure(const std::vector<std::string>& command, std::chrono::milliseconds idle) {
    Pipe log;
    setenv("WAYLAND_DEBUG", "client", 1);  // for the program alone: this one has no connection
    const Clock::time_point start = Clock::now();
    StartedProgram program(command, log.write);
    unsetenv("WAYLAND_DEBUG");
    close(log.write);
    log.write = -1;

    LogReader reader(log.read);
    std::optional<Clock::time_point> firstPaint;
    while (!firstPaint) {
        if (program.HasEnded()) {
            throw std::runtime_error("it ended without showing a window");
        }
        if (Clock::now() >= start + kPaintTimeout) {
            throw std::runtime_error("it showed no window within 30 s");
        }
        if (reader.ReadFor(kEndCheckInterval)) {
            firstPaint = Clock::now();
        }
    }
    // The log is read on while idle, so that the program never waits on a full pipe.
    while (Clock::now() < *firstPaint + idle) {
        reader.ReadFor(kEndCheckInterval);
    }
    if (program.HasEnded()) {
        throw std::runtime_error("it ended while idle");
    }
    return {std::chrono::duration<double, std::milli>(*firstPaint - start).count(), program.MemoryMiB("VmRSS"),
            program.MemoryMiB("VmHWM")};
}

}  // namespace huemint::bench
