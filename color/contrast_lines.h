#pragma once
// Checking pairs one line at a time, as `huemint --contrast -` reads them: each line is
// "TEXT on BACKGROUND", optionally followed by "over UNDER", as Copy Result writes a pair,
// each colour in any form Paste Color reads, in UTF-8. A line gives Copy Result's line,
// or a message instead, as color_lines.h's converter does.

#include "color/contrast_check.h"

#include <optional>
#include <string>
#include <string_view>

namespace huemint::color {

inline constexpr std::string_view NotAPairMessage = " is not a pair: write TEXT on BACKGROUND";

// What a translucent colour given as "under" is painted over: a page's white canvas.
Rgb OpaqueUnder(Rgba under);

class ContrastLineChecker {
public:
    // `under` lies under the translucent backgrounds of lines that name none.
    ContrastLineChecker(Rgb under, Vision vision) : under_(under), vision_(vision) {}

    // One line without its line feed; a carriage return before it is dropped. The check
    // with Copy Result's line in `out`, or nothing with the message in `out`.
    std::optional<ContrastCheck> Check(std::string_view line, std::string& out);

private:
    Rgb under_;
    Vision vision_;
    std::u16string text_;
};

}  // namespace huemint::color
