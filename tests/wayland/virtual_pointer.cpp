// huemint-test-pointer WIDTH HEIGHT: a pointer device of the compositor's seat, for tests in
// a compositor without input devices. WIDTH and HEIGHT are the extent of the output layout.
// It reads commands, one a line, and answers each with "ok" once the compositor has them:
//   move X Y         moves the pointer to that position of the layout
//   click BUTTON     presses and releases left, middle or right
// It says "ready" once the device exists, and ends, removing it, when its input ends.

#include "wlr-virtual-pointer-unstable-v1-client.h"

#include <wayland-client.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

namespace {

// Button codes of linux/input-event-codes.h.
const std::map<std::string, std::uint32_t> kButtons = {{"left", 0x110}, {"right", 0x111}, {"middle", 0x112}};

struct Globals {
    wl_seat* seat = nullptr;
    zwlr_virtual_pointer_manager_v1* manager = nullptr;
};

void OnGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t) {
    auto* globals = static_cast<Globals*>(data);
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && globals->seat == nullptr) {
        globals->seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    } else if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0) {
        globals->manager = static_cast<zwlr_virtual_pointer_manager_v1*>(
            wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
    }
}

void OnGlobalRemove(void*, wl_registry*, std::uint32_t) {}

constexpr wl_registry_listener kRegistryListener = {OnGlobal, OnGlobalRemove};

std::uint32_t Now() {
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

// Sends one command's events; false for a command it does not know.
bool Send(zwlr_virtual_pointer_v1* pointer, const std::string& line, std::uint32_t width, std::uint32_t height) {
    std::istringstream words(line);
    std::string command;
    words >> command;
    if (std::uint32_t x = 0, y = 0; command == "move" && words >> x >> y && x < width && y < height) {
        zwlr_virtual_pointer_v1_motion_absolute(pointer, Now(), x, y, width, height);
        zwlr_virtual_pointer_v1_frame(pointer);
        return true;
    }
    std::string button;
    if (command == "click" && words >> button && kButtons.contains(button)) {
        for (const auto state : {WL_POINTER_BUTTON_STATE_PRESSED, WL_POINTER_BUTTON_STATE_RELEASED}) {
            zwlr_virtual_pointer_v1_button(pointer, Now(), kButtons.at(button), state);
            zwlr_virtual_pointer_v1_frame(pointer);
        }
        return true;
    }
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    if (argc != 3 || std::sscanf(argv[1], "%u", &width) != 1 || std::sscanf(argv[2], "%u", &height) != 1 ||
        width == 0 || height == 0) {
        std::cerr << "usage: huemint-test-pointer WIDTH HEIGHT\n";
        return 2;
    }
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) {
        std::cerr << "huemint-test-pointer: no Wayland display\n";
        return 1;
    }
    Globals globals;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistryListener, &globals);
    wl_display_roundtrip(display);
    if (globals.seat == nullptr || globals.manager == nullptr) {
        std::cerr << "huemint-test-pointer: the compositor offers no virtual pointers\n";
        return 1;
    }
    zwlr_virtual_pointer_v1* pointer = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(globals.manager,
                                                                                             globals.seat);
    wl_display_roundtrip(display);
    std::cout << "ready" << std::endl;

    int status = 0;
    for (std::string line; status == 0 && std::getline(std::cin, line);) {
        if (!Send(pointer, line, width, height)) {
            std::cerr << "huemint-test-pointer: not a command: " << line << '\n';
            status = 2;
        } else if (wl_display_roundtrip(display) < 0) {
            status = 1;
        } else {
            std::cout << "ok" << std::endl;
        }
    }
    zwlr_virtual_pointer_v1_destroy(pointer);
    zwlr_virtual_pointer_manager_v1_destroy(globals.manager);
    wl_seat_destroy(globals.seat);
    wl_registry_destroy(registry);
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return status;
}
