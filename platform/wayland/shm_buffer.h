#pragma once
// A buffer in shared memory that the compositor writes into and we read.

#include <cstddef>
#include <cstdint>
#include <memory>

struct wl_buffer;
struct wl_shm;

namespace huemint::platform::wayland {

class ShmBuffer {
public:
    // Invalid (no Handle) when the memory could not be had.
    ShmBuffer(wl_shm* shm, std::uint32_t format, int width, int height, int stride);
    ~ShmBuffer();
    ShmBuffer(const ShmBuffer&) = delete;
    ShmBuffer& operator=(const ShmBuffer&) = delete;

    wl_buffer* Handle() const { return buffer_; }
    unsigned char* Data() const { return static_cast<unsigned char*>(data_); }

    // Hands the memory over, without a copy: it is unmapped when its last owner goes. The
    // buffer keeps none of it.
    std::shared_ptr<unsigned char> TakeData();

private:
    wl_buffer* buffer_ = nullptr;
    void* data_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace huemint::platform::wayland
