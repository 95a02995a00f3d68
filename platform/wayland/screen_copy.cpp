// wlroots' screen copy, on a Wayland connection of our own: the toolkit's, where it has
// one, is not ours to dispatch, and through XWayland there is none.

#include "platform/screen_copy.h"

#include "platform/wayland/dispatch.h"
#include "platform/wayland/output.h"
#include "platform/wayland/screencopy_frame.h"

#include "wlr-screencopy-unstable-v1-client.h"
#include "xdg-output-unstable-v1-client.h"

#include <wayland-client-protocol.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>

namespace huemint::platform {
namespace {

using wayland::Output;
using wayland::ScreencopyFrame;

// A compositor copies an output with its next frame: a few frames at most.
constexpr std::chrono::milliseconds kCopyTimeout{3000};
constexpr std::uint32_t kScreencopyVersion = 3;
constexpr std::uint32_t kXdgOutputVersion = 2;  // names came with 2

// The compositor's objects that capturing needs.
struct Globals {
    wl_shm* shm = nullptr;
    zwlr_screencopy_manager_v1* screencopy = nullptr;
    zxdg_output_manager_v1* describer = nullptr;
    std::vector<std::unique_ptr<Output>> outputs;

    ~Globals() {
        outputs.clear();
        if (describer != nullptr) {
            zxdg_output_manager_v1_destroy(describer);
        }
        if (screencopy != nullptr) {
            zwlr_screencopy_manager_v1_destroy(screencopy);
        }
        if (shm != nullptr) {
            wl_shm_destroy(shm);
        }
    }

    template <typename T>
    static T* Bind(wl_registry* registry, std::uint32_t name, const wl_interface& interface, std::uint32_t offered,
                   std::uint32_t wanted) {
        return static_cast<T*>(wl_registry_bind(registry, name, &interface, std::min(offered, wanted)));
    }

    void Announced(wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t version) {
        if (std::strcmp(interface, wl_shm_interface.name) == 0) {
            shm = Bind<wl_shm>(registry, name, wl_shm_interface, version, 1);
        } else if (std::strcmp(interface, zwlr_screencopy_manager_v1_interface.name) == 0) {
            screencopy = Bind<zwlr_screencopy_manager_v1>(registry, name, zwlr_screencopy_manager_v1_interface,
                                                          version, kScreencopyVersion);
        } else if (std::strcmp(interface, zxdg_output_manager_v1_interface.name) == 0) {
            describer = Bind<zxdg_output_manager_v1>(registry, name, zxdg_output_manager_v1_interface, version,
                                                     kXdgOutputVersion);
        } else if (std::strcmp(interface, wl_output_interface.name) == 0) {
            outputs.push_back(std::make_unique<Output>(Bind<wl_output>(registry, name, wl_output_interface, version, 1)));
        }
    }
};

ScreenCopies Copy(wl_display* display) {
    const wayland::Deadline deadline = std::chrono::steady_clock::now() + kCopyTimeout;
    Globals globals;
    static constexpr wl_registry_listener kListener{
        .global = [](void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version) {
            static_cast<Globals*>(data)->Announced(registry, name, interface, version);
        },
        .global_remove = [](void*, wl_registry*, uint32_t) {},
    };
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kListener, &globals);
    const bool announced = wayland::Roundtrip(display, deadline);
    wl_registry_destroy(registry);
    if (!announced || globals.screencopy == nullptr || globals.shm == nullptr || globals.describer == nullptr) {
        return {};
    }
    for (const auto& output : globals.outputs) {
        output->Describe(globals.describer);
    }
    if (!wayland::Roundtrip(display, deadline)) {
        return {};
    }

    std::vector<std::unique_ptr<ScreencopyFrame>> frames;
    for (const auto& output : globals.outputs) {
        frames.push_back(std::make_unique<ScreencopyFrame>(globals.screencopy, globals.shm, output->Handle()));
    }
    const bool copied = wayland::DispatchUntil(
        display, [&frames] { return std::all_of(frames.begin(), frames.end(), [](const auto& f) { return f->Done(); }); },
        deadline);
    if (!copied) {
        return {{}, "the compositor did not copy the screen in time"};
    }
    ScreenCopies copies;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        ScreenCopy copy = frames[i]->Copied();
        if (copy.pixels) {
            copy.output = globals.outputs[i]->Name();
            copy.position = globals.outputs[i]->Position();
            copies.screens.push_back(std::move(copy));
        } else if (copies.failure.empty()) {
            copies.failure = frames[i]->Failure();
        }
    }
    if (!copies.screens.empty()) {
        copies.failure.clear();  // the pick goes on the outputs that were copied
    }
    return copies;
}

}  // namespace

ScreenCopies CopyScreens() {
    wl_display* display = wl_display_connect(nullptr);  // WAYLAND_DISPLAY, natively and through XWayland
    if (display == nullptr) {
        return {};
    }
    ScreenCopies copies = Copy(display);
    wl_display_disconnect(display);
    return copies;
}

std::future<ScreenCopies> StartCopyingScreens() { return std::async(std::launch::async, CopyScreens); }

}  // namespace huemint::platform
