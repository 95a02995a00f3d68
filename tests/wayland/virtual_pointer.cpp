// huemint-test-pointer WIDTH HEIGHT: a pointer device of the compositor's seat, for tests in
// a compositor without input devices. It takes the pointer's commands of input_commands.h,
// move and click, and removes the device as its input ends.

#include "tests/wayland/input_commands.h"
#include "wlr-virtual-pointer-unstable-v1-client.h"

#include <chrono>
#include <cstdint>
#include <cstring>
#include <iostream>

using namespace huemint::test;

namespace {

constexpr char kTool[] = "huemint-test-pointer";

// Both stay null until OnGlobal fills them during the first roundtrip in main; one still null
// after that was not announced by the compositor.
struct Globals {
    wl_seat* seat = nullptr;
    zwlr_virtual_pointer_manager_v1* manager = nullptr;
};

// The registry announces one global per call, matched here by interface name. The first seat is
// kept and later ones are ignored. Both are bound at version 1, so only requests of that version
// may be sent on them.
void OnGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t) {
    auto* globals = static_cast<Globals*>(data);
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && globals->seat == nullptr) {
        globals->seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    } else if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0) {
        globals->manager = static_cast<zwlr_virtual_pointer_manager_v1*>(
            wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
    }
}

// libwayland aborts on an event whose listener entry is null, so the removal event needs a handler
// even though nothing is done with it.
void OnGlobalRemove(void*, wl_registry*, std::uint32_t) {}

constexpr wl_registry_listener kRegistryListener = {OnGlobal, OnGlobalRemove};

// Milliseconds on a clock that never steps back, cut to the protocol's 32 bits; the value wraps to
// 0 after about 49.7 days.
std::uint32_t Now() {
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

// Sends a command's events; false for a key, which a pointer has none of.
bool Send(zwlr_virtual_pointer_v1* pointer, const InputCommand& command, Extent extent) {
    switch (command.kind) {
    case InputCommand::Kind::Move:
        // The position is a fraction of the extent: x 400 of width 1600 lands a quarter of the way
        // across, whatever the scale of the outputs.
        zwlr_virtual_pointer_v1_motion_absolute(pointer, Now(), command.x, command.y, extent.width, extent.height);
        zwlr_virtual_pointer_v1_frame(pointer);
        return true;
    case InputCommand::Kind::Click:
        // Press and release each get a frame of their own, so they arrive as two successive
        // changes, not one group.
        for (const auto state : {WL_POINTER_BUTTON_STATE_PRESSED, WL_POINTER_BUTTON_STATE_RELEASED}) {
            zwlr_virtual_pointer_v1_button(pointer, Now(), command.code, state);
            zwlr_virtual_pointer_v1_frame(pointer);
        }
        return true;
    case InputCommand::Kind::Press:
    case InputCommand::Kind::Release:
        return false;
    }
    return false;
}

}  // namespace

// Exit status 2 means wrong arguments, 1 no connection or a missing interface; otherwise it is
// what ServeInputCommands returns.
int main(int argc, char* argv[]) {
    const std::optional<Extent> extent = ReadExtent(argc, argv);
    if (!extent) {
        std::cerr << "usage: " << kTool << " WIDTH HEIGHT\n";
        return 2;
    }
    wl_display* display = ConnectDisplay(kTool);
    if (display == nullptr) {
        return 1;
    }
    Globals globals;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistryListener, &globals);
    // Blocks until the announcements have been dispatched to OnGlobal; without it the check below
    // would find both pointers null.
    wl_display_roundtrip(display);
    if (globals.seat == nullptr || globals.manager == nullptr) {
        std::cerr << kTool << ": the compositor offers no virtual pointers\n";
        return 1;
    }
    zwlr_virtual_pointer_v1* pointer = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(globals.manager,
                                                                                             globals.seat);
    // Creation is only queued until now; waiting here lets the compositor handle it before the
    // first command is served.
    wl_display_roundtrip(display);
    const int status = ServeInputCommands(display, kTool, *extent, [&](const InputCommand& command) {
        return Send(pointer, command, *extent);
    });
    zwlr_virtual_pointer_v1_destroy(pointer);
    zwlr_virtual_pointer_manager_v1_destroy(globals.manager);
    wl_seat_destroy(globals.seat);
    wl_registry_destroy(registry);
    // Sends the queued destroy requests and waits until they are handled, since disconnecting does
    // not flush them.
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return status;
}
