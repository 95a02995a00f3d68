// Picking on frozen screens, in-process on two offscreen screens side by side, with copies
// made here whose every pixel has a colour of its own. The right screen's copy has twice
// its logical size, as a scale-2 output's copy has; CTest runs this once more with the
// toolkit's scale factor at 2.

// Mouse events go to the window given, as the compositor sends them, not where the
// offscreen platform's cursor finds a window.
#define QTEST_QPA_MOUSE_HANDLING

#include "ui/color_reading.h"
#include "ui/picker/frm_frozen_screen.h"
#include "ui/picker/frozen_pick.h"
#include "ui/picker/magnifier.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

using namespace huemint;

namespace {

// Red and green the low bytes of x and y, blue their high nibbles and the screen.
QRgb PatternColor(std::size_t screen, QPoint pixel) {
    const auto x = static_cast<unsigned>(pixel.x());
    const auto y = static_cast<unsigned>(pixel.y());
    return qRgb(static_cast<int>(x & 0xFF), static_cast<int>(y & 0xFF),
                static_cast<int>((screen << 7) | ((x >> 8) << 3) | (y >> 8)));
}

// Each screen's copy at `ratio` device pixels per logical pixel.
platform::FrozenScreens PatternScreens() {
    platform::FrozenScreens screens;
    const QList<QScreen*> all = QGuiApplication::screens();
    for (qsizetype i = 0; i < all.size(); ++i) {
        const int ratio = i == 0 ? 1 : 2;
        QImage image(all[i]->geometry().size() * ratio, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                image.setPixel(x, y, PatternColor(static_cast<std::size_t>(i), {x, y}));
            }
        }
        screens.push_back({all[i], image});
    }
    return screens;
}

int Ratio(std::size_t screen) { return screen == 0 ? 1 : 2; }

}  // namespace

class TestFrozenPick : public QObject {
    Q_OBJECT

    QWidget owner_;
    QPointer<ui::FrozenPick> pick_;
    std::optional<QSignalSpy> picked_;

    ui::frmFrozenScreen* Window(std::size_t screen) const {
        const QList<ui::frmFrozenScreen*> windows = owner_.findChildren<ui::frmFrozenScreen*>();
        for (ui::frmFrozenScreen* window : windows) {
            if (window->screen() == pick_->Screens()[screen].screen) {
                return window;
            }
        }
        return nullptr;
    }

    // The logical position in a screen's window of a device pixel of its copy.
    static QPoint At(std::size_t screen, QPoint pixel) {
        return {pixel.x() / Ratio(screen), pixel.y() / Ratio(screen)};  // rounded down, as a pixel's corner
    }

    // The pointer reaches even device pixels only at scale 2: the arrows go on from there.
    void PointTo(std::size_t screen, QPoint pixel) {
        QTest::mouseMove(Window(screen), At(screen, pixel));
        const QPoint reached = pick_->Crosshair().pixel;
        if (pixel.x() != reached.x()) {
            Keys({Qt::Key_Right});
        }
        if (pixel.y() != reached.y()) {
            Keys({Qt::Key_Down});
        }
        QCOMPARE(pick_->Crosshair().screen, screen);
        QCOMPARE(pick_->Crosshair().pixel, pixel);
    }

    void Keys(const QList<Qt::Key>& keys) {
        for (const Qt::Key key : keys) {
            QTest::keyClick(Window(pick_->Crosshair().screen), key);
        }
    }

