#pragma once
// A seat's clipboard as a Wayland client with data control sees it: what the selection
// offers, and setting the selection from a source of the client's own, without a window
// or keyboard focus. ext_data_control_manager_v1 serves where the compositor offers it,
// else zwlr_data_control_manager_v1; users of this header see neither.

#include <memory>
#include <string>
#include <vector>

struct wl_display;

namespace huemint::platform::wayland {

// What a source of the selection does when another client asks for its data, and when
// it is no longer the selection.
class SelectionSource {
public:
    SelectionSource() = default;
    virtual ~SelectionSource() = default;
    SelectionSource(const SelectionSource&) = delete;
    SelectionSource& operator=(const SelectionSource&) = delete;

    // Writes the data in `type` into `fd` and closes it, without waiting on the reader.
    virtual void Send(const std::string& type, int fd) = 0;
    virtual void Cancelled() = 0;
};

class ClipboardControl {
public:
    ClipboardControl() = default;
    virtual ~ClipboardControl() = default;
    ClipboardControl(const ClipboardControl&) = delete;
    ClipboardControl& operator=(const ClipboardControl&) = delete;

    // The control of the compositor's first seat; nothing where the compositor offers no
    // data control (GNOME keeps the clipboard itself) or no seat.
    static std::unique_ptr<ClipboardControl> Connect(wl_display* display);

    // The types the seat's selection offers, as last reported; none when it is empty.
    virtual const std::vector<std::string>& SelectionTypes() const = 0;

    // Makes a new source offering `types` the seat's selection; `source` serves it and
    // must outlive the control.
    virtual void SetSelection(const std::vector<std::string>& types, SelectionSource& source) = 0;
};

}  // namespace huemint::platform::wayland
