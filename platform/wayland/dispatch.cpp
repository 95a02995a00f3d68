/*
 * Waits for compositor events without blocking past a deadline. DispatchUntil() alternates between
 * emptying the queue and polling the socket, testing its condition after each batch; Roundtrip()
 * builds on it, with a sync callback as the condition.
 */
#include "platform/wayland/dispatch.h"

#include <wayland-client-protocol.h>

#include <poll.h>

namespace huemint::platform::wayland {

bool DispatchUntil(wl_display* display, const std::function<bool()>& done, Deadline deadline) {
    while (!done()) {
        // The queue may hold events already read: those first, then wait for more.
        if (wl_display_prepare_read(display) != 0) {
            if (wl_display_dispatch_pending(display) < 0) {
                return false;
            }
            continue;
        }
        // Requests still buffered must leave before the sleep, or the compositor would never see
        // what it is to answer.
        wl_display_flush(display);
        pollfd events{wl_display_get_fd(display), POLLIN, 0};
        // Rounded up: a wait of less than a millisecond is a wait still.
        const auto remaining = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (remaining.count() <= 0 || poll(&events, 1, static_cast<int>(remaining.count())) <= 0) {
            // A prepared read has to end in a read or a cancel; left open, it would block other
            // threads reading this display.
            wl_display_cancel_read(display);
            return false;
        }
        if (wl_display_read_events(display) < 0 || wl_display_dispatch_pending(display) < 0) {
            return false;
        }
    }
    return true;
}

bool Roundtrip(wl_display* display, Deadline deadline) {
    bool answered = false;
    static constexpr wl_callback_listener kListener{
        [](void* data, wl_callback* callback, uint32_t) {
            *static_cast<bool*>(data) = true;
            wl_callback_destroy(callback);
        }};
    wl_callback* callback = wl_display_sync(display);
    wl_callback_add_listener(callback, &kListener, &answered);
    if (!DispatchUntil(display, [&answered] { return answered; }, deadline)) {
        // Dispatching can fail after the callback has fired and destroyed itself, so it is
        // destroyed here only if it never fired.
        if (!answered) {
            wl_callback_destroy(callback);
        }
        return false;
    }
    return true;
}

}  // namespace huemint::platform::wayland
