// Freezing the screens with wlroots' screen copy, on a Wayland connection of our own: the
// toolkit's, where it has one, is not ours to dispatch, and through XWayland there is none.

#include "platform/screen_capture.h"

#include "platform/wayland/dispatch.h"
#include "platform/wayland/output.h"
#include "platform/wayland/screencopy_frame.h"

#include "wlr-screencopy-unstable-v1-client.h"
#include "xdg-output-unstable-v1-client.h"

#include <QGuiApplication>
#include <QScreen>

#include <wayland-client-protocol.h>

#include <algorithm>
#include <cstring>
#include <future>
#include <memory>
#include <optional>
#include <vector>

namespace huemint::platform {
namespace {

using wayland::Output;
using wayland::ScreencopyFrame;

// A compositor copies an output with its next frame: a few frames at most.
constexpr int kCaptureTimeoutMs = 3000;
constexpr std::uint32_t kScreencopyVersion = 3;
// This is the highest version asked for; an older compositor gets its own, and then sends no
// names.
constexpr std::uint32_t kXdgOutputVersion = 2;  // names came with 2

// The compositor's objects that capturing needs.
struct Globals {
    wl_shm* shm = nullptr;
    zwlr_screencopy_manager_v1* screencopy = nullptr;
    zxdg_output_manager_v1* describer = nullptr;
    std::vector<std::unique_ptr<Output>> outputs;

    // Must run while the display is still connected, since each destroy call uses the connection.
    // Capture() ensures this by keeping its Globals local.
    ~Globals() {
        // Outputs hold descriptions made by the describer, so they are cleared first; left to the
        // member's own destructor, they would go after it.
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
        // Binding above the offered version is a protocol error, and binding above the wanted one
        // could bring events the listeners have no entry for. Offered 1 and wanted 3 gives 1;
        // offered 5 and wanted 3 gives 3.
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
            // One entry for each output announced. Each is allocated on its own, because the
            // listener set in Describe() keeps its address, which growth of the vector must not
            // change.
            outputs.push_back(std::make_unique<Output>(Bind<wl_output>(registry, name, wl_output_interface, version, 1)));
        }
    }
};

// One output as the compositor copied it, with what tells the toolkit's screen of it.
struct CopiedOutput {
    QString name;
    std::optional<QPoint> position;
    QImage image;
};

// The toolkit's screen an output shows: natively by the output's name, through XWayland
// (whose screens are named after itself) by the place on the desktop.
QScreen* ScreenOf(const CopiedOutput& output) {
    // Names are tried on all screens before any position, so a name match on a later screen beats
    // a position match on an earlier one.
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (QScreen* screen : screens) {
        if (!output.name.isEmpty() && screen->name() == output.name) {
            return screen;
        }
    }
    for (QScreen* screen : screens) {
        // An output at 1920,0 matches the screen whose geometry starts there. An output whose
        // position was never told matches none here.
        if (output.position && screen->geometry().topLeft() == *output.position) {
            return screen;
        }
    }
    return nullptr;
}

std::vector<CopiedOutput> Capture(wl_display* display) {
    const QDeadlineTimer deadline(kCaptureTimeoutMs);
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
    // From here on no announcement can alter `outputs`, which keeps its indices in step with the
    // frames made below.
    wl_registry_destroy(registry);
    // Copying needs all three. Returning an empty list leaves the caller with no screens rather
    // than some it cannot place.
    if (!announced || globals.screencopy == nullptr || globals.shm == nullptr || globals.describer == nullptr) {
        return {};
    }
    for (const auto& output : globals.outputs) {
        output->Describe(globals.describer);
    }
    // The positions and names asked for above arrive during this roundtrip.
    if (!wayland::Roundtrip(display, deadline)) {
        return {};
    }

    // Declared after `globals` and so destroyed before it: the frames go while the manager and
    // outputs they were made from still exist.
    std::vector<std::unique_ptr<ScreencopyFrame>> frames;
    for (const auto& output : globals.outputs) {
        // All copies are requested before any is waited for, so the outputs are copied side by
        // side and not one after the other.
        frames.push_back(std::make_unique<ScreencopyFrame>(globals.screencopy, globals.shm, output->Handle()));
    }
    // A failed frame counts as done too, so one bad output does not use up the whole wait. With no
    // outputs the condition holds at once.
    const bool copied = wayland::DispatchUntil(
        display, [&frames] { return std::all_of(frames.begin(), frames.end(), [](const auto& f) { return f->Done(); }); },
        deadline);
    std::vector<CopiedOutput> outputs;
    // When the wait ends early, `copied` is false and nothing is returned, not even the frames
    // that had finished.
    for (std::size_t i = 0; copied && i < frames.size(); ++i) {
        if (!frames[i]->Image().isNull()) {
            outputs.push_back({globals.outputs[i]->Name(), globals.outputs[i]->Position(), frames[i]->Image()});
        }
    }
    return outputs;
}

std::vector<CopiedOutput> CaptureOnOwnConnection() {
    wl_display* display = wl_display_connect(nullptr);  // WAYLAND_DISPLAY, natively and through XWayland
    if (display == nullptr) {
        return {};
    }
    std::vector<CopiedOutput> outputs = Capture(display);
    wl_display_disconnect(display);
    return outputs;
}

// The copy begun before the toolkit started, if one was.
std::future<std::vector<CopiedOutput>>& EarlyCapture() {
    // A default-made future is not valid, which is how CaptureScreens() sees that no early capture
    // was begun.
    static std::future<std::vector<CopiedOutput>> capture;
    return capture;
}

}  // namespace

// The thread uses only its own connection and asks nothing of the toolkit; matching outputs to
// screens is left to CaptureScreens(). Assigning over an unfinished capture would wait for it.
void StartCapturingScreens() { EarlyCapture() = std::async(std::launch::async, CaptureOnOwnConnection); }

FrozenScreens CaptureScreens() {
    std::future<std::vector<CopiedOutput>>& early = EarlyCapture();
    FrozenScreens frozen;
    // get() waits for an early capture still under way and leaves the future invalid, so that
    // result serves one call and the next captures afresh.
    for (CopiedOutput& output : early.valid() ? early.get() : CaptureOnOwnConnection()) {
        // An output that matches no screen is left out, so there can be fewer entries than
        // outputs.
        if (QScreen* screen = ScreenOf(output)) {
            frozen.push_back({screen, std::move(output.image)});
        }
    }
    return frozen;
}

}  // namespace huemint::platform
