// Picking a colour off the screen on a real X server: a virtual display of two monitors
// side by side, its background painted so that every pixel has a colour of its own. The
// pointer moves, clicks and keys come through XTEST, as a user's do; CTest runs this at
// scale factors 1, 1.5 and 2. Positions are device pixels of the X screen. Also the
// swatch's menu opened with the Menu key, which only the platform turns into a menu.

#include "tests/x11/main_window_test.h"
#include "tests/x11/virtual_display.h"
#include "tests/x11/x_images.h"
#include "ui/picker/frm_pick.h"

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTest>

#include <cmath>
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

constexpr xcb_keysym_t k1 = 0x0031;
constexpr xcb_keysym_t k3 = 0x0033;
constexpr xcb_keysym_t k9 = 0x0039;
constexpr xcb_keysym_t kPlus = 0x003D;  // =, the key of +
constexpr xcb_keysym_t kMinus = 0x002D;
constexpr xcb_keysym_t kWheelUp = 0xFFFFFF01;  // no key: stands for the wheel in the tables
constexpr xcb_keysym_t kWheelDown = 0xFFFFFF02;

using Pattern = std::uint32_t (*)(int, int);

// Two colours, pixel by pixel.
std::uint32_t Checkerboard(int x, int y) { return (x + y) % 2 == 0 ? 0xFF33ABU : 0x1040C0U; }

QString Hex(std::uint32_t color) { return QStringLiteral("#%1").arg(color, 6, 16, QLatin1Char('0')).toUpper(); }

// The mean of the square's pixels on the X screen, channel by channel, rounded to the
// nearest with halves up, counted here in floating point.
QString MeanHex(Pattern pattern, QPoint centre, int side) {
    const QRect screen(0, 0, 2 * kMonitorWidth, kMonitorHeight);
    const QRect area = QRect(centre - QPoint(side / 2, side / 2), QSize(side, side)) & screen;
    double sums[3] = {0, 0, 0};
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const std::uint32_t color = pattern(x, y);
            sums[0] += color >> 16;
            sums[1] += (color >> 8) & 0xFF;
            sums[2] += color & 0xFF;
        }
    }
    std::uint32_t mean = 0;
    for (const double sum : sums) {
        mean = (mean << 8) | static_cast<std::uint32_t>(std::floor(sum / (area.width() * area.height()) + 0.5));
    }
    return Hex(mean);
}

bool Scaled() { return qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble() != 1.0; }

}  // namespace

Q_DECLARE_METATYPE(Pattern)
Q_DECLARE_METATYPE(huemint::test::XImages)

class TestPickFromScreen : public test::MainWindowTest {
    Q_OBJECT

