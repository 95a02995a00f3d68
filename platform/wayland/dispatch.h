#pragma once
// Waiting on the compositor with a deadline: a picker must not hang on a compositor that
// stops answering.

#include <chrono>
#include <functional>

struct wl_display;

namespace huemint::platform::wayland {

using Deadline = std::chrono::steady_clock::time_point;

// Reads and dispatches the compositor's events until `done` holds; false when the
// deadline passes first or the connection fails.
bool DispatchUntil(wl_display* display, const std::function<bool()>& done, Deadline deadline);

// Until the compositor has answered every request sent so far.
bool Roundtrip(wl_display* display, Deadline deadline);

}  // namespace huemint::platform::wayland
