/*
 * Learns of a program's first window from Sway's event stream on a Unix socket. The constructor
 * connects and subscribes, and reads the reply before any run. Measure empties the socket of old
 * events, starts the program and calls Receive in short waits until a new-window event carries the
 * program's pid. Send and Receive share one framing: magic, length, type, payload, with both
 * numbers in host byte order.
 */
#include "bench/startup/sway_probe.h"

#include "bench/startup/started_program.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <regex>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/types.h>
#include <sys/un.h>
#include <unistd.h>

namespace huemint::bench {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;


// Sway's IPC: "i3-ipc", the payload's length and the message type, then the payload.
constexpr std::array<char, 6> kMagic = {'i', '3', '-', 'i', 'p', 'c'};
constexpr std::uint32_t kSubscribe = 2;
// Events have the top bit set, which keeps them apart from replies, whose type repeats the
// request's.
constexpr std::uint32_t kWindowEvent = 0x80000003;

void ReadAll(int socket, void* data, std::size_t size) {
    auto* bytes = static_cast<char*>(data);
    while (size > 0) {
        // A stream socket may hand over less than asked, so the loop goes on; 0 means the other
        // end closed it.
        const ssize_t got = read(socket, bytes, size);
        if (got <= 0) {
            throw std::runtime_error("the connection to Sway broke");
        }
        bytes += got;
        size -= static_cast<std::size_t>(got);
    }
}

// The process of a window event of Sway's where the window is new; nothing for others.
std::optional<pid_t> NewWindowProcess(const std::string& event) {
    static const std::regex change(R"re("change"\s*:\s*"new")re");
    static const std::regex pid(R"re("pid"\s*:\s*([0-9]+))re");
    std::smatch found;
    // A window closing or taking focus also sends a window event and is turned away by the first
    // test.
    if (!std::regex_search(event, change) || !std::regex_search(event, found, pid)) {
        return std::nullopt;
    }
    return static_cast<pid_t>(std::stol(found[1].str()));
}

}  // namespace

SwayProbe::SwayProbe() {
    const char* path = std::getenv("SWAYSOCK");
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A path as long as sun_path is refused too, since the terminating zero would not fit.
    if (path == nullptr || std::strlen(path) >= sizeof(address.sun_path)) {
        throw std::runtime_error("SWAYSOCK names no Sway session");
    }
    std::strcpy(address.sun_path, path);
    socket_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket_ < 0 || connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        if (socket_ >= 0) {
            close(socket_);
        }
        throw std::runtime_error(std::string("cannot connect to Sway at ") + path);
    }
    Send(kSubscribe, R"(["window"])");
    const std::optional<Message> reply = Receive(5s);
    if (!reply || reply->type != kSubscribe || reply->payload.find("true") == std::string::npos) {
        close(socket_);
        throw std::runtime_error("Sway did not subscribe this measurer to window events");
    }
}

SwayProbe::~SwayProbe() { close(socket_); }

void SwayProbe::Send(std::uint32_t type, const std::string& payload) {
    // The subscription's 10-byte payload makes a 24-byte message: 6 of magic, 4 of length, 4 of
    // type and the payload.
    std::string message(kMagic.begin(), kMagic.end());
    const auto length = static_cast<std::uint32_t>(payload.size());
    message.append(reinterpret_cast<const char*>(&length), sizeof(length));
    message.append(reinterpret_cast<const char*>(&type), sizeof(type));
    message += payload;
    if (write(socket_, message.data(), message.size()) != static_cast<ssize_t>(message.size())) {
        throw std::runtime_error("cannot write to Sway");
    }
}

std::optional<SwayProbe::Message> SwayProbe::Receive(std::chrono::milliseconds patience) {
    pollfd readable{socket_, POLLIN, 0};
    // The patience covers only the start of a message; once bytes are there, ReadAll blocks until
    // the whole message has come. A failed poll counts as no message.
    if (poll(&readable, 1, static_cast<int>(patience.count())) <= 0) {
        return std::nullopt;
    }
    std::array<char, kMagic.size()> magic{};
    std::uint32_t length = 0;
    Message message{};
    ReadAll(socket_, magic.data(), magic.size());
    ReadAll(socket_, &length, sizeof(length));
    ReadAll(socket_, &message.type, sizeof(message.type));
    if (magic != kMagic) {
        throw std::runtime_error("Sway's answer is not of its IPC");
    }
    message.payload.resize(length);
    ReadAll(socket_, message.payload.data(), length);
    return message;
}

Sample SwayProbe::Measure(const std::vector<std::string>& command, std::chrono::milliseconds idle) {
    // Whatever the previous run left in the queue belongs to windows that are gone.
    while (Receive(0ms)) {
    }
    const Clock::time_point start = Clock::now();
    StartedProgram program(command);
    const Clock::time_point deadline = start + kPaintTimeout;
    std::optional<Clock::time_point> firstPaint;
    while (!firstPaint) {
        if (program.HasEnded()) {
            throw std::runtime_error("it ended without showing a window");
        }
        if (Clock::now() >= deadline) {
            throw std::runtime_error("it showed no window within 30 s");
        }
        const std::optional<Message> event = Receive(kEndCheckInterval);
        // An event that is not for a new window gives nullopt, which compares unequal to any pid.
        // Only the started process itself matches, not a child of it that opens the window.
        if (event && event->type == kWindowEvent && NewWindowProcess(event->payload) == program.Pid()) {
            firstPaint = Clock::now();
        }
    }
    while (Clock::now() < *firstPaint + idle) {
        // Each event ends the wait early, hence the loop; rounding up keeps the last fraction of a
        // millisecond from spinning with a wait of 0.
        Receive(std::chrono::ceil<std::chrono::milliseconds>(*firstPaint + idle - Clock::now()));
    }
    if (program.HasEnded()) {
        throw std::runtime_error("it ended while idle");
    }
    return {std::chrono::duration<double, std::milli>(*firstPaint - start).count(), program.MemoryMiB("VmRSS"),
            program.MemoryMiB("VmHWM")};
}

}  // namespace huemint::bench
