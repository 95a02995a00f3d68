#pragma once
// What the benchmarks share: the real main window with the real platform services, shown
// as the program shows it, how many rounds they were asked for, and the spread of the
// times they take.

#include "platform/system_services.h"
#include "ui/main/frm_convert.h"

#include <QCoreApplication>
#include <QStringList>

#include <chrono>
#include <cstddef>
#include <vector>

class QWidget;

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

// Handles events until `ready` holds, for at most 5 s; no sleeping, so the time is the
// program's. Whether it held.
template <typename Ready>
bool Spin(Ready ready) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!ready()) {
        if (std::chrono::steady_clock::now() > limit) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    return true;
}

// The top-level window of that object name, shown; none where there is none.
QWidget* ShownWindow(const QString& name);

}  // namespace huemint::bench
