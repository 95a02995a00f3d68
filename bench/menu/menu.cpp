// huemint-bench-menu [--opens N] [--saved-forms M]: time to open the swatch's context menu
// with its Copy As submenu on the real main window, with M of the user's forms in it (0 by
// default; written to a data folder of its own, never the user's), from the right mouse button's press on the swatch to
// the submenu shown, through a click on Copy As; between opens it waits until the server
// has hidden both menus, so that each open maps them again. Runs on any platform;
// bench/run.sh runs it on its Xvfb (QT_QPA_PLATFORM=xcb), where each menu is a real X
// window. Fails when the submenu does not list the swatch's colour in every Copy As form.

#include "app/app_info.h"
#include "bench/support/main_window.h"
#include "color/color_forms.h"
#include "color/color_template.h"
#include "color/saved_forms.h"
#include "platform/saved_forms_store.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using namespace huemint;

constexpr int kDefaultOpens = 200;

QMenu* ActivePopup() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

bool Shown(const QMenu* menu) {
    return menu->isVisible() && menu->windowHandle() != nullptr && menu->windowHandle()->isExposed();
}

// One open: the time in milliseconds, or a negative number when it went wrong.
double TimedOpenMs(QWidget* window, QLineEdit* swatch, const QStringList& expected) {
    QCoreApplication::processEvents();
    const auto start = std::chrono::steady_clock::now();
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, swatch->mapTo(window, swatch->rect().center()));
    QMenu* menu = nullptr;
    if (!bench::Spin([&menu] { return (menu = ActivePopup()) != nullptr && Shown(menu); })) {
        return -1;
    }
    const QList<QAction*> items = menu->actions();
    const auto copyAs = std::find_if(items.begin(), items.end(),
                                     [](const QAction* item) { return item->text() == QStringLiteral("Copy As"); });
    QMenu* submenu = copyAs != items.end() ? (*copyAs)->menu() : nullptr;
    if (submenu == nullptr) {
        return -1;
    }
    QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, menu->actionGeometry(*copyAs).center());
    if (!bench::Spin([submenu] { return Shown(submenu); })) {
        return -1;
    }
    QCoreApplication::processEvents();  // its first paint
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    QStringList texts;
    for (const QAction* item : submenu->actions()) {
        texts << item->text();
    }
    const bool listed = texts == expected;
    while (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
    }
    // Until the server has unmapped both: a menu kept for the next open must not count
    // as shown there before the server maps it again.
    const auto unmapped = [](const QPointer<QMenu>& shown) {
        return shown.isNull() || shown->windowHandle() == nullptr || !shown->windowHandle()->isExposed();
    };
    if (!bench::Spin([menus = std::array{QPointer(menu), QPointer(submenu)}, unmapped] {
            return std::all_of(menus.begin(), menus.end(), unmapped);
        })) {
        return -1;
    }
    return listed ? ms : -1;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    app::SetUp(application);
    const int opens = bench::CountAsked(QApplication::arguments(), QStringLiteral("--opens"), kDefaultOpens);
    if (opens < 2) {
        std::fprintf(stderr, "usage: huemint-bench-menu [--opens N] [--saved-forms M], N at least 2\n");
        return 2;
    }

    const int savedForms = bench::CountAsked(QApplication::arguments(), QStringLiteral("--saved-forms"), 0);
    QTemporaryDir data;
    color::SavedForms forms;
    if (savedForms > 0) {
        qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
        for (int i = 0; i < savedForms; ++i) {
            forms.push_back({"form " + std::to_string(i), "{r}, {g}, {b} #" + std::to_string(i) + " {hsl_h:.1f}", true});
        }
        platform::SavedFormsStore store;
        store.Change([&forms](color::SavedForms& saved) { saved = forms; });
    }

    bench::MainWindow mainWindow;
    if (!mainWindow.Show("huemint-bench-menu")) {
        return 1;
    }
    ui::frmConvert& window = mainWindow.Window();
    auto* const swatch = window.findChild<QLineEdit*>(QStringLiteral("txtColor"));
    const QColor shown = swatch->palette().color(swatch->backgroundRole());
    const color::Rgb rgb{std::uint8_t(shown.red()), std::uint8_t(shown.green()), std::uint8_t(shown.blue())};
    QStringList expected;
    for (const std::string& text : color::CopyAsTexts(rgb)) {
        expected << QString::fromStdString(text);
    }
    for (const color::SavedForm& form : forms) {
        expected << QString::fromStdString(
            std::get<color::ColorTemplate>(color::ColorTemplate::Read(form.text)).Format(color::Rgba{rgb}));
    }

    std::vector<double> times;
    for (int i = 0; i < opens; ++i) {
        const double ms = TimedOpenMs(&window, swatch, expected);
        if (ms < 0) {
            std::fprintf(stderr, "huemint-bench-menu: open %d did not show Copy As with the swatch's colour\n", i + 1);
            return 1;
        }
        times.push_back(ms);
    }
    const bench::Spread later = bench::SpreadOf({times.begin() + 1, times.end()});
    std::printf("Context menu with Copy As and %d saved forms: %.2f ms per open after the first (median of %zu; 90th "
                "percentile %.2f, slowest %.2f); the first %.2f ms\n",
                savedForms, later.median, later.count, later.ninetieth, later.slowest, times.front());
    return 0;
}
