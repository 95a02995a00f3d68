// huemint-wayland-clipboard-keeper: serves a text as a Wayland seat's selection after the
// program that set it has ended, until another program sets the selection or the
// compositor goes away. How it is started: platform/keeper/launch.h; its one argument is
// the marker type that Huemint's clipboard data carries, or kTakeNow for a text Huemint
// could not set itself. It needs nothing of Huemint to take over: the text comes on
// standard input, and the marker shows in the selection's types, while Huemint itself
// waits for the keeper's answer.

#include "platform/keeper/keeper_process.h"
#include "platform/keeper/launch.h"
#include "platform/wayland/clipboard_control.h"
#include "platform/wayland/pending_writes.h"

#include <wayland-client.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using huemint::platform::keeper::Texts;
using huemint::platform::wayland::ClipboardControl;
using huemint::platform::wayland::PendingWrites;

// The text types Wayland programs ask for, and the X11 names that programs through
// XWayland know.
const std::vector<std::string> kTypes{"text/plain;charset=utf-8", "text/plain", "UTF8_STRING", "STRING", "TEXT"};

constexpr std::size_t kMaxMarkerBytes = 255;

// A MIME type of printable ASCII, as Huemint writes its marker.
bool IsMarker(std::string_view marker) {
    return !marker.empty() && marker.size() <= kMaxMarkerBytes && marker.find('/') != std::string_view::npos &&
           std::all_of(marker.begin(), marker.end(), [](char c) { return c > ' ' && c < '\x7f'; });
}

class KeptText final : public huemint::platform::wayland::SelectionSource {
public:
    explicit KeptText(Texts texts) : texts_(std::move(texts)) {}

    void Send(const std::string& type, int fd) override {
        // STRING and TEXT are Latin-1, as on X11.
        const bool latin1 = type == "STRING" || type == "TEXT";
        writes.Start(fd, latin1 ? texts_.latin1 : texts_.utf8);
    }

    void Cancelled() override { cancelled = true; }

    bool cancelled = false;
    PendingWrites writes;

private:
    Texts texts_;
};

// Dispatches the compositor's events and writes into the pipes of those who paste, until
// the selection has gone to another program or the compositor has gone.
void Serve(wl_display* display, KeptText& kept) {
    while (!kept.cancelled) {
        while (wl_display_prepare_read(display) != 0) {
            if (wl_display_dispatch_pending(display) < 0) {
                return;
            }
        }
        wl_display_flush(display);
        std::vector<pollfd> polls{{wl_display_get_fd(display), POLLIN, 0}};
        kept.writes.AddPolls(polls);
        if (poll(polls.data(), polls.size(), -1) < 0) {
            wl_display_cancel_read(display);
            if (errno == EINTR) {
                continue;
            }
            return;
        }
        if (polls.front().revents == 0) {
            wl_display_cancel_read(display);
        } else if (wl_display_read_events(display) < 0) {
            return;
        }
        kept.writes.Continue(polls);
        if (wl_display_dispatch_pending(display) < 0) {
            return;
        }
    }
}

int Keep(const std::string& marker, Texts texts) {
    const bool now = marker == huemint::platform::keeper::kTakeNow;
    const std::unique_ptr<wl_display, decltype(&wl_display_disconnect)> display(wl_display_connect(nullptr),
                                                                               &wl_display_disconnect);
    if (!display) {
        return 1;
    }
    // Ends before the display: its objects belong to the connection.
    const std::unique_ptr<ClipboardControl> control = ClipboardControl::Connect(display.get());
    if (!control) {
        return 1;  // no data control: the compositor keeps the clipboard, or nothing can
    }
    // Only Huemint's selection; had another program set one meanwhile, its text is the newer.
    const std::vector<std::string>& types = control->SelectionTypes();
    if (!now && std::find(types.begin(), types.end(), marker) == types.end()) {
        return 1;
    }
    KeptText kept(std::move(texts));
    control->SetSelection(kTypes, kept);
    if (wl_display_roundtrip(display.get()) < 0 || kept.cancelled) {
        return 1;
    }
    huemint::platform::keeper::ReportReady();
    Serve(display.get(), kept);
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2 || !(IsMarker(argv[1]) || argv[1] == std::string_view(huemint::platform::keeper::kTakeNow)) ||
        !huemint::platform::keeper::Detach()) {
        return 2;
    }
    std::optional<std::string> text = huemint::platform::keeper::ReadText();
    if (!text) {
        return 2;
    }
    return Keep(argv[1], Texts(std::move(*text)));
}
