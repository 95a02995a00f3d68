/*
 * Turns lines of text into checked input commands and runs the loop that answers them, leaving the
 * actual events to the caller's `send`. A tool reads its extent first, connects, sets up its
 * device and then enters the loop, which parses each line against that extent. Commands run
 * strictly one at a time, so whoever writes them can wait for each answer before going on.
 */
#include "tests/wayland/input_commands.h"

#include <cstdio>
#include <iostream>
#include <map>
#include <sstream>

namespace huemint::test {
namespace {

// Button codes of linux/input-event-codes.h.
const std::map<std::string, std::uint32_t> kButtons = {{"left", 0x110}, {"right", 0x111}, {"middle", 0x112}};
// Inclusive: 767 is accepted, 768 is not.
constexpr std::uint32_t kHighestKeyCode = 0x2ff;

}  // namespace

std::optional<Extent> ReadExtent(int argc, char* argv[]) {
    Extent extent;
    // The count is checked first, so both arguments exist by the time they are read.
    if (argc != 3 || std::sscanf(argv[1], "%u", &extent.width) != 1 || std::sscanf(argv[2], "%u", &extent.height) != 1 ||
        extent.width == 0 || extent.height == 0) {
        return std::nullopt;
    }
    return extent;
}

// A line that fails its own branch matches no later one, as each tests the command word, and ends
// as nothing; so does an empty line.
std::optional<InputCommand> ParseInputCommand(const std::string& line, Extent extent) {
    std::istringstream words(line);
    std::string command;
    words >> command;
    InputCommand parsed;
    // Positions count from zero: with a width of 1920, 1919 is the last x taken.
    if (command == "move" && words >> parsed.x >> parsed.y && parsed.x < extent.width && parsed.y < extent.height) {
        parsed.kind = InputCommand::Kind::Move;
        return parsed;
    }
    std::string button;
    if (command == "click" && words >> button && kButtons.contains(button)) {
        parsed.kind = InputCommand::Kind::Click;
        parsed.code = kButtons.at(button);
        return parsed;
    }
    if ((command == "press" || command == "release") && words >> parsed.code && parsed.code > 0 &&
        parsed.code <= kHighestKeyCode) {
        parsed.kind = command == "press" ? InputCommand::Kind::Press : InputCommand::Kind::Release;
        return parsed;
    }
    return std::nullopt;
}

wl_display* ConnectDisplay(const char* tool) {
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) {
        std::cerr << tool << ": no Wayland display\n";
    }
    return display;
}

int ServeInputCommands(wl_display* display, const char* tool, Extent extent,
                       const std::function<bool(const InputCommand&)>& send) {
    // std::endl flushes; through a pipe the reader would otherwise wait for a line still in the
    // buffer.
    std::cout << "ready" << std::endl;
    for (std::string line; std::getline(std::cin, line);) {
        const std::optional<InputCommand> command = ParseInputCommand(line, extent);
        if (!command || !send(*command)) {
            std::cerr << tool << ": not a command: " << line << '\n';
            return 2;
        }
        // Has to come before "ok", which promises that the compositor has processed the events.
        if (wl_display_roundtrip(display) < 0) {
            return 1;
        }
        std::cout << "ok" << std::endl;
    }
    return 0;
}

}  // namespace huemint::test
