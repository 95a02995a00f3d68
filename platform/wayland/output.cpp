/*
 * Learns an output's position and name from an xdg_output object and owns both protocol objects.
 * Describe() registers `this` with the listener, so the Output must not move afterwards; until the
 * events are dispatched, the name is empty and the position unset.
 */
#include "platform/wayland/output.h"

#include "xdg-output-unstable-v1-client.h"

#include <wayland-client-protocol.h>

namespace huemint::platform::wayland {

Output::~Output() {
    // Null when Describe() was never called, as when capturing stops early.
    if (description_ != nullptr) {
        zxdg_output_v1_destroy(description_);
    }
    wl_output_destroy(output_);
}

void Output::Describe(zxdg_output_manager_v1* manager) {
    static constexpr zxdg_output_v1_listener kListener{
        .logical_position =
            [](void* data, zxdg_output_v1*, int32_t x, int32_t y) {
                static_cast<Output*>(data)->position_ = DesktopPoint{x, y};
            },
        .logical_size = [](void*, zxdg_output_v1*, int32_t, int32_t) {},
        .done = [](void*, zxdg_output_v1*) {},
        .name = [](void* data, zxdg_output_v1*, const char* name) {
            static_cast<Output*>(data)->name_ = name;
        },
        .description = [](void*, zxdg_output_v1*, const char*) {},
    };
    description_ = zxdg_output_manager_v1_get_xdg_output(manager, output_);
    zxdg_output_v1_add_listener(description_, &kListener, this);
}

}  // namespace huemint::platform::wayland
