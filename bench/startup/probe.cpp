/*
 * Times a program's first paint by watching the X server from outside, with no help from the
 * program. The constructor asks for news of the root window's children; Measure then starts the
 * program and pumps events through HandleEvents and Handle until firstPaint_ is set, and once more
 * for the idle time. A window must be both watched and mapped before damage on it counts.
 * watched_, mapped_ and firstPaint_ hold one run's state, so Measure calls must not overlap.
 */
#include "bench/startup/probe.h"

#include "bench/startup/started_program.h"
#include "platform/x11/xcb_helpers.h"

#include <xcb/damage.h>

#include <algorithm>
#include <poll.h>
#include <stdexcept>

namespace huemint::bench {
namespace {

using namespace std::chrono_literals;
using platform::x11::EventType;
using platform::x11::XcbPtr;

}  // namespace

StartupProbe::StartupProbe() {
    int screenNumber = 0;
    connection_ = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection_) != 0) {
        xcb_disconnect(connection_);
        throw std::runtime_error("cannot open the X display named by DISPLAY");
    }
    root_ = platform::x11::DefaultScreen(connection_, screenNumber)->root;

    // The extension works only for clients that said which version they speak.
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection_, &xcb_damage_id);
    if (damage == nullptr || damage->present == 0 ||
        !XcbPtr<xcb_damage_query_version_reply_t>(xcb_damage_query_version_reply(
            connection_, xcb_damage_query_version(connection_, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
            nullptr))) {
        xcb_disconnect(connection_);
        throw std::runtime_error("the X display has no DAMAGE extension");
    }
    // The server assigns each extension its event numbers at run time, so Handle compares with
    // this sum and not with a constant.
    damageNotify_ = static_cast<std::uint8_t>(damage->first_event + XCB_DAMAGE_NOTIFY);

    // Creation and mapping of every top-level window.
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection_);
}

StartupProbe::~StartupProbe() { xcb_disconnect(connection_); }

Sample StartupProbe::Measure(const std::vector<std::string>& command, std::chrono::milliseconds idle) {
    // Whatever the previous run left in the queue belongs to windows that are gone.
    while (XcbPtr<xcb_generic_event_t>(xcb_poll_for_event(connection_))) {
    }
    watched_.clear();
    mapped_.clear();
    firstPaint_.reset();

    const Clock::time_point start = Clock::now();
    // A local, so that its destructor ends the program on each way out, the throws below included.
    StartedProgram program(command);
    const Clock::time_point deadline = start + kPaintTimeout;
    while (!firstPaint_) {
        if (program.HasEnded()) {
            throw std::runtime_error("it ended without painting a window");
        }
        if (Clock::now() >= deadline) {
            throw std::runtime_error("it painted no window within 30 s");
        }
        HandleEvents(std::min(Clock::now() + kEndCheckInterval, deadline));
    }
    HandleEvents(*firstPaint_ + idle);
    if (program.HasEnded()) {
        throw std::runtime_error("it ended while idle");
    }
    return {std::chrono::duration<double, std::milli>(*firstPaint_ - start).count(), program.MemoryMiB("VmRSS"),
            program.MemoryMiB("VmHWM")};
}

void StartupProbe::HandleEvents(Clock::time_point until) {
    // Taken once at entry: the call that sees the first paint returns at once, while the idle
    // call, where it is already set, waits its full time.
    const bool painted = firstPaint_.has_value();
    for (;;) {
        while (const XcbPtr<xcb_generic_event_t> event{xcb_poll_for_event(connection_)}) {
            Handle(*event);
            if (!painted && firstPaint_) {
                return;
            }
        }
        if (xcb_connection_has_error(connection_) != 0) {
            throw std::runtime_error("the connection to the X display broke");
        }
        // Rounded up, since poll takes whole milliseconds: 0.4 ms left becomes 1, where truncation
        // would give 0 and return early.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
        if (left <= 0ms) {
            return;
        }
        // Reached only with the queue empty: events XCB has already read would not make the
        // descriptor readable.
        pollfd readable{xcb_get_file_descriptor(connection_), POLLIN, 0};
        poll(&readable, 1, static_cast<int>(left.count()));
    }
}

void StartupProbe::Handle(const xcb_generic_event_t& event) {
    const int type = EventType(event);
    if (type == XCB_CREATE_NOTIFY) {
        const auto& created = reinterpret_cast<const xcb_create_notify_event_t&>(event);
        if (created.parent == root_ && created.override_redirect == 0) {
            Watch(created.window);
        }
    } else if (type == XCB_MAP_NOTIFY) {
        const auto& mapped = reinterpret_cast<const xcb_map_notify_event_t&>(event);
        if (mapped.event == root_ && mapped.override_redirect == 0) {
            // Catches a window that was not a plain child of the root when created; for one
            // already watched this does nothing.
            Watch(mapped.window);
            mapped_.insert(mapped.window);
        }
    } else if (type == damageNotify_ && !firstPaint_ &&
               mapped_.contains(reinterpret_cast<const xcb_damage_notify_event_t&>(event).drawable)) {
        // Drawing counts once the window is mapped: from then on it shows.
        firstPaint_ = Clock::now();
    }
}

void StartupProbe::Watch(xcb_window_t window) {
    // Watched from its creation on, so that no paint can come before the damage object.
    if (watched_.insert(window).second) {
        // Raw reports come for each drawing without the damage being subtracted, so drawing before
        // the map does not silence the reports after it.
        xcb_damage_create(connection_, xcb_generate_id(connection_), window,
                          XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        // Unflushed, the request could sit in the buffer while HandleEvents sleeps in poll.
        xcb_flush(connection_);
    }
}

}  // namespace huemint::bench
