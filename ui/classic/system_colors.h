#pragma once
// Colours as the layouts write them: 0x00BBGGRR for a fixed colour, 0x800000nn for the
// system colour with index nn.

#include <QColor>

#include <cstdint>
#include <functional>

class QWidget;

namespace huemint::classic {

namespace system_color {
inline constexpr std::uint32_t Desktop = 0x80000001;
inline constexpr std::uint32_t WindowBackground = 0x80000005;
inline constexpr std::uint32_t WindowText = 0x80000008;
inline constexpr std::uint32_t HighlightText = 0x8000000E;
inline constexpr std::uint32_t ButtonFace = 0x8000000F;
}  // namespace system_color

// On Windows a system colour is the one the user has set. Elsewhere there is no such
// setting, and each index has a fixed colour:
//   01 desktop           #3A6EA5, a mid blue on which white text reads well
//   05 window background #FFFFFF
//   08 window text       #000000
//   0E highlighted text  #FFFFFF
//   0F button face       #F0F0F0
// An index outside this list gives the button face.
QColor ColorFromValue(std::uint32_t value);

// Puts `color` in place of the system colour `value` (0x800000nn), as a user who sets it
// does; an invalid colour gives the system's own back. Tests set the desktop colour here.
void OverrideSystemColor(std::uint32_t value, const QColor& color);

// Calls `apply` whenever the system's colours change while `owner` lives. Qt reports a
// new palette to the application; Windows also tells each top-level window that its
// system colours changed (WM_SYSCOLORCHANGE), which Qt passes on as a theme change even
// where the palette stays the same, as it does for the desktop colour.
void FollowSystemColors(QWidget* owner, std::function<void()> apply);

}  // namespace huemint::classic
