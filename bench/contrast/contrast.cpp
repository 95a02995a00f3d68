// huemint-bench-contrast [--changes N]: time of Check Contrast's full update after a
// colour changes (the painting of translucent colours, the ratio, the five levels, both
// nearest passing text colours and the ratio under each of the four simulated visions),
// first in the rules alone, in CPU time, which other programs sharing the cores do not
// lengthen as they do the time on the clock; then in the real window opened with F6 from
// the real main window, a colour typed into the Text box and Enter, timed from the key
// press until the events it posted, the repaint among them, are handled: opaque pairs,
// then translucent texts on a translucent background over another colour, with a
// simulation chosen, so that the painted pair, the table of the four simulations and
// the simulated sample are all shown again. The pairs take
// the search its longest ways (a saturated text whose lightnesses leave sRGB, a middle
// grey where no lightness reaches AAA) and, beside them, one passes as it is; translucent
// pairs follow. Last, the contrast grid of 20 colours, computed, and its window, computed
// and painted. Meant for the offscreen
// platform (QT_QPA_PLATFORM=offscreen). The goals are under 1 ms an update and under
// 50 ms a grid.

#include "app/app_info.h"
#include "bench/support/main_window.h"
#include "color/contrast_check.h"
#include "color/contrast_grid.h"
#include "ui/contrast/frm_contrast_grid.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <optional>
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

// Translucent pairs: text at 60% on white, white text at 80% on a card at 50% over
// #808080, and magenta at 60% on a translucent grey over black.
struct TranslucentPair {
    const char* name;
    color::Rgba text;
    color::Rgba background;
    color::Rgb under;
};

const TranslucentPair kTranslucentPairs[] = {
    {"#77777799 on #FFFFFF", {{119, 119, 119}, 153}, {{255, 255, 255}}, color::kWhite},
    {"#FFFFFFCC on #33669980 over #808080", {{255, 255, 255}, 204}, {{51, 102, 153}, 128}, {128, 128, 128}},
    {"#FF00FF99 on #80808080 over #000000", {{255, 0, 255}, 153}, {{128, 128, 128}, 128}, {0, 0, 0}},
};

// The median of `runs` runs of `repeats` calls of `work`, in microseconds of CPU time
// per call.
template <typename Work>
double CpuMicroseconds(int runs, int repeats, const Work& work) {
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        const std::clock_t start = std::clock();
        for (int i = 0; i < repeats; ++i) {
            work();
        }
        times.push_back(1e6 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / repeats);
    }
    return bench::SpreadOf(times).median;
}

double RulesMicroseconds(color::Rgba text, color::Rgba background, color::Rgb under, int runs) {
    return CpuMicroseconds(runs, 100, [&] {
        volatile bool passes = color::CheckContrast(text, background, under).simulated[0].passesAA;
        static_cast<void>(passes);
    });
}

// Twenty colours around the hue circle at three lightnesses, two of them translucent.
std::vector<color::Rgba> TwentyColors() {
    std::vector<color::Rgba> colors;
    for (int i = 0; i < 20; ++i) {
        const auto step = static_cast<std::uint8_t>(i * 12);
        colors.push_back({{step, static_cast<std::uint8_t>(255 - step), static_cast<std::uint8_t>((i % 3) * 120)},
                          static_cast<std::uint8_t>(i % 10 == 0 ? 153 : 255)});
    }
    return colors;
}

