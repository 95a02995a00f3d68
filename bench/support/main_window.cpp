#include "bench/support/main_window.h"

#include <QApplication>
#include <QWidget>

#include "app/app_info.h"

#include <QTest>

#include <algorithm>
#include <cstdio>

namespace huemint::bench {

MainWindow::MainWindow() : system_(QString::fromLatin1(app::Title)), window_(system_.services) {}

bool MainWindow::Show(const char* program) {
    window_.show();
    if (!QTest::qWaitForWindowExposed(&window_)) {
        std::fprintf(stderr, "%s: the main window did not show\n", program);
        return false;
    }
    return true;
}

int CountAsked(const QStringList& arguments, const QString& option, int fallback) {
    const qsizetype at = arguments.indexOf(option);
    return at >= 0 && at + 1 < arguments.size() ? arguments[at + 1].toInt() : fallback;
}

Spread SpreadOf(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    const auto at = [&times](double share) {
        return times[static_cast<std::size_t>(share * static_cast<double>(times.size() - 1))];
    };
    return {at(0.5), at(0.9), times.back(), times.size()};
}

QWidget* ShownWindow(const QString& name) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name && window->isVisible()) {
            return window;
        }
    }
    return nullptr;
}

}  // namespace huemint::bench
