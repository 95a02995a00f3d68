#include "app/line_answers.h"

#include "color/color_lines.h"

#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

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
constexpr unsigned kMostWorkers = 8;  // past this, writing the lines is the limit

// Some bytes of standard input as they come; 0 at the end, below 0 on an error.
long ReadInput(char* into, std::size_t size) {
#ifdef _WIN32
    return _read(0, into, static_cast<unsigned>(size));
#else
    return static_cast<long>(read(0, into, size));
#endif
}

// The whole lines of one read, and what they gave.
struct Batch {
    struct Line {
        std::size_t at = 0;
        std::size_t length = 0;
        bool tooLong = false;  // kept as an empty line
    };

    std::size_t index = 0;
    unsigned long long firstLine = 1;
    std::string text;  // the lines one after the other
    std::vector<Line> lines;

    std::string out;
    std::string err;
    std::size_t noticeAt = std::string::npos;  // where in `err` the notice would go
    unsigned long long noticeLine = 0;
    bool failed = false;
};

// The lines of standard input without their line feeds, a batch for each read that ends
// one or more; a line longer than the converter takes is not kept, only marked.
class BatchReader {
public:
    BatchReader() {
#ifdef _WIN32
        _setmode(0, _O_BINARY);  // the answerers drop the carriage returns themselves
#endif
    }

    // The next batch; false at the end of the input, with no line left.
    bool Next(Batch& batch) {
        while (!ended_) {
            const long read = ReadInput(block_.data(), block_.size());
            if (read <= 0) {
                ended_ = true;
                if (partial_) {
                    EndLine(batch);  // a last line without its feed
                }
                break;
            }
            std::string_view bytes(block_.data(), static_cast<std::size_t>(read));
            while (!bytes.empty()) {
                const std::size_t feed = bytes.find('\n');
                Take(bytes.substr(0, feed));
                if (feed == std::string_view::npos) {
                    break;
                }
                EndLine(batch);
                bytes.remove_prefix(feed + 1);
            }
            if (!batch.lines.empty()) {
                return true;
            }
        }
        return !batch.lines.empty();
    }

private:
    // A piece of the line being read. Room for the line's carriage return.
    void Take(std::string_view piece) {
        partial_ = true;
        if (!tooLong_ && line_.size() + piece.size() > color::kMaxLineBytes + 1) {
            tooLong_ = true;
            line_.clear();
        }
        if (!tooLong_) {
            line_.append(piece);
        }
    }

    void EndLine(Batch& batch) {
        std::string_view line = line_;
        if (first_ && line.starts_with(kByteOrderMark)) {
            line.remove_prefix(kByteOrderMark.size());  // as Windows' editors start a file
        }
        first_ = false;
        batch.lines.push_back({batch.text.size(), line.size(), tooLong_});
        batch.text.append(line);
        line_.clear();
        tooLong_ = false;
        partial_ = false;
    }

    std::array<char, kBlockBytes> block_{};
    std::string line_;
    bool tooLong_ = false;
    bool partial_ = false;  // a line has begun in the blocks read
    bool ended_ = false;
    bool first_ = true;
};

// The batches handed from the reader to the workers, and the turn to write.
class Batches {
public:
    explicit Batches(std::size_t mostWaiting) : mostWaiting_(mostWaiting) {}