double TimedChangeMs(QLineEdit* box, const QString& text) {
    box->setText(text);
    QCoreApplication::processEvents();
    const auto start = std::chrono::steady_clock::now();
    QTest::keyClick(box, Qt::Key_Return);
    QCoreApplication::processEvents();  // the repaint the change asked for
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// What the window's colours are while the texts of kPairs are typed: their alpha (255
// opaque, else written after them), the background and what lies under it.
struct Typed {
    std::uint8_t alpha = 255;
    color::Rgba background{kBackground};
    color::Rgb under = color::kWhite;
};

// Each text of kPairs typed in turn, `changes` times; nothing, after saying so, where the
// window shows another ratio than the rules give.
std::optional<bench::Spread> TimedChanges(QLineEdit* text, const QLabel* ratio, int changes, const Typed& typed) {
    std::vector<double> times;
    for (int i = 0; i < changes; ++i) {
        const Pair& pair = kPairs[static_cast<std::size_t>(i) % std::size(kPairs)];
        const color::Rgba rgba{pair.rgb, typed.alpha};
        times.push_back(TimedChangeMs(text, QString::fromStdString(color::FormatHexRgba(rgba))));
        const std::string expected = color::FormatRatio(color::CheckContrast(rgba, typed.background, typed.under).ratio);
        if (ratio->text() != QString::fromStdString(expected)) {
            std::fprintf(stderr, "huemint-bench-contrast: %s on %s showed %s\n", color::FormatHexRgba(rgba).c_str(),
                         color::FormatHexRgba(typed.background).c_str(), qPrintable(ratio->text()));
            return std::nullopt;
        }
    }
    return bench::SpreadOf(times);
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
                    RulesMicroseconds(color::Rgba{pair.rgb}, color::Rgba{kBackground}, color::kWhite, runs), runs);
    }
    for (const TranslucentPair& pair : kTranslucentPairs) {
        std::printf("Rules, %s: %.1f us per update (median of %d runs of 100)\n", pair.name,
                    RulesMicroseconds(pair.text, pair.background, pair.under, runs), runs);
    }
    const std::vector<color::Rgba> twenty = TwentyColors();
    const double gridMicroseconds = CpuMicroseconds(runs, 10, [&] {
        volatile std::size_t cells = color::ComputeGrid(twenty, color::Vision::Deuteranopia).cells.size();
        static_cast<void>(cells);
    });
    std::printf("Grid of 20 colours, computed: %.3f ms (median of %d runs of 10)\n", gridMicroseconds / 1000, runs);

    bench::MainWindow mainWindow;
    if (!mainWindow.Show("huemint-bench-contrast")) {
        return 1;
    }
    QTest::keyClick(&mainWindow.Window(), Qt::Key_F6);
    QWidget* window = nullptr;
    if (!QTest::qWaitFor([&window] { return (window = bench::ShownWindow("frmContrast")) != nullptr; }) ||
        !QTest::qWaitForWindowExposed(window)) {
        std::fprintf(stderr, "huemint-bench-contrast: F6 did not open Check Contrast\n");
        return 1;
    }
    auto* const text = window->findChild<QLineEdit*>(QStringLiteral("txtText"));
    auto* const background = window->findChild<QLineEdit*>(QStringLiteral("txtBackground"));
    auto* const ratio = window->findChild<QLabel*>(QStringLiteral("lblRatio"));
    background->setText(QStringLiteral("#808080"));
    QTest::keyClick(background, Qt::Key_Return);
    const std::optional<bench::Spread> opaque = TimedChanges(text, ratio, changes, {});
    if (!opaque) {
        return 1;
    }
    std::printf("Window, a colour typed and Enter: %.3f ms per change (median of %zu; 90th percentile %.3f, "
                "slowest %.3f)\n",
                opaque->median, opaque->count, opaque->ninetieth, opaque->slowest);

    // Translucent texts on #33669980 over #808080, seen with deuteranopia.
    background->setText(QStringLiteral("#33669980"));
    QTest::keyClick(background, Qt::Key_Return);
    auto* const under = window->findChild<QLineEdit*>(QStringLiteral("txtUnder"));
    under->setText(QStringLiteral("#808080"));
    QTest::keyClick(under, Qt::Key_Return);
    window->findChild<QComboBox*>(QStringLiteral("cboSimulate"))->setCurrentIndex(2);
    const std::optional<bench::Spread> translucent =
        TimedChanges(text, ratio, changes, {153, {{51, 102, 153}, 128}, {128, 128, 128}});
    if (!translucent) {
        return 1;
    }
    std::printf("Window, a translucent colour typed and Enter on a translucent background, deuteranopia simulated: "
                "%.3f ms per change (median of %zu; 90th percentile %.3f, slowest %.3f)\n",
                translucent->median, translucent->count, translucent->ninetieth, translucent->slowest);
    window->close();

    // The grid window of 20 colours, from its making to its first paint, computed and drawn.
    std::vector<double> grids;
    for (int run = 0; run < std::max(2, runs / 10); ++run) {
        const auto start = std::chrono::steady_clock::now();
        ui::frmContrastGrid* grid = ui::OpenContrastGrid(mainWindow.Services(), twenty);
        if (!QTest::qWaitForWindowExposed(grid)) {
            std::fprintf(stderr, "huemint-bench-contrast: the grid window did not show\n");
            return 1;
        }
        QCoreApplication::processEvents();  // its first paint
        grids.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        delete grid;
    }
    const bench::Spread grid = bench::SpreadOf(grids);
    std::printf("Grid window of 20 colours, computed and painted: %.2f ms (median of %zu; slowest %.2f)\n",
                grid.median, grid.count, grid.slowest);
    return 0;
}
