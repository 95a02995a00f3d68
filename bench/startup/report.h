#pragma once
// The benchmark's table: medians of each program's runs and their ratios to the first
// program's.

#include "bench/startup/first_paint_probe.h"

#include <string>
#include <vector>

namespace huemint::bench {

struct ProgramRuns {
    std::string label;
    std::vector<std::string> command;
    std::vector<Sample> samples;  // of the runs that measured
    int failedRuns = 0;
    std::string lastFailure;
};

// The middle value, or the mean of the two middle ones; `values` is not empty.
double Median(std::vector<double> values);

// A Markdown table with a row for each program; the first is the one the ratios divide by.
std::string MedianTable(const std::vector<ProgramRuns>& programs);

}  // namespace huemint::bench
