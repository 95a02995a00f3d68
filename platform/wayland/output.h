#pragma once
// A compositor's output with where it lies on the desktop and its name, told by the
// xdg_output protocol: the name is the toolkit's screen name natively, the place its
// screen position through XWayland, whose screens have names of their own.

#include "platform/screen_copy.h"

#include <optional>
#include <string>

struct wl_output;
struct zxdg_output_manager_v1;
struct zxdg_output_v1;

namespace huemint::platform::wayland {

class Output {
public:
    explicit Output(wl_output* output) : output_(output) {}
    ~Output();
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    // Asks for the description; it has come after the next roundtrip.
    void Describe(zxdg_output_manager_v1* manager);

    wl_output* Handle() const { return output_; }
    const std::string& Name() const { return name_; }
    std::optional<DesktopPoint> Position() const { return position_; }

private:
    wl_output* output_;
    zxdg_output_v1* description_ = nullptr;
    std::string name_;
    std::optional<DesktopPoint> position_;
};

}  // namespace huemint::platform::wayland
