// huemint-bench-palettes [--opens N] [--palettes P] [--colors C]: time to open the
// Palettes window (F7's item of the real main window) with P palettes of C colours each
// (10 of 100 by default, written to a data folder of its own, never the user's), from the
// item to the window shown and painted with the first palette's colours listed; each open closes
// it, so that the next makes it anew and reads the files again. Runs on any platform;
// bench/run.sh runs it on its Xvfb. Fails when the window does not list them all.

#include "app/app_info.h"
#include "bench/support/main_window.h"
#include "platform/palette_folder.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QPointer>
#include <QTemporaryDir>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using namespace huemint;

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    app::SetUp(application);
    const QStringList arguments = QApplication::arguments();
    const int opens = bench::CountAsked(arguments, QStringLiteral("--opens"), 50);
    const int palettes = bench::CountAsked(arguments, QStringLiteral("--palettes"), 10);
    const int colors = bench::CountAsked(arguments, QStringLiteral("--colors"), 100);
    if (opens < 2 || palettes < 1 || colors < 1) {
        std::fprintf(stderr, "usage: huemint-bench-palettes [--opens N] [--palettes P] [--colors C], N at least 2\n");
        return 2;
    }
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    const platform::PaletteFolder folder;
    for (int p = 0; p < palettes; ++p) {
        const std::optional<QString> path = folder.Create(QStringLiteral("Palette %1").arg(p + 1, 2, 10, QLatin1Char('0')));
        if (!path) {
            std::fprintf(stderr, "huemint-bench-palettes: cannot write the palettes\n");
            return 1;
        }
        platform::PaletteStore(*path).Change([&](color::NamedPalette& palette) {
            for (int c = 0; c < colors; ++c) {
                palette.Add({std::uint8_t(c * 2), std::uint8_t(p * 20), std::uint8_t(255 - c)}, "color-" + std::to_string(c));
            }
        });
    }

    bench::MainWindow mainWindow;
    if (!mainWindow.Show("huemint-bench-palettes")) {
        return 1;
    }
    ui::frmConvert& window = mainWindow.Window();
    auto* const palettesItem = window.findChild<QAction*>(QStringLiteral("mnuPalettes"));
    if (palettesItem == nullptr) {
        return 1;
    }
    std::vector<double> times;
    for (int i = 0; i < opens; ++i) {
        QCoreApplication::processEvents();
        const auto start = std::chrono::steady_clock::now();
        palettesItem->trigger();  // as F7 does, which needs the keyboard on a desktop without a window manager
        QWidget* shown = nullptr;
        const auto exposed = [&shown] {
            shown = bench::ShownWindow(QStringLiteral("frmPalettes"));
            return shown != nullptr && shown->windowHandle() != nullptr && shown->windowHandle()->isExposed();
        };
        if (!bench::Spin(exposed)) {
            std::fprintf(stderr, "huemint-bench-palettes: open %d showed no Palettes window\n", i + 1);
            return 1;
        }
        QCoreApplication::processEvents();  // its first paint
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        const auto* list = shown->findChild<QListWidget*>(QStringLiteral("lstPalettes"));
        const auto* listed = shown->findChild<QListWidget*>(QStringLiteral("lstColors"));
        if (list == nullptr || listed == nullptr || list->count() != palettes || listed->count() != colors) {
            std::fprintf(stderr, "huemint-bench-palettes: open %d did not list every palette and colour\n", i + 1);
            return 1;
        }
        const QPointer<QWidget> closing = shown;
        shown->close();  // deleted on close: the next open makes it anew
        if (!bench::Spin([&closing] { return closing.isNull(); })) {
            return 1;
        }
        QCoreApplication::processEvents();
    }
    // The first open reads the files; the later ones the palettes the program keeps.
    const bench::Spread later = bench::SpreadOf({times.begin() + 1, times.end()});
    std::printf("Palettes window with %d palettes of %d colours: the first open %.2f ms, then %.2f ms per open "
                "(median of %zu; 90th percentile %.2f, slowest %.2f)\n",
                palettes, colors, times.front(), later.median, later.count, later.ninetieth, later.slowest);
    return 0;
}
