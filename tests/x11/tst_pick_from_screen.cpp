// Picking a colour off the screen on a real X server: a virtual display of two monitors
// side by side, its background painted so that every pixel has a colour of its own. The
// pointer moves, clicks and keys come through XTEST, as a user's do; CTest runs this at
// scale factors 1, 1.5 and 2. Positions are device pixels of the X screen. Also the
// swatch's menu opened with the Menu key, which only the platform turns into a menu.

#include "tests/x11/main_window_test.h"
#include "tests/x11/virtual_display.h"
#include "ui/picker/frm_pick.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QScrollBar>
#include <QTest>

#include <optional>

using namespace huemint;
using namespace huemint::test::keysym;

namespace {

constexpr int kMonitorWidth = 800;
constexpr int kMonitorHeight = 700;

QString PatternHex(int x, int y) {
    return QStringLiteral("#%1").arg(test::XClient::PatternColor(x, y), 6, 16, QLatin1Char('0')).toUpper();
}

// Two monitors, left and right, beside the server's own one that spans both: the
// toolkit lists the two first and finds them first. The pointer can reach only where the
// server's own monitor is, so that one stays. At scale factors above 1 the toolkit's
// logical places of overlapping monitors disagree, so those runs keep one monitor.
bool SplitIntoMonitors() {
    const QString size = QStringLiteral("%1/200x%2/175").arg(kMonitorWidth).arg(kMonitorHeight);
    for (const QString& monitor : {QStringLiteral("left %1+0+0").arg(size),
                                   QStringLiteral("right %1+%2+0").arg(size).arg(kMonitorWidth)}) {
        QProcess xrandr;
        xrandr.start(QStringLiteral("xrandr"), QStringList{"--setmonitor"} + monitor.split(' ') + QStringList{"none"});
        if (!xrandr.waitForFinished() || xrandr.exitStatus() != QProcess::NormalExit || xrandr.exitCode() != 0) {
            return false;
        }
    }
    return true;
}

bool Scaled() { return qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble() != 1.0; }

}  // namespace

class TestPickFromScreen : public test::MainWindowTest {
    Q_OBJECT

    ui::frmPick* Magnifier() const { return window_->findChild<ui::frmPick*>(); }
    double Ratio() const { return window_->devicePixelRatio(); }

    // F3, and the magnifier follows the pointer to the pixel.
    bool StartPickAt(int x, int y) {
        return client_.PressKey(kF3) && QTest::qWaitFor([this] { return Magnifier() && Magnifier()->isVisible(); }) &&
               PointAt(x, y);
    }

    bool PointAt(int x, int y) {
        const QString expected = PatternHex(x, y);
        return client_.MovePointer(x, y) &&
               QTest::qWaitFor([&] { return Magnifier() && Magnifier()->accessibleName() == expected; });
    }

    // What a pick writes: the hexadecimal box, the components with their bars, the
    // swatch and the clipboard.
    void VerifyPicked(int x, int y) {
        const std::uint32_t color = test::XClient::PatternColor(x, y);
        QTRY_COMPARE(Box("txtHex")->text(), PatternHex(x, y));
        QVERIFY(!Magnifier());
        const int red = static_cast<int>(color >> 16);
        const int green = static_cast<int>((color >> 8) & 0xFF);
        const int blue = static_cast<int>(color & 0xFF);
        QCOMPARE(Box("txtRgbRed")->text().trimmed(), QString::number(red));
        QCOMPARE(Box("txtRgbGreen")->text().trimmed(), QString::number(green));
        QCOMPARE(Box("txtRgbBlue")->text().trimmed(), QString::number(blue));
        QCOMPARE(Bar("HScroll1")->value(), red);
        QCOMPARE(Bar("HScroll2")->value(), green);
        QCOMPARE(Bar("HScroll3")->value(), blue);
        QCOMPARE(Box("txtColor")->palette().color(QPalette::Base), QColor(red, green, blue));
        QCOMPARE(Paste(), PatternHex(x, y).toLatin1());
    }

public:
    TestPickFromScreen(const test::VirtualDisplay& display, test::XClient& client) : MainWindowTest(display, client) {}

private slots:
    void init() {
        window_.emplace(services_);
        window_->move(0, 0);  // on the left monitor; the picks avoid it
        QVERIFY(test::ShowActive(&*window_));
    }

    void cleanup() {
        if (Magnifier()) {
            client_.PressKey(kEscape);  // a magnifier a failed test left open
            QTRY_VERIFY(!Magnifier());
        }
        window_.reset();
    }

