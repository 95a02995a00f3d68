// ClampComponent, the rule of a key release in a component box: what the box and its
// scroll bar are left with.

#include "color/component_entry.h"
#include "color/component_numbers.h"
#include "fuzz/fuzz_input.h"

using namespace huemint::color;
using huemint::fuzz::Require;
using huemint::fuzz::Widen;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u16string text = huemint::fuzz::UnitsFromBytes(data, size);
    const double value = ReadLeadingNumber(text);
    const ClampedComponent clamped = ClampComponent(text);

    const std::optional<std::string_view> expected = value > 255.0 ? std::optional<std::string_view>("255")
                                                     : value < 0.0  ? std::optional<std::string_view>("0")
                                                                    : std::nullopt;
    Require(clamped.replacementText == expected,
            "the text is replaced by 255 exactly when above 255, by 0 exactly when below 0", text);

    // The bar takes the text as it stands after the replacement; RoundToComponent limits
    // to 0..255 by itself, so the rounded reading is checked to be in range on its own.
    const std::u16string kept = clamped.replacementText ? Widen(*clamped.replacementText) : text;
    const double whole = RoundToWhole(ReadLeadingNumber(kept));
    Require(whole >= 0.0 && whole <= 255.0, "the clamped text reads 0..255", text);
    Require(clamped.barValue == RoundToComponent(ReadLeadingNumber(kept)),
            "the bar value is RoundToComponent of the text as it stands", text);

    // The bar then writes its value back; a key release on that text changes nothing.
    const ClampedComponent again = ClampComponent(Widen(FormatScrollText(clamped.barValue)));
    Require(!again.replacementText && again.barValue == clamped.barValue,
            "the text a bar writes back clamps to the same value, unchanged", text);
    return 0;
}
