/*
 * Makes an anonymous memory file, maps it and wraps it as a wl_buffer, so that the compositor
 * writes pixels this process can read directly. If a step fails, the handle stays null, which
 * users must check. TakeData() lets the pixels outlive the buffer.
 */
#include "platform/wayland/shm_buffer.h"

#include <wayland-client-protocol.h>

#include <sys/mman.h>
#include <unistd.h>

namespace huemint::platform::wayland {

ShmBuffer::ShmBuffer(wl_shm* shm, std::uint32_t format, int width, int height, int stride) {
    // Padding at the row ends counts: a stride of 7680 over 1080 rows makes 8294400 bytes.
    const auto size = static_cast<std::size_t>(stride) * static_cast<std::size_t>(height);
    const int file = memfd_create("huemint-screen-copy", MFD_CLOEXEC);
    if (file < 0) {
        return;
    }
    if (ftruncate(file, static_cast<off_t>(size)) == 0) {
        void* data = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
        if (data != MAP_FAILED) {
            data_ = data;
            size_ = size;
            // The pool's descriptor is duplicated as the request is sent: ours can close.
            wl_shm_pool* pool = wl_shm_create_pool(shm, file, static_cast<int32_t>(size));
            buffer_ = wl_shm_pool_create_buffer(pool, 0, width, height, stride, format);
            wl_shm_pool_destroy(pool);
        }
    }
    // The mapping stays valid after its descriptor is closed.
    close(file);
}

std::shared_ptr<unsigned char> ShmBuffer::TakeData() {
    if (data_ == nullptr) {
        return {};
    }
    const std::size_t size = size_;
    // The deleter carries its own copy of the size, as the ShmBuffer may be gone when the last
    // owner lets go.
    std::shared_ptr<unsigned char> taken(static_cast<unsigned char*>(data_),
                                         [size](unsigned char* data) { munmap(data, size); });
    // Ownership has moved, so the destructor must not unmap the memory as well.
    data_ = nullptr;
    return taken;
}

ShmBuffer::~ShmBuffer() {
    if (buffer_ != nullptr) {
        wl_buffer_destroy(buffer_);
    }
    if (data_ != nullptr) {
        munmap(data_, size_);
    }
}

}  // namespace huemint::platform::wayland