    void twoScreens() {
        if (Scaled()) {
            QSKIP("one monitor at this scale factor");
        }
        QVERIFY(QGuiApplication::screenAt(QPoint(kMonitorWidth - 1, 0)) !=
                QGuiApplication::screenAt(QPoint(kMonitorWidth, 0)));
    }

    void clickPicksThePixel_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::newRow("left monitor") << 701 << 13;
        QTest::newRow("last column of the left") << kMonitorWidth - 1 << 351;
        QTest::newRow("first column of the right") << kMonitorWidth << 351;
        QTest::newRow("odd pixel on the right") << 1201 << 451;
        QTest::newRow("far corner") << 2 * kMonitorWidth - 1 << kMonitorHeight - 1;
    }

    void clickPicksThePixel() {
        QFETCH(int, x);
        QFETCH(int, y);
        QVERIFY(StartPickAt(x, y));
        QVERIFY(client_.Click(1));
        VerifyPicked(x, y);
    }

    // The arrows move by one device pixel, also at scale factors above 1, and across
    // to the next monitor; Enter picks.
    void arrowsMoveAndEnterPicks_data() {
        QTest::addColumn<QPoint>("start");
        QTest::addColumn<QList<xcb_keysym_t>>("keys");
        QTest::addColumn<QPoint>("end");
        QTest::newRow("right") << QPoint(1000, 300) << QList<xcb_keysym_t>{kRight} << QPoint(1001, 300);
        QTest::newRow("left, left, up") << QPoint(1000, 300) << QList<xcb_keysym_t>{kLeft, kLeft, kUp}
                                        << QPoint(998, 299);
        QTest::newRow("down three times") << QPoint(1001, 301) << QList<xcb_keysym_t>{kDown, kDown, kDown}
                                          << QPoint(1001, 304);
        QTest::newRow("onto the right monitor") << QPoint(kMonitorWidth - 1, 100) << QList<xcb_keysym_t>{kRight}
                                                << QPoint(kMonitorWidth, 100);
        QTest::newRow("stops at the edge") << QPoint(2 * kMonitorWidth - 1, 0) << QList<xcb_keysym_t>{kRight, kUp}
                                           << QPoint(2 * kMonitorWidth - 1, 0);
        QTest::newRow("Enter alone") << QPoint(900, 600) << QList<xcb_keysym_t>{} << QPoint(900, 600);
    }

    void arrowsMoveAndEnterPicks() {
        QFETCH(QPoint, start);
        QFETCH(QList<xcb_keysym_t>, keys);
        QFETCH(QPoint, end);
        QVERIFY(StartPickAt(start.x(), start.y()));
        for (const xcb_keysym_t key : keys) {
            QVERIFY(client_.PressKey(key));
            QTest::qWait(20);
        }
        QTRY_COMPARE(Magnifier()->accessibleName(), PatternHex(end.x(), end.y()));
        QVERIFY(client_.PressKey(kReturn));
        VerifyPicked(end.x(), end.y());
    }

    // The lens shows the pixels around the pointer, each in its cell, the middle one
    // under the pointer.
    void magnifierShowsThePixelsAround() {
        const QPoint pointer(1203, 407);
        QVERIFY(StartPickAt(pointer.x(), pointer.y()));
        QTRY_VERIFY(Magnifier()->isVisible());
        QTest::qWait(50);  // the repaint
        const QImage lens = Magnifier()->grab().toImage();
        constexpr int kMiddle = ui::frmPick::kCells / 2;
        for (const QPoint cell : {QPoint(0, 0), QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(-kMiddle, kMiddle),
                                  QPoint(kMiddle, -kMiddle)}) {
            const QPoint inLens = ((cell + QPoint(kMiddle, kMiddle)) * 8 + QPoint(4, 4)) * Ratio();
            QCOMPARE(lens.pixelColor(inLens).name().toUpper(),
                     PatternHex(pointer.x() + cell.x(), pointer.y() + cell.y()));
        }
    }

    void cancelChangesNothing_data() {
        QTest::addColumn<bool>("rightClick");
        QTest::newRow("Esc") << false;
        QTest::newRow("right click") << true;
    }

    void cancelChangesNothing() {
        QFETCH(bool, rightClick);
        const QByteArray clipboardBefore = Paste();
        QVERIFY(StartPickAt(1100, 200));
        QVERIFY(rightClick ? client_.Click(3) : client_.PressKey(kEscape));
        QTRY_VERIFY(!Magnifier());
        QTest::qWait(100);  // a pick would have written by now
        QCOMPARE(Box("txtHex")->text(), QStringLiteral("#000000"));
        QCOMPARE(Box("txtRgbRed")->text(), QStringLiteral("0"));
        QCOMPARE(Box("txtColor")->palette().color(QPalette::Base), QColor(0x00, 0x00, 0x40));
        QCOMPARE(Paste(), clipboardBefore);
        QVERIFY(recording_.messageBoxes.shown.isEmpty());
    }

    // The swatch's context menu has Pick From Screen below the text box's own items,
    // then Paste Color, the history's items, Copy As and Check Contrast.
    void swatchContextMenuStartsAPick() {
        QLineEdit* swatch = Box("txtColor");
        const QPoint onSwatch = swatch->mapToGlobal(swatch->rect().center()) * Ratio();
        QVERIFY(client_.MovePointer(onSwatch.x(), onSwatch.y()));
        QVERIFY(client_.Click(3));
        QMenu* menu = nullptr;
        QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr);
        const QList<QAction*> actions = menu->actions();
        const qsizetype at = actions.indexOf(window_->findChild<QAction*>(QStringLiteral("mnuPickFromScreen")));
        QVERIFY(at > 0 && at + 6 < actions.size());
        QAction* pick = actions[at];
        QCOMPARE(pick->text(), QStringLiteral("Pick From Screen"));
        QCOMPARE(actions[at + 1]->text(), QStringLiteral("Paste Color"));
        QCOMPARE(actions[at + 2]->text(), QStringLiteral("Recent Colors"));
        QCOMPARE(actions[at + 5]->text(), QStringLiteral("Copy As"));
        QCOMPARE(actions[at + 6]->text(), QStringLiteral("Check Contrast..."));
        QTRY_VERIFY(menu->isVisible() && !menu->actionGeometry(pick).isEmpty());
        const QPoint onItem = menu->mapToGlobal(menu->actionGeometry(pick).center()) * Ratio();
        QVERIFY(client_.MovePointer(onItem.x(), onItem.y()));
        QVERIFY(client_.Click(1));
        QTRY_VERIFY(Magnifier() && Magnifier()->isVisible());
        QVERIFY(PointAt(1500, 650));
        QVERIFY(client_.Click(1));
        VerifyPicked(1500, 650);
    }

    // The Menu key, which the toolkit turns into a context menu on X11, in the swatch once
    // clicked into: Up reaches Copy As from the bottom, Right opens it at its first form,
    // Enter copies.
    void menuKeyOpensCopyAs_data() {
        QTest::addColumn<int>("downs");
        QTest::addColumn<QByteArray>("copied");
        QTest::newRow("first form") << 0 << QByteArray("#000040");
        QTest::newRow("oklch") << 5 << QByteArray("oklch(16.79% 0.11636 264.05)");
    }

    void menuKeyOpensCopyAs() {
        QFETCH(int, downs);
        QFETCH(QByteArray, copied);
        QLineEdit* swatch = Box("txtColor");
        const QPoint onSwatch = swatch->mapToGlobal(swatch->rect().center()) * Ratio();
        QVERIFY(client_.MovePointer(onSwatch.x(), onSwatch.y()));
        QVERIFY(client_.Click(1));
        QTRY_VERIFY(swatch->hasFocus());
        QVERIFY(client_.PressKey(kMenu));
        QMenu* menu = nullptr;
        QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr);
        QTRY_VERIFY(menu->isVisible());
        // Up from the top wraps to the items below Copy As, then reaches it.
        for (int up = 0; up < menu->actions().size(); ++up) {
            QVERIFY(client_.PressKey(kUp));
            if (QTest::qWaitFor([menu] { return menu->activeAction() &&
                                                menu->activeAction()->text() == QStringLiteral("Copy As"); },
                                200)) {
                break;
            }
        }
        QTRY_VERIFY(menu->activeAction() && menu->activeAction()->text() == QStringLiteral("Copy As"));
        QMenu* copyAs = menu->activeAction()->menu();
        QVERIFY(client_.PressKey(kRight));
        QTRY_VERIFY(copyAs->isVisible() && copyAs->activeAction() == copyAs->actions().first());
        for (int i = 0; i < downs; ++i) {
            QVERIFY(client_.PressKey(kDown));
        }
        QTRY_COMPARE(copyAs->activeAction(), copyAs->actions()[downs]);
        QVERIFY(client_.PressKey(kReturn));
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(Paste(), copied);
    }
};

int main(int argc, char* argv[]) {
    // At a scale factor, one monitor; at none, two side by side.
    return test::RunMainWindowTest<TestPickFromScreen>(
        argc, argv,
        {.screen = QStringLiteral("%1x%2x24").arg(2 * kMonitorWidth).arg(kMonitorHeight),
         .tools = {"Xvfb", "xclip", "xrandr"},
         .ready = [](test::XClient& client) { return (Scaled() || SplitIntoMonitors()) && client.PaintPattern(); }});
}

#include "tst_pick_from_screen.moc"
