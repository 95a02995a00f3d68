#include "platform/wayland/shm_formats.h"

#include <wayland-client-protocol.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace huemint::platform::wayland {
namespace {

struct Channel {
    std::uint8_t shift;  // of its lowest bit, in the pixel read as a little-endian number
    std::uint8_t bits;
};

struct Layout {
    std::uint32_t format;
    std::uint8_t bytes;
    Channel red;
    Channel green;
    Channel blue;
    bool halfFloat = false;  // channels of 16-bit floating point, 0 to 1 the range shown
};

// Every RGB layout of wl_shm that a renderer reads pixels into: 8, 10 and 16 bits a
// channel, in every order, and the 16- and 24-bit layouts of older screens.
constexpr std::array kLayouts = {
    Layout{WL_SHM_FORMAT_XRGB8888, 4, {16, 8}, {8, 8}, {0, 8}},
    Layout{WL_SHM_FORMAT_ARGB8888, 4, {16, 8}, {8, 8}, {0, 8}},
    Layout{WL_SHM_FORMAT_XBGR8888, 4, {0, 8}, {8, 8}, {16, 8}},
    Layout{WL_SHM_FORMAT_ABGR8888, 4, {0, 8}, {8, 8}, {16, 8}},
    Layout{WL_SHM_FORMAT_RGBX8888, 4, {24, 8}, {16, 8}, {8, 8}},
    Layout{WL_SHM_FORMAT_RGBA8888, 4, {24, 8}, {16, 8}, {8, 8}},
    Layout{WL_SHM_FORMAT_BGRX8888, 4, {8, 8}, {16, 8}, {24, 8}},
    Layout{WL_SHM_FORMAT_BGRA8888, 4, {8, 8}, {16, 8}, {24, 8}},
    Layout{WL_SHM_FORMAT_XRGB2101010, 4, {20, 10}, {10, 10}, {0, 10}},
    Layout{WL_SHM_FORMAT_ARGB2101010, 4, {20, 10}, {10, 10}, {0, 10}},
    Layout{WL_SHM_FORMAT_XBGR2101010, 4, {0, 10}, {10, 10}, {20, 10}},
    Layout{WL_SHM_FORMAT_ABGR2101010, 4, {0, 10}, {10, 10}, {20, 10}},
    Layout{WL_SHM_FORMAT_RGBX1010102, 4, {22, 10}, {12, 10}, {2, 10}},
    Layout{WL_SHM_FORMAT_RGBA1010102, 4, {22, 10}, {12, 10}, {2, 10}},
    Layout{WL_SHM_FORMAT_BGRX1010102, 4, {2, 10}, {12, 10}, {22, 10}},
    Layout{WL_SHM_FORMAT_BGRA1010102, 4, {2, 10}, {12, 10}, {22, 10}},
    Layout{WL_SHM_FORMAT_XRGB16161616, 8, {32, 16}, {16, 16}, {0, 16}},
    Layout{WL_SHM_FORMAT_ARGB16161616, 8, {32, 16}, {16, 16}, {0, 16}},
    Layout{WL_SHM_FORMAT_XBGR16161616, 8, {0, 16}, {16, 16}, {32, 16}},
    Layout{WL_SHM_FORMAT_ABGR16161616, 8, {0, 16}, {16, 16}, {32, 16}},
    Layout{WL_SHM_FORMAT_XRGB16161616F, 8, {32, 16}, {16, 16}, {0, 16}, true},
    Layout{WL_SHM_FORMAT_ARGB16161616F, 8, {32, 16}, {16, 16}, {0, 16}, true},
    Layout{WL_SHM_FORMAT_XBGR16161616F, 8, {0, 16}, {16, 16}, {32, 16}, true},
    Layout{WL_SHM_FORMAT_ABGR16161616F, 8, {0, 16}, {16, 16}, {32, 16}, true},
    Layout{WL_SHM_FORMAT_RGB888, 3, {16, 8}, {8, 8}, {0, 8}},
    Layout{WL_SHM_FORMAT_BGR888, 3, {0, 8}, {8, 8}, {16, 8}},
    Layout{WL_SHM_FORMAT_RGB565, 2, {11, 5}, {5, 6}, {0, 5}},
    Layout{WL_SHM_FORMAT_BGR565, 2, {0, 5}, {5, 6}, {11, 5}},
    Layout{WL_SHM_FORMAT_XRGB1555, 2, {10, 5}, {5, 5}, {0, 5}},
    Layout{WL_SHM_FORMAT_ARGB1555, 2, {10, 5}, {5, 5}, {0, 5}},
    Layout{WL_SHM_FORMAT_XBGR1555, 2, {0, 5}, {5, 5}, {10, 5}},
    Layout{WL_SHM_FORMAT_ABGR1555, 2, {0, 5}, {5, 5}, {10, 5}},
    Layout{WL_SHM_FORMAT_RGBX5551, 2, {11, 5}, {6, 5}, {1, 5}},
    Layout{WL_SHM_FORMAT_RGBA5551, 2, {11, 5}, {6, 5}, {1, 5}},
    Layout{WL_SHM_FORMAT_BGRX5551, 2, {1, 5}, {6, 5}, {11, 5}},
    Layout{WL_SHM_FORMAT_BGRA5551, 2, {1, 5}, {6, 5}, {11, 5}},
    Layout{WL_SHM_FORMAT_XRGB4444, 2, {8, 4}, {4, 4}, {0, 4}},
    Layout{WL_SHM_FORMAT_ARGB4444, 2, {8, 4}, {4, 4}, {0, 4}},
    Layout{WL_SHM_FORMAT_XBGR4444, 2, {0, 4}, {4, 4}, {8, 4}},
    Layout{WL_SHM_FORMAT_ABGR4444, 2, {0, 4}, {4, 4}, {8, 4}},
    Layout{WL_SHM_FORMAT_RGBX4444, 2, {12, 4}, {8, 4}, {4, 4}},
    Layout{WL_SHM_FORMAT_RGBA4444, 2, {12, 4}, {8, 4}, {4, 4}},
    Layout{WL_SHM_FORMAT_BGRX4444, 2, {4, 4}, {8, 4}, {12, 4}},
    Layout{WL_SHM_FORMAT_BGRA4444, 2, {4, 4}, {8, 4}, {12, 4}},
};

const Layout* LayoutOf(std::uint32_t format) {
    const auto* layout = std::find_if(kLayouts.begin(), kLayouts.end(),
                                      [format](const Layout& candidate) { return candidate.format == format; });
    return layout == kLayouts.end() ? nullptr : layout;
}

// IEEE 754 binary16, to the range shown: below 0 (and NaN) is 0, above 1 is 1.
std::uint32_t HalfTo8Bit(std::uint32_t half) {
    const std::uint32_t exponent = (half >> 10) & 0x1FU;
    const std::uint32_t mantissa = half & 0x3FFU;
    if ((half & 0x8000U) != 0 || (exponent == 0x1FU && mantissa != 0)) {
        return 0;
    }
    const double value = exponent == 0 ? std::ldexp(mantissa, -24)
                                       : std::ldexp(1024 + mantissa, static_cast<int>(exponent) - 25);
    return static_cast<std::uint32_t>(std::lround(std::min(value, 1.0) * 255));
}

std::uint32_t To8Bit(std::uint64_t pixel, Channel channel, bool halfFloat) {
    const std::uint64_t largest = (std::uint64_t{1} << channel.bits) - 1;
    const std::uint64_t value = (pixel >> channel.shift) & largest;
    if (halfFloat) {
        return HalfTo8Bit(static_cast<std::uint32_t>(value));
    }
    return static_cast<std::uint32_t>((value * 255 + largest / 2) / largest);
}

}  // namespace

