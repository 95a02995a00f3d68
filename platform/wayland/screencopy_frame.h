#pragma once
// One copy of an output through wlroots' screen copy, into shared memory.

#include "platform/screen_copy.h"
#include "platform/wayland/shm_buffer.h"

#include <cstdint>
#include <memory>
#include <string>

struct wl_output;
struct wl_shm;
struct zwlr_screencopy_frame_v1;
struct zwlr_screencopy_manager_v1;

namespace huemint::platform::wayland {

class ScreencopyFrame {
public:
    // Asks for the copy at once; it is done once events have been dispatched for it.
    ScreencopyFrame(zwlr_screencopy_manager_v1* manager, wl_shm* shm, wl_output* output);
    ~ScreencopyFrame();
    ScreencopyFrame(const ScreencopyFrame&) = delete;
    ScreencopyFrame& operator=(const ScreencopyFrame&) = delete;

    bool Done() const { return done_; }
    // The output's pixels, as a screen copy holds them; none where it failed.
    const ScreenCopy& Copied() const { return copied_; }
    // Why there are none, once done.
    const std::string& Failure() const { return failure_; }

private:
    void Offered(std::uint32_t format, int width, int height, int stride);
    void Copy();
    void Ready();
    void Finish(std::string failure = {});

    zwlr_screencopy_frame_v1* frame_;
    wl_shm* shm_;
    std::unique_ptr<ShmBuffer> buffer_;
    std::uint32_t format_ = 0;
    int width_ = 0;
    int height_ = 0;
    int stride_ = 0;
    bool bottomUp_ = false;
    bool badSize_ = false;  // a format we read was offered with rows shorter than its width
    bool done_ = false;
    std::string unreadable_;  // the formats offered that we cannot read, by their codes
    ScreenCopy copied_;
    std::string failure_;
};

}  // namespace huemint::platform::wayland
