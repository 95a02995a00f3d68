// The data control manager of the compositor's first seat, behind ClipboardControl.

#include "platform/wayland/data_control.h"

#include <wayland-client.h>

#include <cstring>

namespace huemint::platform::wayland {
namespace {

// Works the clipboard over either data control protocol, with P supplying the types and requests
// of the one in use. It takes over the manager and the seat it is given and destroys both, but
// leaves the display to the caller.
template <class P>
class Control final : public ClipboardControl {
public:
    Control(wl_display* display, typename P::Manager* manager, wl_seat* seat)
        : manager_(manager), seat_(seat), device_(std::make_unique<Device<P>>(P::GetDevice(manager, seat))) {
        wl_display_roundtrip(display);  // the device reports the selection as it is now
    }

    ~Control() override {
        // What was made through the manager goes before the manager and the seat. The resets are
        // explicit because members are destroyed only after this body has run, which would be too
        // late.
        source_.reset();
        device_.reset();
        P::DestroyManager(manager_);
        wl_seat_destroy(seat_);
    }
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::vector<std::string>& SelectionTypes() const override { return device_->SelectionTypes(); }

    void SetSelection(const std::vector<std::string>& types, SelectionSource& source) override {
        // The new source exists, with its types offered, before the assignment destroys the one it
        // replaces. It is kept in a member because destroying a source withdraws the selection it
        // serves.
        source_ = std::make_unique<Source<P>>(P::CreateSource(manager_), types, source);
        device_->SetSelection(*source_);
    }

private:
    typename P::Manager* manager_;
    wl_seat* seat_;
    std::unique_ptr<Device<P>> device_;
    std::unique_ptr<Source<P>> source_;
};

// What the registry announces that the control needs: the names to bind them by.
struct Globals {
    // Zero stands for not announced, which is what Connect() tests before it binds.
    std::uint32_t extManager = 0;
    std::uint32_t wlrManager = 0;
    std::uint32_t seat = 0;
};

void OnGlobal(void* data, wl_registry* /*registry*/, std::uint32_t name, const char* interface,
              std::uint32_t /*version*/) {
    auto* globals = static_cast<Globals*>(data);
    if (std::strcmp(interface, ext_data_control_manager_v1_interface.name) == 0) {
        globals->extManager = name;
    } else if (std::strcmp(interface, zwlr_data_control_manager_v1_interface.name) == 0) {
        // A later manager of the same kind would replace the name, whereas the first seat stays:
        // with seats announced as 5 and then 9, 5 is kept.
        globals->wlrManager = name;
    } else if (std::strcmp(interface, wl_seat_interface.name) == 0 && globals->seat == 0) {
        globals->seat = name;
    }
}

// Removals change nothing here, but the handler has to exist: libwayland aborts on an event whose
// listener entry is null.
void OnGlobalRemove(void* /*data*/, wl_registry* /*registry*/, std::uint32_t /*name*/) {}

template <class P>
std::unique_ptr<ClipboardControl> Bind(wl_display* display, wl_registry* registry, std::uint32_t manager,
                                       std::uint32_t seat) {
    // Version 1 of each has all the keeper uses.
    return std::make_unique<Control<P>>(
        display, static_cast<typename P::Manager*>(wl_registry_bind(registry, manager, P::ManagerInterface, 1)),
        static_cast<wl_seat*>(wl_registry_bind(registry, seat, &wl_seat_interface, 1)));
}

}  // namespace

std::unique_ptr<ClipboardControl> ClipboardControl::Connect(wl_display* display) {
    wl_registry* registry = wl_display_get_registry(display);
    Globals globals;
    static constexpr wl_registry_listener listener{.global = &OnGlobal, .global_remove = &OnGlobalRemove};
    wl_registry_add_listener(registry, &listener, &globals);
    std::unique_ptr<ClipboardControl> control;
    // The compositor announces its globals before it answers the roundtrip, so `globals` is
    // complete once this returns.
    if (wl_display_roundtrip(display) >= 0 && globals.seat != 0) {
        // The ext protocol is preferred where both are announced. With neither, or without a seat,
        // the result stays null.
        if (globals.extManager != 0) {
            control = Bind<ExtDataControl>(display, registry, globals.extManager, globals.seat);
        } else if (globals.wlrManager != 0) {
            control = Bind<WlrDataControl>(display, registry, globals.wlrManager, globals.seat);
        }
    }
    // Objects bound through the registry outlive it. It must go before `globals` leaves scope,
    // since its listener writes there.
    wl_registry_destroy(registry);
    return control;
}

}  // namespace huemint::platform::wayland
