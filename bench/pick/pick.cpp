// huemint-bench-pick [--moves N]: time per pointer move of the screen pickers, from the
// pointer's move to the end of the repaint it asked for: the windowing system's motion
// event, the pixels read around the pointer, the magnifier moved beside it and redrawn.
// First the live magnifier, at its default and with a 9 × 9 average at zoom 32 (its
// largest lens), then the picker on frozen screens (here a copy of the screen taken by
// the toolkit, as the compositor's copy would be), the same two ways. Meant for a real X
// display (Xvfb will do), over a window of a gradient on the whole screen; fails when a
// move was not followed.

#include "bench/support/main_window.h"
#include "ui/picker/frm_pick.h"
#include "ui/picker/frozen_pick.h"

#include <QApplication>
#include <QCursor>
#include <QDeadlineTimer>
#include <QLinearGradient>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kDefaultMoves = 1000;
constexpr int kMoveTimeoutMs = 2000;

// Counts the pointer moves the magnifier has been told of.
class MoveCounter final : public QObject {
public:
    int moves = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        moves += event->type() == QEvent::MouseMove ? 1 : 0;
        return false;
    }
};

// Moves the real pointer `moves` times, each time waiting until `followed` has grown, and
// prints the times as `name`. False when a move was not followed.
bool TimeMoves(const char* name, int moves, const std::function<int()>& followed) {
    QTimer watchdog;  // wakes the wait for a move that does not come
    watchdog.start(kMoveTimeoutMs / 4);
    const QRect area = QGuiApplication::primaryScreen()->geometry().adjusted(20, 20, -20, -20);
    std::vector<double> times;
    for (int i = 0; i < moves; ++i) {
        // A step of a few pixels, as a hand moves the pointer, wandering over the screen.
        const QPoint to(area.left() + (i * 7) % area.width(), area.top() + (i * 3) % area.height());
        QCoreApplication::processEvents();
        const int before = followed();
        const auto start = std::chrono::steady_clock::now();
        QCursor::setPos(to);
        const QDeadlineTimer deadline(kMoveTimeoutMs);
        while (followed() == before && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);  // the watchdog wakes it
        }
        if (followed() == before) {
            std::fprintf(stderr, "huemint-bench-pick: move %d did not reach the %s\n", i + 1, name);
            return false;
        }
        QCoreApplication::processEvents();  // the repaint the move asked for
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    const huemint::bench::Spread spread = huemint::bench::SpreadOf(times);
    std::printf("%s: %.3f ms per pointer move (median of %zu; 90th percentile %.3f, slowest %.3f)\n", name,
                spread.median, spread.count, spread.ninetieth, spread.slowest);
    return true;
}

const huemint::ui::magnifier::Choice kLargestLens{9, huemint::ui::magnifier::kMaxZoom, {}};

bool TimeMagnifier(QWidget& owner, int moves, const char* name, huemint::ui::magnifier::Choice choice) {
    QCursor::setPos(QGuiApplication::primaryScreen()->geometry().center());
    auto* picker = new huemint::ui::frmPick(&owner, choice);
    if (!QTest::qWaitForWindowExposed(picker)) {
        std::fprintf(stderr, "huemint-bench-pick: the magnifier did not show\n");
        return false;
    }
    MoveCounter counter;
    picker->installEventFilter(&counter);
    const bool timed = TimeMoves(name, moves, [&counter] { return counter.moves; });
    picker->close();
    return timed;
}

bool TimeFrozenScreens(QWidget& owner, int moves, const char* name, huemint::ui::magnifier::Choice choice) {
    huemint::platform::FrozenScreens screens;
    for (QScreen* screen : QGuiApplication::screens()) {
        screens.push_back({screen, screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32)});
    }
    auto* picker = new huemint::ui::FrozenPick(std::move(screens), &owner, choice);
    int crosshairMoves = 0;
    QObject::connect(picker, &huemint::ui::FrozenPick::CrosshairMoved, [&crosshairMoves] { ++crosshairMoves; });
    QTest::qWait(200);  // the windows over the screens show
    const bool timed = TimeMoves(name, moves, [&crosshairMoves] { return crosshairMoves; });
    picker->KeyPressed(Qt::Key_Escape);
    return timed;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const int moves = huemint::bench::CountAsked(QApplication::arguments(), QStringLiteral("--moves"), kDefaultMoves);
    if (moves < 1) {
        std::fprintf(stderr, "usage: huemint-bench-pick [--moves N], N at least 1\n");
        return 2;
    }
    // The screen under the pointer painted with a gradient: a screen all black is one the
    // picker refuses to read.
    QWidget owner;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QLinearGradient gradient(screen.topLeft(), screen.bottomRight());
    gradient.setColorAt(0, QColor(0xec, 0x48, 0x99));
    gradient.setColorAt(1, QColor(0x22, 0xc5, 0x5e));
    QPalette palette = owner.palette();
    palette.setBrush(QPalette::Window, gradient);
    owner.setPalette(palette);
    owner.setAutoFillBackground(true);
    owner.setWindowFlags(Qt::FramelessWindowHint);
    owner.setGeometry(screen);
    owner.show();
    if (!QTest::qWaitForWindowExposed(&owner)) {
        std::fprintf(stderr, "huemint-bench-pick: the painted screen did not show\n");
        return 1;
    }
    return TimeMagnifier(owner, moves, "Magnifier", {}) &&
                   TimeMagnifier(owner, moves, "Magnifier, 9 x 9 average at zoom 32", kLargestLens) &&
                   TimeFrozenScreens(owner, moves, "Frozen screens", {}) &&
                   TimeFrozenScreens(owner, moves, "Frozen screens, 9 x 9 average at zoom 32", kLargestLens)
               ? 0
               : 1;
}
