#include "platform/wayland/screencopy_frame.h"

#include "wlr-screencopy-unstable-v1-client.h"

#include <wayland-client-protocol.h>

#include <algorithm>

namespace huemint::platform::wayland {
namespace {

// The shared memory layouts we read: 32-bit words with red in the high or the low byte.
// Their fourth byte is unused or the screen's alpha, opaque either way.
bool Readable(std::uint32_t format) {
    return format == WL_SHM_FORMAT_XRGB8888 || format == WL_SHM_FORMAT_ARGB8888 ||
           format == WL_SHM_FORMAT_XBGR8888 || format == WL_SHM_FORMAT_ABGR8888;
}

std::uint32_t Opaque(std::uint32_t word, bool redLow) {
    if (redLow) {
        word = (word & 0x0000FF00U) | ((word & 0xFFU) << 16) | ((word >> 16) & 0xFFU);
    }
    return 0xFF000000U | word;
}

ScreencopyFrame* Self(void* data) { return static_cast<ScreencopyFrame*>(data); }

}  // namespace

ScreencopyFrame::ScreencopyFrame(zwlr_screencopy_manager_v1* manager, wl_shm* shm, wl_output* output)
    : frame_(zwlr_screencopy_manager_v1_capture_output(manager, 0, output)), shm_(shm) {
    static constexpr zwlr_screencopy_frame_v1_listener kListener{
        .buffer = [](void* data, zwlr_screencopy_frame_v1*, uint32_t format, uint32_t width, uint32_t height,
                     uint32_t stride) {
            Self(data)->Offered(format, static_cast<int>(width), static_cast<int>(height), static_cast<int>(stride));
        },
        .flags = [](void* data, zwlr_screencopy_frame_v1*, uint32_t flags) {
            Self(data)->bottomUp_ = (flags & ZWLR_SCREENCOPY_FRAME_V1_FLAGS_Y_INVERT) != 0;
        },
        .ready = [](void* data, zwlr_screencopy_frame_v1*, uint32_t, uint32_t, uint32_t) { Self(data)->Ready(); },
        .failed = [](void* data, zwlr_screencopy_frame_v1*) { Self(data)->Finish(); },
        .damage = [](void*, zwlr_screencopy_frame_v1*, uint32_t, uint32_t, uint32_t, uint32_t) {},
        .linux_dmabuf = [](void*, zwlr_screencopy_frame_v1*, uint32_t, uint32_t, uint32_t) {},
        .buffer_done = [](void* data, zwlr_screencopy_frame_v1*) { Self(data)->Copy(); },
    };
    zwlr_screencopy_frame_v1_add_listener(frame_, &kListener, this);
}

ScreencopyFrame::~ScreencopyFrame() { zwlr_screencopy_frame_v1_destroy(frame_); }

void ScreencopyFrame::Offered(std::uint32_t format, int width, int height, int stride) {
    if (buffer_ != nullptr || !Readable(format)) {
        return;  // one we read is taken already, or this one we cannot read
    }
    if (width <= 0 || height <= 0 || stride / 4 < width) {
        return;  // rows that would be read past their end: none is copied, and another picker picks
    }
    format_ = format;
    width_ = width;
    height_ = height;
    stride_ = stride;
    buffer_ = std::make_unique<ShmBuffer>(shm_, format, width, height, stride);
    // Before version 3 the one buffer offered is all: copy now. Later, buffer_done says so.
    if (zwlr_screencopy_frame_v1_get_version(frame_) < ZWLR_SCREENCOPY_FRAME_V1_BUFFER_DONE_SINCE_VERSION) {
        Copy();
    }
}

void ScreencopyFrame::Copy() {
    if (buffer_ == nullptr || buffer_->Handle() == nullptr) {
        Finish();  // no layout we read, or no memory
        return;
    }
    zwlr_screencopy_frame_v1_copy(frame_, buffer_->Handle());
}

void ScreencopyFrame::Ready() {
    // In place, in the memory the compositor wrote: a new image of a whole screen would be
    // memory touched for the first time, slow on the way to the frozen screen's first paint.
    const bool redLow = format_ == WL_SHM_FORMAT_XBGR8888 || format_ == WL_SHM_FORMAT_ABGR8888;
    for (int y = 0; y < height_; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(buffer_->Data() + std::ptrdiff_t{y} * stride_);
        std::transform(row, row + width_, row, [redLow](std::uint32_t word) { return Opaque(word, redLow); });
    }
    if (bottomUp_) {
        for (int y = 0; y < height_ / 2; ++y) {
            unsigned char* top = buffer_->Data() + std::ptrdiff_t{y} * stride_;
            unsigned char* bottom = buffer_->Data() + std::ptrdiff_t{height_ - 1 - y} * stride_;
            std::swap_ranges(top, top + std::ptrdiff_t{width_} * 4, bottom);
        }
    }
    copied_.width = width_;
    copied_.height = height_;
    copied_.stride = stride_;
    copied_.pixels = buffer_->TakeData();
    Finish();
}

void ScreencopyFrame::Finish() {
    done_ = true;
    buffer_.reset();
}

}  // namespace huemint::platform::wayland
