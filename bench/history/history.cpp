// huemint-bench-history [--adds N] [--folder PATH]: the time to add a colour to a history
// of 100 entries as the program does it, the whole change on disk included: the lock
// taken, the file read, the change made, the new file written, flushed to the disk and
// renamed over the old one, the lock let go. Prints the median, the 90th percentile and
// the slowest of N adds (default 1,000), in milliseconds on the clock. The history is
// kept in a new folder inside PATH (default: the current folder), so that it is measured
// on that folder's disk, and removed at the end.

#include "platform/history_store.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using huemint::color::History;
using huemint::color::Rgb;

namespace {

constexpr int kFull = int(History::kUnpinnedLimit);

Rgb C(int n) { return {std::uint8_t(n >> 16), std::uint8_t(n >> 8), std::uint8_t(n)}; }

int Usage() {
    std::fprintf(stderr, "usage: huemint-bench-history [--adds N] [--folder PATH]\n");
    return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    int adds = 1000;
    QString folder = ".";
    while (args.size() >= 2) {
        const QString option = args.takeFirst();
        const QString value = args.takeFirst();
        if (option == "--adds" && value.toInt() > 0) {
            adds = value.toInt();
        } else if (option == "--folder") {
            folder = value;
        } else {
            return Usage();
        }
    }
    if (!args.isEmpty()) {
        return Usage();
    }
    QTemporaryDir dir(folder + "/huemint-bench-history-XXXXXX");
    if (!dir.isValid()) {
        std::fprintf(stderr, "cannot make a folder in %s\n", qPrintable(folder));
        return 1;
    }
    huemint::platform::HistoryStore store(dir.filePath("history.gpl"));
    store.Change([](History& history) {
        for (int n = 1; n <= kFull; ++n) {
            history.Add(C(n));
        }
    });
    std::vector<double> milliseconds;
    QElapsedTimer clock;
    for (int n = kFull + 1; n <= kFull + adds; ++n) {
        clock.start();
        store.Change([n](History& history) { history.Add(C(n)); });
        milliseconds.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    // Every add written, none kept in memory only, and the history still 100 long.
    if (store.TakeNotice() || store.History().Entries().size() != History::kUnpinnedLimit ||
        store.History().Entries().front().color != C(kFull + adds)) {
        std::fprintf(stderr, "an add was not written\n");
        return 1;
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    const auto at = [&](double share) { return milliseconds[std::size_t(share * double(milliseconds.size() - 1))]; };
    std::printf("Adding a colour to a history of %d, written to the disk: median %.2f ms, 90th percentile %.2f ms, "
                "slowest %.2f ms (%d adds)\n",
                kFull, at(0.5), at(0.9), milliseconds.back(), adds);
    return 0;
}
