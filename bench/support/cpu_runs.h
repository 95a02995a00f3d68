#pragma once
// What the plain C++ benchmarks share: their one option, --runs N, and the median of
// their runs' times. Header only, so that they link nothing of Qt.

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

namespace huemint::bench {

// `fallback` without arguments, N for "--runs N" (at least 1); nothing for anything
// else, after the usage on standard error.
inline std::optional<int> RunsArgument(int argc, char* argv[], int fallback, const char* program) {
    if (argc == 3 && std::strcmp(argv[1], "--runs") == 0) {
        return std::max(1, std::atoi(argv[2]));
    }
    if (argc == 1) {
        return fallback;
    }
    std::fprintf(stderr, "usage: %s [--runs N]\n", program);
    return std::nullopt;
}

// `times` must not be empty; it is reordered.
inline double Median(std::vector<double>& times) {
    const auto middle = times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2);
    std::nth_element(times.begin(), middle, times.end());
    return *middle;
}

}  // namespace huemint::bench
