/*
 * Turns the collected samples into Markdown text, one figure at a time: MedianTable walks
 * kFigures, MedianOf pulls that figure out of each sample and Median reduces the values. Programs
 * without samples get dashes, so Median is not called with nothing to reduce.
 */
#include "bench/startup/report.h"

#include <algorithm>
#include <array>
#include <iomanip>
#include <sstream>

namespace huemint::bench {
namespace {

using Figure = double Sample::*;
// Same order as kUnits and as the column headings in MedianTable; the three change together.
constexpr std::array<Figure, 3> kFigures = {&Sample::firstPaintMs, &Sample::residentMiB, &Sample::peakMiB};
constexpr std::array<const char*, 3> kUnits = {" ms", " MiB", " MiB"};

double MedianOf(const ProgramRuns& program, Figure figure) {
    std::vector<double> values;
    for (const Sample& sample : program.samples) {
        values.push_back(sample.*figure);
    }
    return Median(std::move(values));
}

}  // namespace

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    // Five values give index 2, the third; four give the mean of indexes 1 and 2.
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

std::string MedianTable(const std::vector<ProgramRuns>& programs) {
    // Needs at least one program; ParseOptions refuses an empty list.
    const ProgramRuns& reference = programs.front();
    const std::string per = " | × " + reference.label;
    std::ostringstream table;
    table << std::fixed << "| Program | First paint" << per << " | Resident memory" << per << " | Peak memory" << per
          << " |\n|---|--:|--:|--:|--:|--:|--:|\n";
    for (const ProgramRuns& program : programs) {
        table << "| " << program.label;
        if (program.failedRuns > 0) {
            const int runs = program.failedRuns + static_cast<int>(program.samples.size());
            table << " (failed " << program.failedRuns << " of " << runs << " runs: " << program.lastFailure << ")";
        }
        for (std::size_t i = 0; i < kFigures.size(); ++i) {
            if (program.samples.empty()) {
                // Two cells, median and ratio, keep the row at its seven columns.
                table << " | – | –";
                continue;
            }
            const double median = MedianOf(program, kFigures[i]);
            table << " | " << std::setprecision(1) << median << kUnits[i] << " | ";
            if (reference.samples.empty()) {
                table << "–";
            } else {
                // A median of 300 ms against a reference of 200 ms prints 1.50.
                table << std::setprecision(2) << median / MedianOf(reference, kFigures[i]);
            }
        }
        table << " |\n";
    }
    return table.str();
}

}  // namespace huemint::bench
