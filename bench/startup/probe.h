#pragma once
// Measures how a program starts on the X display named by DISPLAY: the time from its
// exec to the first paint of its first top-level window, and its memory once idle.

#include "bench/startup/first_paint_probe.h"

#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace huemint::bench {

class StartupProbe : public FirstPaintProbe {
public:
    // Connects to the display; throws std::runtime_error when it cannot, or when the
    // display lacks the DAMAGE extension.
    StartupProbe();
    ~StartupProbe() override;
    StartupProbe(const StartupProbe&) = delete;
    StartupProbe& operator=(const StartupProbe&) = delete;

    Sample Measure(const std::vector<std::string>& command, std::chrono::milliseconds idle) override;

private:
    using Clock = std::chrono::steady_clock;

    // Handles X events until `until`, returning early at the first paint while there was none.
    void HandleEvents(Clock::time_point until);
    void Handle(const xcb_generic_event_t& event);
    void Watch(xcb_window_t window);

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    std::uint8_t damageNotify_ = 0;
    std::set<xcb_window_t> watched_;  // top-level windows of this run, with a damage object
    std::set<xcb_window_t> mapped_;
    std::optional<Clock::time_point> firstPaint_;
};

}  // namespace huemint::bench
