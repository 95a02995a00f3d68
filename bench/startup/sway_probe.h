#pragma once
// Measures how a program starts natively in the Sway session named by SWAYSOCK: the time
// from its exec to Sway mapping its first window, and its memory once idle. A Wayland
// window maps with the first buffer its program commits: its first paint.

#include "bench/startup/first_paint_probe.h"

#include <cstdint>
#include <optional>
#include <string>

namespace huemint::bench {

class SwayProbe : public FirstPaintProbe {
public:
    // Connects to Sway's IPC and subscribes to window events; throws std::runtime_error
    // when it cannot.
    SwayProbe();
    ~SwayProbe() override;
    SwayProbe(const SwayProbe&) = delete;
    SwayProbe& operator=(const SwayProbe&) = delete;

    Sample Measure(const std::vector<std::string>& command, std::chrono::milliseconds idle) override;

private:
    struct Message {
        std::uint32_t type;
        std::string payload;
    };
    void Send(std::uint32_t type, const std::string& payload);
    // The next message, waiting up to `patience`; nothing when none came.
    std::optional<Message> Receive(std::chrono::milliseconds patience);

    int socket_ = -1;
};

}  // namespace huemint::bench
