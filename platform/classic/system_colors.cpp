#include "platform/classic/system_colors.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace huemint::platform {
namespace {

QColor SystemColor(int index) {
#ifdef _WIN32
    const COLORREF rgb = GetSysColor(index);
    return {GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)};
#else
    switch (index) {
    case 0x01: return {0x3A, 0x6E, 0xA5};
    case 0x05: return Qt::white;
    case 0x08: return Qt::black;
    case 0x0E: return Qt::white;
    default: return {0xF0, 0xF0, 0xF0};
    }
#endif
}

}  // namespace

QColor ColorFromValue(std::uint32_t value) {
    if ((value & 0x80000000u) != 0) {
        return SystemColor(static_cast<int>(value & 0xFFu));
    }
    return {static_cast<int>(value & 0xFFu), static_cast<int>((value >> 8) & 0xFFu),
            static_cast<int>((value >> 16) & 0xFFu)};
}

}  // namespace huemint::platform
