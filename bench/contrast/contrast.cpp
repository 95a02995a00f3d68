// huemint-bench-contrast [--changes N]: time of Check Contrast's full update after a
// colour changes (the ratio, the five levels and both nearest passing text colours),
// first in the rules alone, in CPU time, which other programs sharing the cores do not
// lengthen as they do the time on the clock; then in the real window opened with F6 from
// the real main window, a colour typed into the Text box and Enter, timed from the key
// press until the events it posted, the repaint among them, are handled. The pairs take
// the search its longest ways (a saturated text whose lightnesses leave sRGB, a middle
// grey where no lightness reaches AAA) and, beside them, one passes as it is. Meant for
// the offscreen platform (QT_QPA_PLATFORM=offscreen). The goal is under 1 ms.

#include "app/app_info.h"
#include "bench/support/main_window.h"
#include "color/contrast_check.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

namespace {

using namespace huemint;

constexpr int kDefaultChanges = 1000;

constexpr color::Rgb kBackground{128, 128, 128};  // #808080

struct Pair {
    const char* text;
    color::Rgb rgb;
};

const Pair kPairs[] = {
    {"#FF00FF", {255, 0, 255}},    // magenta: chroma lowered at most lightnesses
    {"#00FF00", {0, 255, 0}},      // green: far to go
    {"#808080", {128, 128, 128}},  // the background's grey: no AAA anywhere
    {"#000000", {0, 0, 0}},        // AA as it is
};

// Microseconds of CPU time per update, the median of `runs` runs of 100.
double RulesMicroseconds(color::Rgb text, int runs) {
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        const std::clock_t start = std::clock();
        for (int i = 0; i < 100; ++i) {
            volatile bool passes = color::CheckContrast(text, kBackground).passes[0];
            static_cast<void>(passes);
        }
        times.push_back(1e6 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / 100);
    }
    return bench::SpreadOf(times).median;
}

double TimedChangeMs(QLineEdit* box, const QString& text) {
    box->setText(text);
    QCoreApplication::processEvents();
    const auto start = std::chrono::steady_clock::now();
    QTest::keyClick(box, Qt::Key_Return);
    QCoreApplication::processEvents();  // the repaint the change asked for
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

QWidget* ContrastWindow() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QStringLiteral("frmContrast") && window->isVisible()) {
            return window;
        }
    }
    return nullptr;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    app::SetUp(application);
    const int changes = bench::CountAsked(QApplication::arguments(), QStringLiteral("--changes"), kDefaultChanges);
    if (changes < 1) {
        std::fprintf(stderr, "usage: huemint-bench-contrast [--changes N], N at least 1\n");
        return 2;
    }

    const int runs = std::max(1, changes / 10);
    for (const Pair& pair : kPairs) {
        std::printf("Rules, %s on #808080: %.1f us per update (median of %d runs of 100)\n", pair.text,
                    RulesMicroseconds(pair.rgb, runs), runs);
    }

    bench::MainWindow mainWindow;
    if (!mainWindow.Show("huemint-bench-contrast")) {
        return 1;
    }
    QTest::keyClick(&mainWindow.Window(), Qt::Key_F6);
    QWidget* window = nullptr;
    if (!QTest::qWaitFor([&window] { return (window = ContrastWindow()) != nullptr; }) ||
        !QTest::qWaitForWindowExposed(window)) {
        std::fprintf(stderr, "huemint-bench-contrast: F6 did not open Check Contrast\n");
        return 1;
    }
    auto* const text = window->findChild<QLineEdit*>(QStringLiteral("txtText"));
    auto* const background = window->findChild<QLineEdit*>(QStringLiteral("txtBackground"));
    auto* const ratio = window->findChild<QLabel*>(QStringLiteral("lblRatio"));
    background->setText(QStringLiteral("#808080"));
    QTest::keyClick(background, Qt::Key_Return);
    std::vector<double> times;
    for (int i = 0; i < changes; ++i) {
        const Pair& pair = kPairs[static_cast<std::size_t>(i) % std::size(kPairs)];
        times.push_back(TimedChangeMs(text, QString::fromLatin1(pair.text)));
        const std::string expected = color::FormatRatio(color::CheckContrast(pair.rgb, kBackground).ratio);
        if (ratio->text() != QString::fromStdString(expected)) {
            std::fprintf(stderr, "huemint-bench-contrast: %s on #808080 showed %s\n", pair.text,
                         qPrintable(ratio->text()));
            return 1;
        }
    }
    const bench::Spread spread = bench::SpreadOf(times);
    std::printf("Window, a colour typed and Enter: %.3f ms per change (median of %zu; 90th percentile %.3f, "
                "slowest %.3f)\n",
                spread.median, spread.count, spread.ninetieth, spread.slowest);
    window->close();
    return 0;
}