    // Picked once, that colour; the windows gone.
    void VerifyPicked(QRgb color) {
        QCOMPARE(picked_->count(), 1);
        QCOMPARE(picked_->front().front().value<color::Rgb>(), ui::ToRgb(QColor(color)));
        QTRY_VERIFY(pick_.isNull());
    }

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::screens().size(), 2);
        owner_.setGeometry(QRect(QGuiApplication::screens()[0]->geometry().center(), QSize(100, 100)));
    }

    void init() {
        pick_ = new ui::FrozenPick(PatternScreens(), &owner_);
        picked_.emplace(pick_.data(), &ui::FrozenPick::Picked);
        QVERIFY(QTest::qWaitForWindowExposed(Window(0)));
        QVERIFY(QTest::qWaitForWindowExposed(Window(1)));
    }

    void cleanup() {
        delete pick_.data();
        picked_.reset();
    }

    void coversEachScreenWithItsCopy() {
        for (std::size_t screen = 0; screen < 2; ++screen) {
            QCOMPARE(Window(screen)->geometry(), pick_->Screens()[screen].screen->geometry());
            const QImage shown = Window(screen)->grab().toImage();
            const QImage& copy = pick_->Screens()[screen].image;
            if (shown.size() == copy.size()) {  // the copy pixel for pixel, away from the crosshair
                for (const QPoint pixel : {QPoint(1, 1), QPoint(copy.width() - 2, copy.height() - 2)}) {
                    QCOMPARE(shown.pixel(pixel), copy.pixel(pixel));
                }
            }
        }
    }

    // The magnifier beside the crosshair shows its pixel framed, its neighbours, and its
    // #RRGGBB (the window's accessible name, for a screen reader).
    void showsTheMagnifierAtTheCrosshair_data() {
        QTest::addColumn<int>("screen");
        QTest::newRow("scale 1") << 0;
        QTest::newRow("scale 2") << 1;
    }

    void showsTheMagnifierAtTheCrosshair() {
        QFETCH(int, screen);
        const auto on = static_cast<std::size_t>(screen);
        const QPoint at(61, 43);
        PointTo(on, at);
        const QColor color(PatternColor(on, at));
        QCOMPARE(Window(on)->accessibleName(), color.name().toUpper());

        const QImage shown = Window(on)->grab().toImage();
        const QRectF pixel = pick_->LogicalRect(pick_->Crosshair());
        const QSize size = ui::magnifier::Size(pick_->View(Window(on)->devicePixelRatio()));
        const QPoint corner = ui::magnifier::Beside(pixel.topLeft().toPoint(), Window(on)->rect(), size);
        constexpr int kMiddle = ui::magnifier::kCells / 2 * 8 + 4;  // the middle cell's centre
        const double dpr = shown.devicePixelRatio();
        const auto cell = [&](QPoint offset) {
            return shown.pixelColor((QPointF(corner + QPoint(kMiddle, kMiddle) + offset * 8) * dpr).toPoint());
        };
        QCOMPARE(cell({0, 0}), color);
        QCOMPARE(cell({1, 0}), QColor(PatternColor(on, at + QPoint(1, 0))));
        QCOMPARE(cell({0, -1}), QColor(PatternColor(on, at + QPoint(0, -1))));
    }

    // On the copy as on the live screen: 9 averages the 9 × 9 square, and at the screen's
    // corner only its part on the copy, which the readout says; Shift with an arrow steps
    // ten device pixels; Shift with Enter or a click picks and the screens stay.
    void averagesStepsAndPicksSeveral_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");  // after Shift and Right, then Shift and Down
        QTest::addColumn<QSize>("averaged");
        QTest::newRow("middle, scale 1") << 0 << QPoint(100, 100) << QPoint(110, 110) << QSize(9, 9);
        QTest::newRow("to the corner, scale 1") << 0 << QPoint(-11, -11) << QPoint(-1, -1) << QSize(5, 5);
        QTest::newRow("middle, scale 2") << 1 << QPoint(200, 200) << QPoint(210, 210) << QSize(9, 9);
    }

    void averagesStepsAndPicksSeveral() {
        QFETCH(int, screen);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QSize, averaged);
        const auto on = static_cast<std::size_t>(screen);
        const QSize size = pick_->Screens()[on].image.size();
        const auto fromEdge = [size](QPoint pixel) {
            return QPoint(pixel.x() < 0 ? size.width() + pixel.x() : pixel.x(),
                          pixel.y() < 0 ? size.height() + pixel.y() : pixel.y());
        };
        PointTo(on, fromEdge(from));
        Keys({Qt::Key_9});
        QTest::keyClick(Window(on), Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(Window(on), Qt::Key_Down, Qt::ShiftModifier);
        const QPoint centre = fromEdge(to);
        QCOMPARE(pick_->Crosshair().pixel, centre);
        // The mean counted here, in floating point, over the pixels on the copy.
        const QRect area = QRect(centre - QPoint(4, 4), QSize(9, 9)) & QRect(QPoint(0, 0), size);
        QCOMPARE(area.size(), averaged);
        double sums[3] = {0, 0, 0};
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb pixel = PatternColor(on, {x, y});
                sums[0] += qRed(pixel);
                sums[1] += qGreen(pixel);
                sums[2] += qBlue(pixel);
            }
        }
        const auto mean = [&](int channel) {
            return static_cast<int>(std::floor(sums[channel] / (area.width() * area.height()) + 0.5));
        };
        const QString hex = QColor(mean(0), mean(1), mean(2)).name().toUpper();
        const QString edge = averaged != QSize(9, 9) ? QStringLiteral(" at the screen's edge") : QString();
        QCOMPARE(Window(on)->accessibleName(),
                 QStringLiteral("%1 %2 × %3 average%4").arg(hex).arg(averaged.width()).arg(averaged.height()).arg(edge));
        QTest::keyClick(Window(on), Qt::Key_Return, Qt::ShiftModifier);
        QTest::mouseClick(Window(on), Qt::LeftButton, Qt::ShiftModifier, At(on, centre));
        QCOMPARE(picked_->count(), 2);
        QCOMPARE(picked_->at(0).at(0).value<color::Rgb>(), ui::ToRgb(QColor(hex)));
        QVERIFY(picked_->at(0).at(1).toBool());  // more to come
        QVERIFY(Window(on) && Window(on)->isVisible());
        Keys({Qt::Key_Escape});
        QTRY_VERIFY(pick_.isNull());
        QCOMPARE(picked_->count(), 2);
    }

    void arrowsMoveOneDevicePixel_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QList<Qt::Key>>("keys");
        QTest::addColumn<int>("toScreen");
        QTest::addColumn<QPoint>("to");
        using K = QList<Qt::Key>;
        QTest::newRow("each way, scale 1") << 0 << QPoint(100, 100) << K{Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up, Qt::Key_Up}
                                           << 0 << QPoint(101, 99);
        QTest::newRow("odd device pixels, scale 2") << 1 << QPoint(100, 100) << K{Qt::Key_Right, Qt::Key_Down}
                                                    << 1 << QPoint(101, 101);
        QTest::newRow("across to the scale-2 screen") << 0 << QPoint(-1, 100) << K{Qt::Key_Right} << 1 << QPoint(0, 200);
        QTest::newRow("back to the scale-1 screen") << 1 << QPoint(0, 201) << K{Qt::Key_Left} << 0 << QPoint(-1, 100);
        QTest::newRow("stays at the desktop's left edge") << 0 << QPoint(0, 5) << K{Qt::Key_Left} << 0 << QPoint(0, 5);
        QTest::newRow("stays at the desktop's right edge") << 1 << QPoint(-1, 5) << K{Qt::Key_Right} << 1 << QPoint(-1, 5);
        QTest::newRow("stays at the bottom") << 1 << QPoint(7, -1) << K{Qt::Key_Down} << 1 << QPoint(7, -1);
    }

    // Negative coordinates count from the right or bottom edge.
    void arrowsMoveOneDevicePixel() {
        QFETCH(int, screen);
        QFETCH(QPoint, from);
        QFETCH(QList<Qt::Key>, keys);
        QFETCH(int, toScreen);
        QFETCH(QPoint, to);
        const auto fromScreen = static_cast<std::size_t>(screen);
        const auto expectedScreen = static_cast<std::size_t>(toScreen);
        const auto fromEdge = [this](std::size_t on, QPoint pixel) {
            const QSize size = pick_->Screens()[on].image.size();
            return QPoint(pixel.x() < 0 ? size.width() + pixel.x() : pixel.x(),
                          pixel.y() < 0 ? size.height() + pixel.y() : pixel.y());
        };
        from = fromEdge(fromScreen, from);
        to = fromEdge(expectedScreen, to);
        PointTo(fromScreen, from);
        Keys(keys);
        QCOMPARE(pick_->Crosshair().screen, expectedScreen);
        QCOMPARE(pick_->Crosshair().pixel, to);
        QCOMPARE(Window(expectedScreen)->accessibleName(), QColor(PatternColor(expectedScreen, to)).name().toUpper());
        QVERIFY(picked_->isEmpty());
        Keys({Qt::Key_Return});
        VerifyPicked(PatternColor(expectedScreen, to));
    }

    void clickPicksThePixelUnderThePointer_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QPoint>("position");
        QTest::newRow("scale 1") << 0 << QPoint(123, 45);
        QTest::newRow("scale 2") << 1 << QPoint(123, 45);
    }

    void clickPicksThePixelUnderThePointer() {
        QFETCH(int, screen);
        QFETCH(QPoint, position);
        const auto on = static_cast<std::size_t>(screen);
        QTest::mouseMove(Window(on), position);
        QTest::mouseClick(Window(on), Qt::LeftButton, {}, position);
        VerifyPicked(PatternColor(on, position * Ratio(on)));
    }

    // The pointer put the crosshair there, the arrows moved it on: a click where the
    // pointer still is picks the crosshair.
    void clickAfterArrowsPicksTheCrosshair() {
        const QPoint position(50, 60);
        QTest::mouseMove(Window(1), position);
        Keys({Qt::Key_Right, Qt::Key_Down, Qt::Key_Down});
        QTest::mouseClick(Window(1), Qt::LeftButton, {}, position);
        VerifyPicked(PatternColor(1, position * 2 + QPoint(1, 2)));
    }

    void cancels_data() {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("Esc") << true;
        QTest::newRow("right click") << false;
    }

    void cancels() {
        QFETCH(bool, byKey);
        Keys({Qt::Key_Left});
        if (byKey) {
            Keys({Qt::Key_Escape});
        } else {
            QTest::mouseClick(Window(1), Qt::RightButton, {}, QPoint(10, 10));
        }
        QTRY_VERIFY(pick_.isNull());
        QVERIFY(picked_->isEmpty());
        QVERIFY(owner_.findChildren<ui::frmFrozenScreen*>().isEmpty());
    }
};

QTEST_MAIN(TestFrozenPick)
#include "tst_frozen_pick.moc"
