#pragma once
// `huemint --convert`: colours converted on the command line, with no display and no
// window; the toolkit is not started at all.

#include "color/color_forms.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace huemint::app {

inline constexpr int kSomeLinesFailed = 1;
inline constexpr int kNotAColor = 2;  // as a usage error: the one argument was wrong

// `text` read as one CSS colour, as --convert reads it; where it is none, the message on
// standard error (the status is then kNotAColor). `program` names the messages.
std::optional<color::Rgb> ReadColorArgument(std::u16string_view text, const std::string& program);

// One colour, `text`, printed in `form`; its status. `program` names the messages.
int ConvertText(std::u16string_view text, const color::ColorForm& form, const std::string& program);

// `"text" is not a color Huemint can read` and the forms Huemint reads, on standard error.
void PrintNotAColor(std::u16string_view text, const std::string& program);

// What a line of standard input gave: a line for standard output, one that makes the
// status 1 (a pair that fails its level), or a message for standard error.
enum class LineAnswer { Written, WrittenFailing, Message };

// Every line of standard input through `answer`, given its number and the line, which
// puts its text in its last argument; a message is named by its line number, and an empty line takes the line's
// place in standard output. Reads and writes in blocks, holding no more than a block and
// one line; the status is 1 where any line failed or gave a message.
int AnswerLines(
    const std::function<LineAnswer(unsigned long long number, std::string_view line, std::string& out)>& answer,
    const std::string& program);

// Every line of standard input, one colour each, to a line of standard output; a line that
// is no colour gives an empty line and a message naming it on standard error. Reads and
// writes in blocks, holding no more than a block and one line; its status.
int ConvertLines(const color::ColorForm& form, const std::string& program);

}  // namespace huemint::app
