#pragma once
// The clamping rule applied when a key is released in a component box: the box's
// value is pulled into 0..255 and its scroll bar follows. It decides texts and values
// only; setting them on the controls, and the scroll bar writing back, is the window's.

#include <cstdint>
#include <optional>
#include <string_view>

namespace huemint::color {

struct ClampedComponent {
    // "255" when the text read above 255, "0" when it read below 0; empty when the
    // text is to stay as typed.
    std::optional<std::string_view> replacementText;
    // RoundToWhole of the text as it stands after the replacement.
    std::uint8_t barValue = 0;
};

ClampedComponent ClampComponent(std::u16string_view text);

}  // namespace huemint::color
