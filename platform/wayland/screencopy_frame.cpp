#include "platform/wayland/screencopy_frame.h"

#include "platform/wayland/shm_formats.h"

#include "wlr-screencopy-unstable-v1-client.h"

#include <wayland-client-protocol.h>

#include <algorithm>

namespace huemint::platform::wayland {
namespace {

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
        .failed = [](void* data, zwlr_screencopy_frame_v1*) {
            Self(data)->Finish("the compositor could not copy the screen");
        },
        .damage = [](void*, zwlr_screencopy_frame_v1*, uint32_t, uint32_t, uint32_t, uint32_t) {},
        .linux_dmabuf = [](void*, zwlr_screencopy_frame_v1*, uint32_t, uint32_t, uint32_t) {},
        .buffer_done = [](void* data, zwlr_screencopy_frame_v1*) { Self(data)->Copy(); },
    };
    zwlr_screencopy_frame_v1_add_listener(frame_, &kListener, this);
}

ScreencopyFrame::~ScreencopyFrame() { zwlr_screencopy_frame_v1_destroy(frame_); }

void ScreencopyFrame::Offered(std::uint32_t format, int width, int height, int stride) {
    if (buffer_ == nullptr) {
        const int bytes = BytesPerPixel(format);
        if (bytes == 0) {
            unreadable_ += (unreadable_.empty() ? "" : ", ") + FormatName(format);
        } else if (width <= 0 || height <= 0 || stride / bytes < width) {
            badSize_ = true;  // rows that would be read past their end
        } else {
            format_ = format;
            width_ = width;
            height_ = height;
            stride_ = stride;
            buffer_ = std::make_unique<ShmBuffer>(shm_, format, width, height, stride);
        }
    }
    // Before version 3 the one buffer offered is all: copy now. Later, buffer_done says so.
    if (zwlr_screencopy_frame_v1_get_version(frame_) < ZWLR_SCREENCOPY_FRAME_V1_BUFFER_DONE_SINCE_VERSION) {
        Copy();
    }
}

void ScreencopyFrame::Copy() {
    if (buffer_ == nullptr) {
        // Never misread: a format we do not know is refused, and said.
        Finish(badSize_              ? "the compositor offers a screen copy of a wrong size"
               : unreadable_.empty() ? "the compositor offers no screen copy in shared memory"
                                     : "the compositor offers the screen only in a pixel format that Huemint cannot "
                                       "read: " + unreadable_);
        return;
    }
    if (buffer_->Handle() == nullptr) {
        Finish("there was no memory for the screen copy");
        return;
    }
    zwlr_screencopy_frame_v1_copy(frame_, buffer_->Handle());
}

void ScreencopyFrame::Ready() {
    // In place where each pixel has 4 bytes or more, in the memory the compositor wrote: a
    // new image of a whole screen would be memory touched for the first time, slow on the
    // way to the frozen screen's first paint.
    std::shared_ptr<unsigned char> pixels = buffer_->TakeData();
    int stride = stride_;
    if (BytesPerPixel(format_) < 4) {
        stride = width_ * 4;
        const std::shared_ptr<unsigned char> words(new unsigned char[std::size_t(stride) * std::size_t(height_)],
                                                   std::default_delete<unsigned char[]>());
        DecodeRows(format_, pixels.get(), stride_, width_, height_, words.get(), stride);
        pixels = words;
    } else {
        DecodeRows(format_, pixels.get(), stride_, width_, height_, pixels.get(), stride);
    }
    if (bottomUp_) {
        for (int y = 0; y < height_ / 2; ++y) {
            unsigned char* top = pixels.get() + std::ptrdiff_t{y} * stride;
            unsigned char* bottom = pixels.get() + std::ptrdiff_t{height_ - 1 - y} * stride;
            std::swap_ranges(top, top + std::ptrdiff_t{width_} * 4, bottom);
        }
    }
    copied_.width = width_;
    copied_.height = height_;
    copied_.stride = stride;
    copied_.pixels = std::move(pixels);
    Finish();
}

void ScreencopyFrame::Finish(std::string failure) {
    done_ = true;
    failure_ = std::move(failure);
    buffer_.reset();
}

}  // namespace huemint::platform::wayland
