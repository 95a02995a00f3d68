// On X11, through XWayland too, where the compositor puts a full-screen window where it
// likes: a window outside the window manager stays where it is placed, and no one gives
// it the X focus, so it grabs the keyboard. On Wayland the compositor places it.

#include "platform/screen_cover.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QImage>
#include <QRegion>
#include <QWidget>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace huemint::platform {
namespace {

bool OnX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// A whole screen's first frame is drawn into megabytes of shared memory new to the
// program, each page of which would fault on its first touch: 1,280 of them for 1280 ×
// 1024 pixels, which took longer than the rest of the frame. The kernel provides them in
// one call instead. On Wayland Qt makes the memory as a paint begins: an empty paint
// makes it before the first.
void ProvideFirstFrameMemory(QWidget& window) {
    QBackingStore* store = window.backingStore();
    if (store == nullptr) {
        return;
    }
    store->resize(window.size());  // as the first paint will
    store->beginPaint(QRegion());
    if (const auto* image = dynamic_cast<const QImage*>(store->paintDevice())) {
        const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
        const auto begin = reinterpret_cast<std::uintptr_t>(image->constBits());
        const auto end = begin + static_cast<std::uintptr_t>(image->sizeInBytes());
        const std::uintptr_t first = (begin + page - 1) / page * page;  // whole pages of the image only
        const std::uintptr_t last = end / page * page;
        if (first < last) {
            madvise(reinterpret_cast<void*>(first), last - first, MADV_POPULATE_WRITE);  // older kernels refuse it
        }
    }
    store->endPaint();
}

}  // namespace

void ShowCoveringScreen(QWidget& window) {
    if (OnX11()) {
        window.setWindowFlag(Qt::X11BypassWindowManagerHint);
        window.show();
    } else {
        window.showFullScreen();  // on the output of its screen
        ProvideFirstFrameMemory(window);
    }
}

void GiveKeys(QWidget& window) {
    window.activateWindow();
    if (OnX11()) {
        window.grabKeyboard();
    }
}

}  // namespace huemint::platform
