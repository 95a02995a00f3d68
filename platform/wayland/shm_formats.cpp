#include "platform/wayland/shm_formats.h"

#include <wayland-client-protocol.h>

#include <algorithm>
#include <array>
#include <bit>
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
    return halfFloat ? HalfTo8Bit(static_cast<std::uint32_t>(value))
                     : static_cast<std::uint32_t>((value * 255 + largest / 2) / largest);
}

std::uint64_t Read(const unsigned char* from, int bytes) {
    std::uint64_t pixel = 0;
    for (int byte = 0; byte < bytes; ++byte) {
        pixel |= std::uint64_t{from[byte]} << (8 * byte);
    }
    return pixel;
}

// One load where the host's order is wl_shm's, little-endian.
template <int Bytes>
std::uint64_t ReadWord(const unsigned char* from) {
    constexpr bool kLittle = std::endian::native == std::endian::little;
    if constexpr (kLittle && Bytes == 4) {
        std::uint32_t word = 0;
        std::memcpy(&word, from, sizeof word);
        return word;
    } else if constexpr (kLittle && Bytes == 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, from, sizeof word);
        return word;
    } else {
        return Read(from, Bytes);
    }
}

// A row of a layout whose channels are all `Bits` wide, known to the compiler, which then
// scales without dividing: a whole screen is decoded before the frozen screen's first paint.
template <int Bytes, int Bits>
void DecodeRow(const Layout& layout, const unsigned char* from, unsigned char* to, int width) {
    constexpr std::uint64_t kLargest = (std::uint64_t{1} << Bits) - 1;
    if (Bytes == 4 && Bits == 8 && layout.red.shift == 16 && layout.green.shift == 8 && layout.blue.shift == 0) {
        // XRGB8888, the layout of most screens: the word as it is, made opaque.
        for (int x = 0; x < width; ++x, from += 4, to += 4) {
            const auto word = static_cast<std::uint32_t>(ReadWord<4>(from)) | 0xFF000000U;
            std::memcpy(to, &word, sizeof word);
        }
        return;
    }
    // In 32 bits, which 16-bit channels times 255 fit.
    const auto scaled = [](std::uint64_t value) {
        const auto narrow = static_cast<std::uint32_t>(value);
        constexpr auto kNarrowLargest = static_cast<std::uint32_t>(kLargest);
        return Bits == 8 ? narrow : (narrow * 255 + kNarrowLargest / 2) / kNarrowLargest;
    };
    for (int x = 0; x < width; ++x, from += Bytes, to += 4) {
        const std::uint64_t pixel = ReadWord<Bytes>(from);
        const std::uint32_t word = 0xFF000000U | scaled((pixel >> layout.red.shift) & kLargest) << 16 |
                                   scaled((pixel >> layout.green.shift) & kLargest) << 8 |
                                   scaled((pixel >> layout.blue.shift) & kLargest);
        std::memcpy(to, &word, sizeof word);  // in the host's order, as a ScreenCopy's words are read
    }
}

// Any layout: channels of different widths (565), half floats.
void DecodeAnyRow(const Layout& layout, const unsigned char* from, unsigned char* to, int width) {
    for (int x = 0; x < width; ++x, from += layout.bytes, to += 4) {
        const std::uint64_t pixel = Read(from, layout.bytes);
        const std::uint32_t word = 0xFF000000U | To8Bit(pixel, layout.red, layout.halfFloat) << 16 |
                                   To8Bit(pixel, layout.green, layout.halfFloat) << 8 |
                                   To8Bit(pixel, layout.blue, layout.halfFloat);
        std::memcpy(to, &word, sizeof word);
    }
}

using RowDecoder = void (*)(const Layout&, const unsigned char*, unsigned char*, int);

RowDecoder DecoderOf(const Layout& layout) {
    const int bits = layout.red.bits;
    if (layout.halfFloat || layout.green.bits != bits || layout.blue.bits != bits) {
        return DecodeAnyRow;
    }
    switch (layout.bytes * 100 + bits) {
    case 408:
        return DecodeRow<4, 8>;
    case 410:
        return DecodeRow<4, 10>;
    case 816:
        return DecodeRow<8, 16>;
    case 308:
        return DecodeRow<3, 8>;
    default:
        return DecodeAnyRow;
    }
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
    const RowDecoder decode = DecoderOf(layout);
    for (int y = 0; y < height; ++y) {
        decode(layout, source + std::ptrdiff_t{y} * sourceStride, target + std::ptrdiff_t{y} * targetStride, width);
    }
}

}  // namespace huemint::platform::wayland
