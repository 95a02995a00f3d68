// huemint-bench-startup [--sway|--wayland-debug] [--runs N] [--warm-up N] [--idle-ms MS]
//                       --program LABEL COMMAND...
//
// Starts each program on the X display named by DISPLAY (with --sway: natively in the Sway
// session named by SWAYSOCK and WAYLAND_DISPLAY; with --wayland-debug: natively in the
// session of WAYLAND_DISPLAY, such as mutter's), one after the other, round after round,
// and prints a Markdown table of the medians; ratios divide by the first program's.
// COMMAND is split at blanks. The warm-up rounds, not counted, fill the file caches.
// Progress goes to standard error.

#include "bench/startup/probe.h"
#include "bench/startup/report.h"
#include "bench/startup/started_program.h"
#include "bench/startup/sway_probe.h"
#include "bench/startup/wayland_debug_probe.h"

#include <cstdio>
#include <iostream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace {

using namespace huemint::bench;

struct Options {
    bool sway = false;
    bool waylandDebug = false;
    int runs = 5;
    int warmUpRounds = 1;
    std::chrono::milliseconds idle{1000};
    std::vector<ProgramRuns> programs;
};

std::vector<std::string> SplitAtBlanks(const std::string& text) {
    std::istringstream words(text);
    std::vector<std::string> parts;
    for (std::string word; words >> word;) {
        parts.push_back(word);
    }
    return parts;
}

Options ParseOptions(int argc, char* argv[]) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "--sway" || option == "--wayland-debug") {
            (option == "--sway" ? options.sway : options.waylandDebug) = true;
            continue;
        }
        const int needed = option == "--program" ? 2 : 1;
        if (i + needed >= argc) {
            throw std::invalid_argument("missing value after " + std::string(option));
        }
        if (option == "--program") {
            options.programs.push_back({argv[i + 1], SplitAtBlanks(argv[i + 2]), {}, 0, {}});
        } else if (option == "--runs") {
            options.runs = std::stoi(argv[i + 1]);
        } else if (option == "--warm-up") {
            options.warmUpRounds = std::stoi(argv[i + 1]);
        } else if (option == "--idle-ms") {
            options.idle = std::chrono::milliseconds(std::stoi(argv[i + 1]));
        } else {
            throw std::invalid_argument("unknown option " + std::string(option));
        }
        i += needed;
    }
    if (options.programs.empty() || options.runs < 1 || options.warmUpRounds < 0) {
        throw std::invalid_argument("give at least one --program and at least one run");
    }
    return options;
}

void Run(FirstPaintProbe& probe, ProgramRuns& program, std::chrono::milliseconds idle, bool counted) {
    std::fprintf(stderr, "  %-28s", program.label.c_str());
    try {
        const Sample sample = probe.Measure(program.command, idle);
        std::fprintf(stderr, "%8.1f ms %8.1f MiB %8.1f MiB peak%s\n", sample.firstPaintMs, sample.residentMiB,
                     sample.peakMiB, counted ? "" : " (warm-up)");
        if (counted) {
            program.samples.push_back(sample);
        }
    } catch (const std::runtime_error& failure) {
        std::fprintf(stderr, "failed: %s\n", failure.what());
        if (counted) {
            ++program.failedRuns;
            program.lastFailure = failure.what();
        }
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    try {
        Options options = ParseOptions(argc, argv);
        KeepOrphans();
        std::unique_ptr<FirstPaintProbe> probe;
        if (options.sway) {
            probe = std::make_unique<SwayProbe>();
        } else if (options.waylandDebug) {
            probe = std::make_unique<WaylandDebugProbe>();
        } else {
            probe = std::make_unique<StartupProbe>();
        }
        const int rounds = options.warmUpRounds + options.runs;
        const std::size_t count = options.programs.size();
        for (int round = 0; round < rounds; ++round) {
            const bool counted = round >= options.warmUpRounds;
            std::fprintf(stderr, "%s %d\n", counted ? "Round" : "Warm-up round",
                         counted ? round - options.warmUpRounds + 1 : round + 1);
            // Each round starts with another program, so that none is always first.
            for (std::size_t k = 0; k < count; ++k) {
                Run(*probe, options.programs[(static_cast<std::size_t>(round) + k) % count], options.idle, counted);
            }
        }
        std::cout << MedianTable(options.programs);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "huemint-bench-startup: %s\n", error.what());
        return 2;
    }
}
