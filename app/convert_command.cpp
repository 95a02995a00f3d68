#include "app/convert_command.h"

#include "color/color_lines.h"
#include "color/css_color_parser.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <optional>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <unistd.h>
#endif

namespace huemint::app {
namespace {

constexpr std::size_t kBlockBytes = 64 * 1024;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Some bytes of standard input as they come, so that a line typed or piped slowly is
// answered at once; 0 at the end, below 0 on an error.
long ReadInput(char* into, std::size_t size) {
#ifdef _WIN32
    return _read(0, into, static_cast<unsigned>(size));
#else
    return static_cast<long>(read(0, into, size));
#endif
}

// The lines of standard input without their line feeds, in blocks; a line longer than
// the converter takes is not kept, only marked.
class LineInput {
public:
    LineInput() {
#ifdef _WIN32
        _setmode(0, _O_BINARY);  // the converter drops the carriage returns itself
#endif
    }

    // The next line, or nothing at the end. Before it waits for input, `beforeWaiting` runs.
    template <typename BeforeWaiting>
    std::optional<std::string_view> Next(bool& tooLong, BeforeWaiting beforeWaiting) {
        tooLong = false;
        line_.clear();
        while (true) {
            if (start_ == end_) {
                if (ended_) {
                    return partial_ ? std::optional(Taken()) : std::nullopt;  // a last line without its feed
                }
                beforeWaiting();
                const long read = ReadInput(block_.data(), block_.size());
                start_ = 0;
                end_ = read > 0 ? static_cast<std::size_t>(read) : 0;
                ended_ = read <= 0;
                continue;
            }
            const char* from = block_.data() + start_;
            const auto* feed = static_cast<const char*>(std::memchr(from, '\n', end_ - start_));
            const std::size_t length = feed == nullptr ? end_ - start_ : static_cast<std::size_t>(feed - from);
            // Room for the line's carriage return.
            if (!tooLong && line_.size() + length > color::kMaxLineBytes + 1) {
                tooLong = true;
                line_.clear();
            }
            if (!tooLong) {
                line_.append(from, length);
            }
            partial_ = true;
            start_ += length;
            if (feed != nullptr) {
                ++start_;
                return Taken();
            }
        }
    }

private:
    std::string_view Taken() {
        partial_ = false;
        std::string_view line = line_;
        if (first_ && line.starts_with(kByteOrderMark)) {
            line.remove_prefix(kByteOrderMark.size());  // as Windows' editors start a file
        }
        first_ = false;
        return line;
    }

    std::array<char, kBlockBytes> block_{};
    std::size_t start_ = 0;
    std::size_t end_ = 0;
    bool ended_ = false;
    bool partial_ = false;  // a line has begun in the blocks read
    bool first_ = true;
    std::string line_;
};

// "\r\n" as the window's messages write it, "\n" on a terminal.
std::string TerminalLines(std::u16string_view text) {
    std::string lines;
    for (const char16_t unit : text) {
        if (unit != u'\r') {
            lines.push_back(static_cast<char>(unit));  // ASCII only: the fixed texts
        }
    }
    return lines;
}

}  // namespace

int ConvertText(std::u16string_view text, const color::ColorForm& form, const std::string& program) {
    std::string out;
    bool alphaDropped = false;
    const color::Converted converted = color::ConvertColor(text, form, out, alphaDropped);
    if (converted != color::Converted::Written) {
        std::string message = program + ": " + out + "\n";
        if (converted == color::Converted::NotAColor) {
            message += TerminalLines(color::ReadableForms) + "\n";
        }
        std::fputs(message.c_str(), stderr);
        return kNotAColor;
    }
    if (alphaDropped) {
        std::fprintf(stderr, "%s: %s\n", program.c_str(), color::AlphaDroppedMessage(form).c_str());
    }
    std::puts(out.c_str());
    return 0;
}

int ConvertLines(const color::ColorForm& form, const std::string& program) {
    // Written in blocks, and whenever the program is about to wait for more input.
    static std::array<char, kBlockBytes> outBlock;
    static std::array<char, kBlockBytes / 4> errBlock;
    std::setvbuf(stdout, outBlock.data(), _IOFBF, outBlock.size());
    std::setvbuf(stderr, errBlock.data(), _IOFBF, errBlock.size());
    const auto flush = [] {
        std::fflush(stdout);
        std::fflush(stderr);
    };

    color::LineConverter converter(form);
    LineInput input;
    std::string text;
    unsigned long long number = 0;
    bool failed = false;
    bool tooLong = false;
    bool alphaDropped = false;
    while (const std::optional<std::string_view> line = input.Next(tooLong, flush)) {
        ++number;
        const bool converted = !tooLong && converter.Convert(*line, text);
        if (tooLong) {
            text = color::LineTooLongMessage;
        }
        if (converted) {
            std::fwrite(text.data(), 1, text.size(), stdout);
            if (!alphaDropped && converter.AlphaDropped()) {
                alphaDropped = true;
                std::fprintf(stderr, "%s: line %llu: %s\n", program.c_str(), number,
                             color::AlphaDroppedMessage(form).c_str());
            }
        } else {
            std::fprintf(stderr, "%s: line %llu: %s\n", program.c_str(), number, text.c_str());
            failed = true;
        }
        std::fputc('\n', stdout);
    }
    flush();
    return failed ? kSomeLinesFailed : 0;
}

}  // namespace huemint::app