    // Waits while too many batches are unwritten, so that what is held stays bounded.
    void Put(std::unique_ptr<Batch> batch) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return unwritten_ < mostWaiting_; });
        ++unwritten_;
        waiting_.push_back(std::move(batch));
        changed_.notify_all();
    }

    void End() {
        const std::lock_guard lock(mutex_);
        ended_ = true;
        changed_.notify_all();
    }

    // The next batch to answer; nothing once the input has ended and every batch is taken.
    std::unique_ptr<Batch> Take() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return !waiting_.empty() || ended_; });
        if (waiting_.empty()) {
            return nullptr;
        }
        std::unique_ptr<Batch> batch = std::move(waiting_.front());
        waiting_.pop_front();
        return batch;
    }

    // Waits for the batches before `batch` to be written, and `write`s it.
    template <typename Write>
    void WriteInTurn(const Batch& batch, Write write) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return nextToWrite_ == batch.index; });
        lock.unlock();
        write();
        lock.lock();
        ++nextToWrite_;
        --unwritten_;
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::unique_ptr<Batch>> waiting_;
    std::size_t mostWaiting_;
    std::size_t unwritten_ = 0;
    std::size_t nextToWrite_ = 0;
    bool ended_ = false;
};

// A message on standard error, as `program: line 12: what`.
std::string LineMessage(const std::string& program, unsigned long long number, std::string_view text) {
    return program + ": line " + std::to_string(number) + ": " + std::string(text) + "\n";
}

void Answer(Batch& batch, const LineAnswerer& answer, const std::string& program) {
    std::string text;
    for (std::size_t i = 0; i < batch.lines.size(); ++i) {
        const Batch::Line& line = batch.lines[i];
        LineAnswer answered = LineAnswer::Message;
        if (line.tooLong) {
            text = color::LineTooLongMessage;
        } else {
            answered = answer(std::string_view(batch.text).substr(line.at, line.length), text);
        }
        const unsigned long long number = batch.firstLine + i;
        if (answered == LineAnswer::Message) {
            batch.err += LineMessage(program, number, text);
        } else {
            batch.out += text;
            if (answered == LineAnswer::WrittenWithNotice && batch.noticeLine == 0) {
                batch.noticeAt = batch.err.size();
                batch.noticeLine = number;
            }
        }
        batch.out.push_back('\n');
        batch.failed = batch.failed || answered == LineAnswer::WrittenFailing || answered == LineAnswer::Message;
    }
}

// The batch's lines and messages, with `notice` before the first line that brings it
// unless it was told (`told`) already.
void Write(const Batch& batch, std::string_view notice, bool& told, const std::string& program) {
    std::fwrite(batch.out.data(), 1, batch.out.size(), stdout);
    std::string_view err = batch.err;
    if (!told && batch.noticeLine != 0) {
        told = true;
        const std::string message = LineMessage(program, batch.noticeLine, notice);
        std::fwrite(err.data(), 1, batch.noticeAt, stderr);
        std::fwrite(message.data(), 1, message.size(), stderr);
        err.remove_prefix(batch.noticeAt);
    }
    std::fwrite(err.data(), 1, err.size(), stderr);
    std::fflush(stdout);
    std::fflush(stderr);
}

}  // namespace

int AnswerLines(const std::function<LineAnswerer()>& makeAnswerer, std::string_view notice,
                const std::string& program) {
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, kMostWorkers);
    Batches batches(2 * workers);
    // Each written by one worker at a time, in turn.
    bool noticeTold = notice.empty();
    bool failed = false;

    std::vector<std::thread> threads;
    for (unsigned i = 0; i < workers; ++i) {
        threads.emplace_back([&, answer = makeAnswerer()] {
            while (const std::unique_ptr<Batch> batch = batches.Take()) {
                Answer(*batch, answer, program);
                batches.WriteInTurn(*batch, [&] {
                    Write(*batch, notice, noticeTold, program);
                    failed = failed || batch->failed;
                });
            }
        });
    }

    BatchReader reader;
    unsigned long long nextLine = 1;
    for (std::size_t index = 0;; ++index) {
        auto batch = std::make_unique<Batch>();
        if (!reader.Next(*batch)) {
            break;
        }
        batch->index = index;
        batch->firstLine = nextLine;
        nextLine += batch->lines.size();
        batches.Put(std::move(batch));
    }
    batches.End();
    for (std::thread& thread : threads) {
        thread.join();
    }
    return failed ? kSomeLinesFailed : 0;
}

}  // namespace huemint::app