int BytesPerPixel(std::uint32_t format) {
    const Layout* layout = LayoutOf(format);
    return layout == nullptr ? 0 : layout->bytes;
}

std::string FormatName(std::uint32_t format) {
    // ARGB8888 and XRGB8888 are wl_shm's own 0 and 1; the rest are DRM's four character codes.
    if (format == WL_SHM_FORMAT_ARGB8888) {
        return "AR24";
    }
    if (format == WL_SHM_FORMAT_XRGB8888) {
        return "XR24";
    }
    std::string name;
    for (int byte = 0; byte < 4; ++byte) {
        const auto character = static_cast<char>((format >> (8 * byte)) & 0xFFU);
        name += character >= 0x20 && character < 0x7F ? character : '?';
    }
    return name;
}

void DecodeRows(std::uint32_t format, const unsigned char* source, int sourceStride, int width, int height,
                unsigned char* target, int targetStride) {
    const Layout& layout = *LayoutOf(format);
    for (int y = 0; y < height; ++y) {
        const unsigned char* from = source + std::ptrdiff_t{y} * sourceStride;
        unsigned char* to = target + std::ptrdiff_t{y} * targetStride;
        for (int x = 0; x < width; ++x, from += layout.bytes, to += 4) {
            std::uint64_t pixel = 0;
            for (int byte = 0; byte < layout.bytes; ++byte) {
                pixel |= std::uint64_t{from[byte]} << (8 * byte);
            }
            const std::uint32_t word = 0xFF000000U | To8Bit(pixel, layout.red, layout.halfFloat) << 16 |
                                       To8Bit(pixel, layout.green, layout.halfFloat) << 8 |
                                       To8Bit(pixel, layout.blue, layout.halfFloat);
            std::memcpy(to, &word, sizeof word);  // in the host's order, as a ScreenCopy's words are read
        }
    }
}

}  // namespace huemint::platform::wayland
