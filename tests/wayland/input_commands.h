#pragma once
// What the test input tools (huemint-test-pointer, huemint-test-fake-input) share: their
// arguments WIDTH HEIGHT, the extent of the output layout; the commands they read, one a
// line; and answering each with "ok" once the compositor has its events.
//   move X Y         moves the pointer to that position of the layout
//   click BUTTON     presses and releases left, middle or right
//   press CODE       presses the key of the evdev code (linux/input-event-codes.h)
//   release CODE     releases it

#include <wayland-client.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace huemint::test {

struct Extent {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

struct InputCommand {
    enum class Kind { Move, Click, Press, Release };
    Kind kind = Kind::Move;
    std::uint32_t x = 0;     // Move: inside the extent
    std::uint32_t y = 0;
    std::uint32_t code = 0;  // Click: the button's evdev code; Press and Release: the key's
};

// WIDTH HEIGHT from the arguments; nothing where they are not two positive numbers.
std::optional<Extent> ReadExtent(int argc, char* argv[]);
// One line's command; nothing for a line that is none, or a position outside the extent.
std::optional<InputCommand> ParseInputCommand(const std::string& line, Extent extent);
// The compositor of WAYLAND_DISPLAY; null, with a line on standard error, where there is none.
wl_display* ConnectDisplay(const char* tool);
// Says "ready", then reads commands until standard input ends and answers each with "ok"
// once the compositor has the events `send` made of it (false for a command the device
// does not take). Gives the exit status: 0, 2 after a command it does not take, 1 when
// the compositor has gone.
int ServeInputCommands(wl_display* display, const char* tool, Extent extent,
                       const std::function<bool(const InputCommand&)>& send);

}  // namespace huemint::test
