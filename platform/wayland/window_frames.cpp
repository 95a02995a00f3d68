// The compositor's globals on a connection of our own: the toolkit's is not ours to
// dispatch, and its list of globals is not public.

#include "platform/window_frames.h"

#include "platform/wayland/dispatch.h"

#include <wayland-client-protocol.h>

#include <chrono>
#include <cstring>
#include <memory>

namespace huemint::platform {
namespace {

// A compositor answers a roundtrip at once; this is for one that has stopped answering.
constexpr std::chrono::milliseconds kAnswerTimeout{500};

}  // namespace

bool CompositorDrawsWindowFrames() {
    const std::unique_ptr<wl_display, decltype(&wl_display_disconnect)> display(wl_display_connect(nullptr),
                                                                                  wl_display_disconnect);
    if (!display) {
        return false;
    }
    bool offered = false;
    static constexpr wl_registry_listener kListener{
        [](void* data, wl_registry*, std::uint32_t, const char* interface, std::uint32_t) {
            if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0) {
                *static_cast<bool*>(data) = true;
            }
        },
        [](void*, wl_registry*, std::uint32_t) {}};
    wl_registry* registry = wl_display_get_registry(display.get());
    wl_registry_add_listener(registry, &kListener, &offered);
    const bool answered = wayland::Roundtrip(display.get(), std::chrono::steady_clock::now() + kAnswerTimeout);
    wl_registry_destroy(registry);
    return answered && offered;
}

}  // namespace huemint::platform