    bool repainted_ = false;  // a test painted another pattern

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
        // The square and the zoom are kept from one pick to the next: each test starts anew.
        recording_.settings.SetValue(QStringLiteral("Picker/AverageSide"), 1);
        recording_.settings.SetValue(QStringLiteral("Picker/Zoom"), 0);
        recording_.settings.SetValue(QStringLiteral("Picker/ReadoutForm"), QString());
        recording_.messageBoxes.shown.clear();
        QFile::remove(recording_.history.folder.filePath(QStringLiteral("forms.txt")));
        if (repainted_) {
            QVERIFY(client_.PaintPattern());
            repainted_ = false;
        }
    }

    // The keys choose the square; the readout names it and, at the screen's corner, says
    // that the square there is smaller; Enter picks the mean of the pixels on the screen.
    void averagesTheSquare_data() {
        QTest::addColumn<Pattern>("pattern");
        QTest::addColumn<xcb_keysym_t>("key");
        QTest::addColumn<int>("side");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QString>("readout");
        const QPoint middle(1203, 351);
        const QPoint corner(2 * kMonitorWidth - 1, kMonitorHeight - 1);
        const Pattern gradient = &test::XClient::PatternColor;
        const QString edge = QStringLiteral(" at the screen's edge");
        QTest::newRow("gradient, 1, middle") << gradient << k1 << 1 << middle << QString();
        QTest::newRow("gradient, 3, middle") << gradient << k3 << 3 << middle << " 3 × 3 average";
        QTest::newRow("gradient, 9, middle") << gradient << k9 << 9 << middle << " 9 × 9 average";
        // Across red's wrap from 0xFF to 0x00: a mean far from the middle pixel.
        QTest::newRow("gradient, 9, across a wrap") << gradient << k9 << 9 << QPoint(1279, 300) << " 9 × 9 average";
        QTest::newRow("gradient, 3, corner") << gradient << k3 << 3 << corner << " 2 × 2 average" + edge;
        QTest::newRow("gradient, 9, corner") << gradient << k9 << 9 << corner << " 5 × 5 average" + edge;
        const Pattern checkerboard = &Checkerboard;
        QTest::newRow("checkerboard, 1, middle") << checkerboard << k1 << 1 << middle << QString();
        QTest::newRow("checkerboard, 3, middle") << checkerboard << k3 << 3 << middle << " 3 × 3 average";
        QTest::newRow("checkerboard, 9, middle") << checkerboard << k9 << 9 << middle << " 9 × 9 average";
        QTest::newRow("checkerboard, 3, corner") << checkerboard << k3 << 3 << corner << " 2 × 2 average" + edge;
        QTest::newRow("checkerboard, 9, corner") << checkerboard << k9 << 9 << corner << " 5 × 5 average" + edge;
    }

    void averagesTheSquare() {
        QFETCH(Pattern, pattern);
        QFETCH(xcb_keysym_t, key);
        QFETCH(int, side);
        QFETCH(QPoint, at);
        QFETCH(QString, readout);
        if (pattern != &test::XClient::PatternColor) {
            repainted_ = true;
            QVERIFY(client_.PaintPattern(pattern));
        }
        QVERIFY(client_.PressKey(kF3));
        QTRY_VERIFY(Magnifier() && Magnifier()->isVisible());
        QVERIFY(client_.MovePointer(at.x(), at.y()));
        QTRY_COMPARE(Magnifier()->accessibleName(), Hex(pattern(at.x(), at.y())));
        QVERIFY(client_.PressKey(key));
        const QString mean = MeanHex(pattern, at, side);
        QTRY_COMPARE(Magnifier()->accessibleName(), mean + readout);
        QVERIFY(client_.PressKey(kReturn));
        QTRY_COMPARE(Box("txtHex")->text(), mean);
        QCOMPARE(Paste(), mean.toLatin1());
        QCOMPARE(recording_.settings.Value(QStringLiteral("Picker/AverageSide"), 1).toInt(), side);
    }

    // The saved form chosen for the readout shows under the hex, of the colour a pick
    // takes: the averaged one where an area is averaged; the hex alone where none is
    // chosen, or the one chosen is not among the saved forms or does not read.
    void readoutShowsTheChosenForm_data() {
        QTest::addColumn<QByteArray>("forms");  // the saved forms' file; none where empty
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<xcb_keysym_t>("key");
        QTest::addColumn<int>("side");
        QTest::addColumn<bool>("shown");
        const QByteArray mine = "# Huemint forms 1\nother\t1\t{b}\nmine\t0\tred {r}, green {g}, blue {b}\n";
        QTest::newRow("chosen") << mine << "mine" << k1 << 1 << true;
        QTest::newRow("chosen, 3 × 3 average") << mine << "mine" << k3 << 3 << true;
        QTest::newRow("none chosen") << mine << QString() << k1 << 1 << false;
        QTest::newRow("chosen one removed") << QByteArray("# Huemint forms 1\nother\t1\t{b}\n") << "mine" << k3 << 3
                                            << false;
        QTest::newRow("no saved forms") << QByteArray() << "mine" << k1 << 1 << false;
        QTest::newRow("chosen one does not read") << QByteArray("# Huemint forms 1\nmine\t1\t{red}\n") << "mine" << k1
                                                  << 1 << false;
    }

    void readoutShowsTheChosenForm() {
        QFETCH(QByteArray, forms);
        QFETCH(QString, chosen);
        QFETCH(xcb_keysym_t, key);
        QFETCH(int, side);
        QFETCH(bool, shown);
        if (!forms.isEmpty()) {
            QFile file(recording_.history.folder.filePath(QStringLiteral("forms.txt")));
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(forms) == forms.size());
        }
        recording_.settings.SetValue(QStringLiteral("Picker/ReadoutForm"), chosen);
        const QPoint at(1203, 351);
        QVERIFY(client_.PressKey(kF3));
        QTRY_VERIFY(Magnifier() && Magnifier()->isVisible());
        QVERIFY(client_.MovePointer(at.x(), at.y()));
        QVERIFY(client_.PressKey(key));
        const QString mean = MeanHex(&test::XClient::PatternColor, at, side);
        const QColor color(mean);
        const QString form = QStringLiteral("red %1, green %2, blue %3").arg(color.red()).arg(color.green()).arg(color.blue());
        QStringList lines{mean};
        if (shown) {
            lines << form;
        }
        if (side > 1) {
            lines << QStringLiteral("%1 × %1 average").arg(side);
        }
        QTRY_COMPARE(Magnifier()->accessibleName(), lines.join(' '));
        // Wide enough for the form's text, which is wider than the lens.
        const int text = QFontMetrics(Magnifier()->font()).horizontalAdvance(form);
        QCOMPARE(Magnifier()->width() > text, shown);
        QVERIFY(client_.PressKey(kReturn));
        QTRY_COMPARE(Box("txtHex")->text(), mean);  // the pick takes the colour, as ever
    }

    // Where the X server gives no pixels of the screen, or nothing but black, F3 says so
    // in one message box, and nothing is picked; black where the rest of the screen has
    // colours is picked as black.
    void screenThatCannotBeRead_data() {
        QTest::addColumn<test::XImages>("images");
        QTest::addColumn<QString>("why");  // none: black is picked
        QTest::newRow("no pixels") << test::XImages::None << "the windowing system gave no pixels of it";
        QTest::newRow("nothing but black") << test::XImages::Black
                                           << "the windowing system gave nothing but black for it";
        QTest::newRow("black on a screen of colours") << test::XImages::AsTheyAre << QString();
    }

    void screenThatCannotBeRead() {
        QFETCH(test::XImages, images);
        QFETCH(QString, why);
        const QPoint at(1203, 351);
        if (why.isEmpty()) {
            repainted_ = true;
            const QRect black(at - QPoint(50, 50), QSize(100, 100));
            QVERIFY(client_.PaintPattern([black](int x, int y) {
                return black.contains(x, y) ? 0U : test::XClient::PatternColor(x, y);
            }));
        }
        const QByteArray clipboardBefore = Paste();
        QVERIFY(client_.MovePointer(at.x(), at.y()));
        test::SetXImages(images);
        const auto asTheyAre = qScopeGuard([] { test::SetXImages(test::XImages::AsTheyAre); });
        QVERIFY(client_.PressKey(kF3));
        if (why.isEmpty()) {
            QTRY_VERIFY(Magnifier() && Magnifier()->isVisible());
            QTRY_COMPARE(Magnifier()->accessibleName(), QStringLiteral("#000000"));
            QVERIFY(client_.PressKey(kReturn));
            QTRY_COMPARE(Box("txtColor")->palette().color(QPalette::Base), QColor(Qt::black));
            QCOMPARE(Paste(), QByteArray("#000000"));
            QVERIFY(recording_.messageBoxes.shown.isEmpty());
            return;
        }
        QTRY_COMPARE(recording_.messageBoxes.shown.size(), 1);
        QCOMPARE(recording_.messageBoxes.shown.front().lines,
                 (QStringList{"Huemint cannot pick a color from the screen:", "the screen cannot be read: " + why + "."}));
        QTRY_VERIFY(!Magnifier());
        QTest::qWait(100);  // a second message, or a pick, would have come by now
        QCOMPARE(recording_.messageBoxes.shown.size(), 1);
        QCOMPARE(Box("txtColor")->palette().color(QPalette::Base), QColor(0x00, 0x00, 0x40));
        QCOMPARE(Paste(), clipboardBefore);
    }

    // + and - zoom between 2 and 32 device pixels a cell, the cells drawn at that size;
    // the next pick starts at the zoom chosen.
    void zoomKeys_data() {
        QTest::addColumn<QList<xcb_keysym_t>>("keys");
        QTest::addColumn<int>("zoom");
        const int start = static_cast<int>(std::lround(8 * qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble()));
        QTest::newRow("in") << QList<xcb_keysym_t>{kPlus} << std::min(2 * start, 32);
        QTest::newRow("in to the most") << QList<xcb_keysym_t>{kPlus, kPlus, kPlus, kPlus} << 32;
        QTest::newRow("out") << QList<xcb_keysym_t>{kMinus} << start / 2;
        QTest::newRow("out to the least") << QList<xcb_keysym_t>{kMinus, kMinus, kMinus, kMinus} << 2;
        // The wheel: buttons 4 (up, in) and 5 (down, out), as a key of its own here.
        QTest::newRow("wheel in") << QList<xcb_keysym_t>{kWheelUp} << std::min(2 * start, 32);
        QTest::newRow("wheel out twice") << QList<xcb_keysym_t>{kWheelDown, kWheelDown} << std::max(start / 4, 2);
    }

    void zoomKeys() {
        QFETCH(QList<xcb_keysym_t>, keys);
        QFETCH(int, zoom);
        const QPoint pointer(1203, 407);
        QVERIFY(StartPickAt(pointer.x(), pointer.y()));
        for (const xcb_keysym_t key : keys) {
            QVERIFY(key == kWheelUp ? client_.Click(4) : key == kWheelDown ? client_.Click(5) : client_.PressKey(key));
            QTest::qWait(20);
        }
        const double lens = ui::frmPick::kCells * zoom / Ratio();
        QTRY_COMPARE(Magnifier()->height(), static_cast<int>(std::ceil(lens)) + 20);
        QTest::qWait(50);  // the repaint
        const QImage shown = Magnifier()->grab().toImage();
        const QRectF at = ui::magnifier::Lens(Magnifier()->View());
        constexpr int kMiddle = ui::frmPick::kCells / 2;
        // The frame around the middle cell covers its neighbours at the smallest zoom.
        for (const QPoint cell : {QPoint(0, 0), QPoint(3, 0), QPoint(0, -kMiddle), QPoint(-kMiddle, kMiddle)}) {
            // The middle of the cell, in the grab's device pixels.
            const QPointF inLens = at.topLeft() * Ratio() + (QPointF(cell + QPoint(kMiddle, kMiddle)) + QPointF(0.5, 0.5)) * zoom;
            QCOMPARE(shown.pixelColor(inLens.toPoint()).name().toUpper(), PatternHex(pointer.x() + cell.x(), pointer.y() + cell.y()));
        }
        QVERIFY(client_.PressKey(kEscape));
        QTRY_VERIFY(!Magnifier());
        QVERIFY(StartPickAt(pointer.x(), pointer.y()));
        QCOMPARE(Magnifier()->height(), static_cast<int>(std::ceil(lens)) + 20);
    }

    // Shift with Enter or a click picks and leaves the magnifier open: each colour is in
    // the boxes and on the clipboard at once, and in the history; Esc ends with the last.
    void severalPicks() {
        QVERIFY(StartPickAt(1250, 300));
        QVERIFY(client_.PressKeys({kShift, kReturn}));
        QTRY_COMPARE(Box("txtHex")->text(), PatternHex(1250, 300));
        QCOMPARE(Paste(), PatternHex(1250, 300).toLatin1());
        QVERIFY(Magnifier() && Magnifier()->isVisible());
        QVERIFY(PointAt(1500, 650));
        QVERIFY(client_.ClickWith(1, kShift));
        QTRY_COMPARE(Box("txtHex")->text(), PatternHex(1500, 650));
        QCOMPARE(Paste(), PatternHex(1500, 650).toLatin1());
        QVERIFY(Magnifier() && Magnifier()->isVisible());
        QVERIFY(client_.PressKey(kEscape));
        QTRY_VERIFY(!Magnifier());
        QTest::qWait(100);
        QCOMPARE(Box("txtHex")->text(), PatternHex(1500, 650));
        QFile history(recording_.history.folder.filePath(QStringLiteral("history.gpl")));
        QVERIFY(history.open(QIODevice::ReadOnly));
        const QByteArray lines = history.readAll();
        QVERIFY(lines.indexOf(PatternHex(1500, 650).toLatin1()) < lines.indexOf(PatternHex(1250, 300).toLatin1()));
        QVERIFY(lines.contains(PatternHex(1250, 300).toLatin1()));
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
        // With Shift, ten device pixels a key.
        QTest::newRow("Shift: right, down") << QPoint(1000, 300) << QList<xcb_keysym_t>{kShift, kRight, kShift, kDown}
                                            << QPoint(1010, 310);
        QTest::newRow("Shift: left, then up alone") << QPoint(1000, 300) << QList<xcb_keysym_t>{kShift, kLeft, kUp}
                                                    << QPoint(990, 299);
        QTest::newRow("Shift: across to the right monitor")
            << QPoint(kMonitorWidth - 5, 100) << QList<xcb_keysym_t>{kShift, kRight} << QPoint(kMonitorWidth + 5, 100);
    }

    // kShift before a key holds Shift for that key.
    void arrowsMoveAndEnterPicks() {
        QFETCH(QPoint, start);
        QFETCH(QList<xcb_keysym_t>, keys);
        QFETCH(QPoint, end);
        QVERIFY(StartPickAt(start.x(), start.y()));
        for (qsizetype i = 0; i < keys.size(); ++i) {
            if (keys[i] == kShift) {
                QVERIFY(client_.PressKeys({kShift, keys[++i]}));
            } else {
                QVERIFY(client_.PressKey(keys[i]));
            }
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
    // then Paste Color, the history's items, the palettes', Copy As and Check Contrast.
    void swatchContextMenuStartsAPick() {
        QLineEdit* swatch = Box("txtColor");
        const QPoint onSwatch = swatch->mapToGlobal(swatch->rect().center()) * Ratio();
        QVERIFY(client_.MovePointer(onSwatch.x(), onSwatch.y()));
        QVERIFY(client_.Click(3));
        QMenu* menu = nullptr;
        QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr);
        const QList<QAction*> actions = menu->actions();
        const qsizetype at = actions.indexOf(window_->findChild<QAction*>(QStringLiteral("mnuPickFromScreen")));
        QVERIFY(at > 0 && at + 8 < actions.size());
        QAction* pick = actions[at];
        QCOMPARE(pick->text(), QStringLiteral("Pick From Screen"));
        QCOMPARE(actions[at + 1]->text(), QStringLiteral("Paste Color"));
        QCOMPARE(actions[at + 2]->text(), QStringLiteral("Recent Colors"));
        QCOMPARE(actions[at + 5]->text(), QStringLiteral("Palettes..."));
        QCOMPARE(actions[at + 7]->text(), QStringLiteral("Copy As"));
        QCOMPARE(actions[at + 8]->text(), QStringLiteral("Check Contrast..."));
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
