// huemint-test-fake-input WIDTH HEIGHT: a pointer and keyboard of KWin's seat through its fake
// input protocol, for tests in a KWin without input devices or virtual keyboards. It takes
// every command of input_commands.h. KWin lets in only programs it trusts, or any where
// KWIN_WAYLAND_NO_PERMISSION_CHECKS is set.

#include "fake-input-client.h"
#include "tests/wayland/input_commands.h"

#include <cstdint>
#include <cstring>
#include <iostream>

using namespace huemint::test;

namespace {

constexpr char kTool[] = "huemint-test-fake-input";
constexpr std::uint32_t kKeyboardSince = 4;  // the version of fake input with keyboard_key

// Runs for each global the compositor announces, inside the first roundtrip of main. `data` is the
// address of main's `input`, so a match is handed back by writing through it; a global of version
// 3 is passed over and leaves it null. The bind asks for version 4 even where more is announced.
void OnGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t version) {
    if (std::strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= kKeyboardSince) {
        *static_cast<org_kde_kwin_fake_input**>(data) = static_cast<org_kde_kwin_fake_input*>(
            wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, kKeyboardSince));
    }
}

// Does nothing, but the listener needs it: libwayland aborts when an event arrives whose handler
// is null.
void OnGlobalRemove(void*, wl_registry*, std::uint32_t) {}

constexpr wl_registry_listener kRegistryListener = {OnGlobal, OnGlobalRemove};

// Only queues requests on the connection; the roundtrip in ServeInputCommands delivers them before
// "ok" is said.
void Send(org_kde_kwin_fake_input* input, const InputCommand& command) {
    switch (command.kind) {
    case InputCommand::Kind::Move:
        // The request takes 24.8 fixed point numbers, so a position of 10 travels as 2560.
        org_kde_kwin_fake_input_pointer_motion_absolute(input, wl_fixed_from_int(static_cast<int>(command.x)),
                                                        wl_fixed_from_int(static_cast<int>(command.y)));
        break;
    case InputCommand::Kind::Click:
        for (const auto state : {WL_POINTER_BUTTON_STATE_PRESSED, WL_POINTER_BUTTON_STATE_RELEASED}) {
            org_kde_kwin_fake_input_button(input, command.code, state);
        }
        break;
    case InputCommand::Kind::Press:
    case InputCommand::Kind::Release:
        // A pressed key stays down until a release with the same code, so "press 42", "press 30"
        // holds both at once.
        org_kde_kwin_fake_input_keyboard_key(input, command.code,
                                             command.kind == InputCommand::Kind::Press ? WL_KEYBOARD_KEY_STATE_PRESSED
                                                                                       : WL_KEYBOARD_KEY_STATE_RELEASED);
        break;
    }
}

}  // namespace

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
    org_kde_kwin_fake_input* input = nullptr;
    wl_registry* registry = wl_display_get_registry(display);
    // The listener has to be in place before the roundtrip, which is where the announcements are
    // dispatched. Once it returns, the initial globals have all been seen, and a null `input` is
    // final.
    wl_registry_add_listener(registry, &kRegistryListener, &input);
    wl_display_roundtrip(display);
    if (input == nullptr) {
        std::cerr << kTool << ": the compositor offers no fake input with a keyboard\n";
        return 1;
    }
    // The request has no answer of its own; the roundtrip after it shows whether the connection
    // outlived it.
    org_kde_kwin_fake_input_authenticate(input, "huemint tests", "typing and clicking at the program under test");
    if (wl_display_roundtrip(display) < 0) {
        std::cerr << kTool << ": the compositor refused fake input\n";
        return 1;
    }
    // Send has a case for every kind the parser yields, so the answer is true and status 2 can
    // only come from a line that did not parse.
    const int status = ServeInputCommands(display, kTool, *extent, [&](const InputCommand& command) {
        Send(input, command);
        return true;
    });
    // Proxies go before the display they belong to, and the last roundtrip flushes what is still
    // queued.
    org_kde_kwin_fake_input_destroy(input);
    wl_registry_destroy(registry);
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return status;
}
