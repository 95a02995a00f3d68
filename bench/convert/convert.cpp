// huemint-bench-convert [--lines N] [--format FORM] PROGRAM: the time and memory of
// `PROGRAM --convert - --format oklch` over N lines (default 1,000,000) of colours in
// mixed forms, every CSS Color 4 syntax with varied values, so that each line is read and
// mapped anew; then of `--format css-rgb` over N lines of which a quarter are color-mix()
// and a quarter relative colours, the rest as before. With --format, only the second
// lines, in FORM (a template, say). The input is written to a file first, so that only
// the conversion is timed; the output is read through a pipe and its lines counted.
// Prints the time on the clock and in CPU, and the peak memory; then the same for ten
// times the lines, whose peak memory must stay the same, as the lines are streamed.
// Fails when a line is missing or the status is not 0.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr long kDefaultLines = 1000000;

// Writes `lines` colours, each syntax in turn, to a new temporary file; its name. With
// `css5`, every fourth line a color-mix() and every fourth after it a relative colour.
std::string WriteInput(long lines, bool css5) {
    char name[] = "/tmp/huemint-bench-convert-XXXXXX";
    const int fd = mkstemp(name);
    std::FILE* file = fdopen(fd, "w");
    std::mt19937 random(1);
    const auto byte = [&] { return static_cast<int>(random() % 256); };
    const auto unit = [&] { return static_cast<double>(random() % 1001) / 1000.0; };
    const char* names[] = {"hotpink", "rebeccapurple", "transparent", "LightGoldenRodYellow", "red"};
    const char* spaces[] = {"srgb", "srgb-linear", "display-p3", "lab", "oklab", "xyz", "hsl", "hwb", "lch", "oklch"};
    const char* methods[] = {"", " shorter hue", " longer hue", " increasing hue", " decreasing hue"};
    long css4 = 0;  // the lines of CSS Color 4, whose forms take turns among themselves
    for (long i = 0; i < lines; ++i) {
        if (css5 && i % 4 == 0) {
            const int space = static_cast<int>(random() % 10);
            std::fprintf(file, "color-mix(in %s%s, #%02x%02x%02x %d%%, oklch(%.2f %.3f %.1f))\n", spaces[space],
                         space >= 6 ? methods[random() % 5] : "", byte(), byte(), byte(), byte() % 101, unit(),
                         0.4 * unit(), 360 * unit());
            continue;
        }
        if (css5 && i % 4 == 1) {
            switch (random() % 3) {
                case 0: std::fprintf(file, "rgb(from #%02x%02x%02x r calc(g * 0.5) b / 50%%)\n", byte(), byte(), byte()); break;
                case 1: std::fprintf(file, "oklch(from hsl(%d %d%% %d%%) calc(l - 0.1) c calc(h + 30))\n", byte(), byte() % 101, byte() % 101); break;
                default: std::fprintf(file, "hsl(from lab(%.1f %.1f %.1f) h s calc((l + 10) / 2))\n", 100 * unit(), 200 * unit() - 100, 200 * unit() - 100); break;
            }
            continue;
        }
        switch (css4++ % 10) {
            case 0: std::fprintf(file, "#%02x%02x%02x\n", byte(), byte(), byte()); break;
            case 1: std::fprintf(file, "#%x%x%x\n", byte() % 16, byte() % 16, byte() % 16); break;
            case 2: std::fprintf(file, "rgb(%d %d %d / 50%%)\n", byte(), byte(), byte()); break;
            case 3: std::fprintf(file, "rgba(%d, %d, %d, 0.5)\n", byte(), byte(), byte()); break;
            case 4: std::fprintf(file, "hsl(%ddeg %d%% %d%%)\n", byte(), byte() % 101, byte() % 101); break;
            case 5: std::fprintf(file, "hwb(%d %d%% %d%%)\n", byte(), byte() % 51, byte() % 51); break;
            case 6: std::fprintf(file, "lab(%.2f%% %.2f %.2f)\n", 100 * unit(), 200 * unit() - 100, 200 * unit() - 100); break;
            case 7: std::fprintf(file, "oklch(%.2f%% %.3f %.1f)\n", 100 * unit(), 0.4 * unit(), 360 * unit()); break;
            case 8: std::fprintf(file, "color(display-p3 %.3f %.3f %.3f)\n", unit(), unit(), unit()); break;
            default: std::fprintf(file, "%s\n", names[random() % 5]); break;
        }
    }
    std::fclose(file);
    return name;
}

struct Measured {
    double seconds = 0;
    double cpuSeconds = 0;
    long peakKiB = 0;
    long lines = 0;
    int status = -1;
};

Measured Convert(const char* program, const std::string& input, const char* format) {
    int out[2];
    if (pipe(out) != 0) {
        return {};
    }
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        std::freopen(input.c_str(), "r", stdin);
        dup2(out[1], 1);
        close(out[0]);
        close(out[1]);
        execl(program, program, "--convert", "-", "--format", format, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    Measured measured;
    char block[65536];
    for (ssize_t got; (got = read(out[0], block, sizeof block)) > 0;) {
        for (ssize_t i = 0; i < got; ++i) {
            measured.lines += block[i] == '\n' ? 1 : 0;
        }
    }
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    measured.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    measured.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                          static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    measured.peakKiB = usage.ru_maxrss;
    measured.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return measured;
}

}  // namespace

int main(int argc, char* argv[]) {
    long lines = kDefaultLines;
    const char* asked = nullptr;
    int next = 1;
    for (; next + 1 < argc; next += 2) {
        if (std::strcmp(argv[next], "--lines") == 0) {
            lines = std::max(1L, std::atol(argv[next + 1]));
        } else if (std::strcmp(argv[next], "--format") == 0) {
            asked = argv[next + 1];
        } else {
            break;
        }
    }
    if (next != argc - 1) {
        std::fprintf(stderr, "usage: huemint-bench-convert [--lines N] [--format FORM] PROGRAM\n");
        return 2;
    }
    const char* program = argv[argc - 1];
    struct Run {
        bool css5;
        const char* format;
    };
    const std::vector<Run> runs =
        asked != nullptr ? std::vector<Run>{{true, asked}} : std::vector<Run>{{false, "oklch"}, {true, "css-rgb"}};
    for (const Run& run : runs) {
        for (const long count : {lines, 10 * lines}) {
            const std::string input = WriteInput(count, run.css5);
            const Measured measured = Convert(program, input, run.format);
            std::remove(input.c_str());
            if (measured.status != 0 || measured.lines != count) {
                std::fprintf(stderr, "%ld lines in, %ld out, status %d\n", count, measured.lines, measured.status);
                return 1;
            }
            std::printf("%ld lines of %s to %s: %.2f s (%.2f s of CPU), peak memory %.1f MiB\n", count,
                        run.css5 ? "mixed forms, half of them color-mix() and relative colours"
                                 : "mixed forms of CSS Color 4",
                        run.format, measured.seconds, measured.cpuSeconds, static_cast<double>(measured.peakKiB) / 1024);
            std::fflush(stdout);
        }
    }
    return 0;
}
