// huemint-test-fake-input WIDTH HEIGHT: a pointer and keyboard of KWin's seat through its fake
// input protocol, for tests in a KWin without input devices or virtual keyboards. WIDTH and
// HEIGHT are the extent of the output layout. It reads commands, one a line, and answers
// each with "ok" once KWin has them:
//   move X Y         moves the pointer to that position of the layout
//   click BUTTON     presses and releases left, middle or right
//   press CODE       presses the key of the evdev code (linux/input-event-codes.h)
//   release CODE     releases it
// It says "ready" once KWin has let it in, and ends when its input ends. KWin lets in
// only programs it trusts, or any where KWIN_WAYLAND_NO_PERMISSION_CHECKS is set.

#include "fake-input-client.h"

#include <wayland-client.h>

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
constexpr std::uint32_t kKeyboardSince = 4;  // the version of fake input with keyboard_key
constexpr std::uint32_t kHighestKeyCode = 0x2ff;

void OnGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t version) {
    if (std::strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= kKeyboardSince) {
        *static_cast<org_kde_kwin_fake_input**>(data) = static_cast<org_kde_kwin_fake_input*>(
            wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, kKeyboardSince));
    }
}

void OnGlobalRemove(void*, wl_registry*, std::uint32_t) {}

constexpr wl_registry_listener kRegistryListener = {OnGlobal, OnGlobalRemove};

// Sends one command's events; false for a command it does not know.
bool Send(org_kde_kwin_fake_input* input, const std::string& line, std::uint32_t width, std::uint32_t height) {
    std::istringstream words(line);
    std::string command;
    words >> command;
    if (std::uint32_t x = 0, y = 0; command == "move" && words >> x >> y && x < width && y < height) {
        org_kde_kwin_fake_input_pointer_motion_absolute(input, wl_fixed_from_int(static_cast<int>(x)),
                                                        wl_fixed_from_int(static_cast<int>(y)));
        return true;
    }
    std::string button;
    if (command == "click" && words >> button && kButtons.contains(button)) {
        for (const auto state : {WL_POINTER_BUTTON_STATE_PRESSED, WL_POINTER_BUTTON_STATE_RELEASED}) {
            org_kde_kwin_fake_input_button(input, kButtons.at(button), state);
        }
        return true;
    }
    if (std::uint32_t code = 0; (command == "press" || command == "release") && words >> code && code > 0 &&
                                code <= kHighestKeyCode) {
        org_kde_kwin_fake_input_keyboard_key(
            input, code, command == "press" ? WL_KEYBOARD_KEY_STATE_PRESSED : WL_KEYBOARD_KEY_STATE_RELEASED);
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
        std::cerr << "usage: huemint-test-fake-input WIDTH HEIGHT\n";
        return 2;
    }
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) {
        std::cerr << "huemint-test-fake-input: no Wayland display\n";
        return 1;
    }
    org_kde_kwin_fake_input* input = nullptr;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistryListener, &input);
    wl_display_roundtrip(display);
    if (input == nullptr) {
        std::cerr << "huemint-test-fake-input: the compositor offers no fake input with a keyboard\n";
        return 1;
    }
    org_kde_kwin_fake_input_authenticate(input, "huemint tests", "typing and clicking at the program under test");
    if (wl_display_roundtrip(display) < 0) {
        std::cerr << "huemint-test-fake-input: the compositor refused fake input\n";
        return 1;
    }
    std::cout << "ready" << std::endl;

    int status = 0;
    for (std::string line; status == 0 && std::getline(std::cin, line);) {
        if (!Send(input, line, width, height)) {
            std::cerr << "huemint-test-fake-input: not a command: " << line << '\n';
            status = 2;
        } else if (wl_display_roundtrip(display) < 0) {
            status = 1;
        } else {
            std::cout << "ok" << std::endl;
        }
    }
    org_kde_kwin_fake_input_destroy(input);
    wl_registry_destroy(registry);
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return status;
}
