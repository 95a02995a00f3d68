#pragma once
// `huemint --convert`: colours converted on the command line, with no display and no
// window; the toolkit is not started at all.

#include "app/line_answers.h"
#include "color/color_forms.h"

#include <optional>
#include <string>
#include <string_view>

namespace huemint::app {

inline constexpr int kNotAColor = 2;  // as a usage error: the one argument was wrong

// `text` read as one CSS colour, as --convert reads it; where it is none, the message on
// standard error (the status is then kNotAColor). `program` names the messages.
std::optional<color::Rgb> ReadColorArgument(std::u16string_view text, const std::string& program);

// One colour, `text`, printed in `form`; its status. `program` names the messages.
int ConvertText(std::u16string_view text, const color::ColorForm& form, const std::string& program);

// `"text" is not a color Huemint can read` and the forms Huemint reads, on standard error.
void PrintNotAColor(std::u16string_view text, const std::string& program);

// Every line of standard input, one colour each, to a line of standard output; a line that
// is no colour gives an empty line and a message naming it on standard error, as
// AnswerLines answers them; its status.
int ConvertLines(const color::ColorForm& form, const std::string& program);

}  // namespace huemint::app
