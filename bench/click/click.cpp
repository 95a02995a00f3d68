// huemint-bench-click [--clicks N]: time per click of To HEX and To RGB on the real main
// window with the real clipboard, from the mouse press to the end of the repaint the click
// asked for. Meant for the offscreen platform (QT_QPA_PLATFORM=offscreen). Fails when a
// click did not put the expected text on the clipboard.

#include "app/app_info.h"
#include "bench/support/main_window.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using namespace huemint;

constexpr int kDefaultClicks = 1000;

double TimedClickMs(QPushButton* button) {
    QCoreApplication::processEvents();  // what came before, such as the boxes' repaint
    const auto start = std::chrono::steady_clock::now();
    QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::processEvents();  // the repaint the click asked for
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void Report(const char* name, const std::vector<double>& times) {
    const bench::Spread spread = bench::SpreadOf(times);
    std::printf("%s: %.3f ms per click (median of %zu; 90th percentile %.3f, slowest %.3f)\n", name, spread.median,
                spread.count, spread.ninetieth, spread.slowest);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    app::SetUp(application);
    const int clicks = bench::CountAsked(QApplication::arguments(), QStringLiteral("--clicks"), kDefaultClicks);
    if (clicks < 1) {
        std::fprintf(stderr, "usage: huemint-bench-click [--clicks N], N at least 1\n");
        return 2;
    }

    bench::MainWindow mainWindow;
    if (!mainWindow.Show("huemint-bench-click")) {
        return 1;
    }
    ui::frmConvert& window = mainWindow.Window();
    auto* const red = window.findChild<QLineEdit*>(QStringLiteral("txtRgbRed"));
    auto* const green = window.findChild<QLineEdit*>(QStringLiteral("txtRgbGreen"));
    auto* const blue = window.findChild<QLineEdit*>(QStringLiteral("txtRgbBlue"));
    auto* const toHex = window.findChild<QPushButton*>(QStringLiteral("cmdToHEX"));
    auto* const toRgb = window.findChild<QPushButton*>(QStringLiteral("cmdToRGB"));

    std::vector<double> toHexTimes;
    std::vector<double> toRgbTimes;
    for (int i = 0; i < clicks; ++i) {
        // A new colour each time, so that every click changes the boxes, bars and swatch.
        const int r = (i * 37) % 256;
        const int g = (i * 91 + 13) % 256;
        const int b = (i * 53 + 101) % 256;
        red->setText(QString::number(r));
        green->setText(QString::number(g));
        blue->setText(QString::number(b));
        const QString hex = QString::asprintf("#%02X%02X%02X", r, g, b);
        const QString rgb = QStringLiteral("RGB(%1,%2,%3)").arg(r).arg(g).arg(b);
        toHexTimes.push_back(TimedClickMs(toHex));
        const bool hexCopied = QGuiApplication::clipboard()->text() == hex;
        toRgbTimes.push_back(TimedClickMs(toRgb));  // converts the hex text back
        if (!hexCopied || QGuiApplication::clipboard()->text() != rgb) {
            std::fprintf(stderr, "huemint-bench-click: round %d did not copy %s and %s\n", i + 1, qPrintable(hex),
                         qPrintable(rgb));
            return 1;
        }
    }
    Report("To HEX", toHexTimes);
    Report("To RGB", toRgbTimes);
    return 0;
}
