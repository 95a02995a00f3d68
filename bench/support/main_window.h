#pragma once
// What the benchmarks share: the real main window with the real platform services, shown
// as the program shows it, how many rounds they were asked for, and the spread of the
// times they take.

#include "platform/system_services.h"
#include "ui/main/frm_convert.h"

#include <QStringList>

#include <cstddef>
#include <vector>

namespace huemint::bench {

class MainWindow {
public:
    MainWindow();
    // Shows the window and waits until it is exposed; false, said on standard error under
    // `program`'s name, when it is not.
    bool Show(const char* program);
    ui::frmConvert& Window() { return window_; }
    platform::Services& Services() { return system_.services; }

private:
    platform::SystemServices system_;
    ui::frmConvert window_;
};

// The number after `option` in `arguments` ("--clicks 200"), or `fallback` where the option
// is not given; 0 where the number is not a number, which the caller refuses.
int CountAsked(const QStringList& arguments, const QString& option, int fallback);

// Times in milliseconds, sorted: the median, the 90th percentile and the slowest.
struct Spread {
    double median = 0;
    double ninetieth = 0;
    double slowest = 0;
    std::size_t count = 0;
};
Spread SpreadOf(std::vector<double> times);  // `times` must not be empty

}  // namespace huemint::bench
