#pragma once
// Every line of standard input answered by a line of standard output, as `--convert -` and
// `--contrast -` read theirs: in batches of the lines that one read of the input gives,
// answered on the machine's cores and written in their order. A batch is written as soon
// as it is answered, so that a line typed or piped slowly is answered at once.

#include <functional>
#include <string>
#include <string_view>

namespace huemint::app {

inline constexpr int kSomeLinesFailed = 1;

// What a line of standard input gave: a line for standard output, one that makes the
// status 1 (a pair that fails its level), one that brings the notice below, or a message
// for standard error.
enum class LineAnswer { Written, WrittenFailing, WrittenWithNotice, Message };

// Answers one line, without its line feed, putting its text (or its message) in `out`. Each
// thread has its own.
using LineAnswerer = std::function<LineAnswer(std::string_view line, std::string& out)>;

// Every line of standard input through an answerer of `makeAnswerer`. A message is named by
// its line number, and an empty line takes the line's place in standard output; `notice`
// is told on standard error, with its line number, before the first line answered
// WrittenWithNotice. A line longer than color::kMaxLineBytes is not kept, only answered
// with a message. Holds a few batches of 64 KiB at a time; the status is 1 where any line
// failed or gave a message. `program` names the messages.
int AnswerLines(const std::function<LineAnswerer()>& makeAnswerer, std::string_view notice,
                const std::string& program);

}  // namespace huemint::app
