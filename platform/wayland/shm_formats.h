#pragma once
// The shared memory pixel formats a screen copy may offer, and their pixels turned into
// the 32-bit words 0xFFRRGGBB of a ScreenCopy (platform/screen_copy.h). Each channel of
// more than 8 bits is rounded to the nearest 8-bit value, one of fewer is widened so that
// its largest value is 255; the alpha channel, where there is one, is left out (a screen
// is opaque).

#include <cstdint>
#include <string>

namespace huemint::platform::wayland {

// Bytes a pixel of the wl_shm format takes; 0 for a format we cannot read.
int BytesPerPixel(std::uint32_t format);

// The format as its four character code ("XR24"), for messages.
std::string FormatName(std::uint32_t format);

// Turns `height` rows of `width` pixels of a readable `format` into words 0xFFRRGGBB.
// `target` may be `source` where the format takes 4 bytes or more a pixel and the strides
// are the same: each pixel is read before its word is written.
void DecodeRows(std::uint32_t format, const unsigned char* source, int sourceStride, int width, int height,
                unsigned char* target, int targetStride);

}  // namespace huemint::platform::wayland
