#include "color/component_entry.h"

#include "color/component_numbers.h"

namespace huemint::color {

ClampedComponent ClampComponent(std::u16string_view text) {
    const double value = ReadLeadingNumber(text);
    if (value > 255.0) {
        return {"255", 255};
    }
    if (value < 0.0) {
        return {"0", 0};
    }
    // 0 <= value <= 255 here, and halves go to even, so 255 is the most it can round to.
    return {std::nullopt, RoundToComponent(value)};
}

}  // namespace huemint::color
