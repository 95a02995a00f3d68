// Picking from the screen with the real program in a headless Sway of two outputs, the
// right one at scale 2, and of one output at the fractional scales 1.5 and 1.25,
// natively and through XWayland: Sway offers screen copy, so F3 freezes the screens and
// our crosshair picks. Each output's background has a colour of its own at every device
// pixel, or one in each quadrant; wtype presses the keys and a virtual pointer points.

#include "tests/support/path_from_build.h"
#include "tests/wayland/wayland_session_test.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

using namespace huemint::test;

namespace {

constexpr QSize kOutputSize(800, 600);  // device pixels of each output
constexpr int kRightOutputLeft = 800;   // logical
constexpr int kRightScale = 2;
constexpr int kShotScale = 2;  // grim shows the layout at the largest scale
// How long a picker may take to show or go: a program started with the toolkit, which
// copies the screens first, in a test command that runs many such at once.
constexpr int kPickerPatience = 30000;

// Red and green the low bytes of x and y, blue their high nibbles and the output.
QRgb PatternColor(int output, QPoint pixel) {
    const int x = pixel.x();
    const int y = pixel.y();
    return qRgb(x & 0xFF, y & 0xFF, (output << 7) | ((x >> 8) << 3) | (y >> 8));
}

// The output and device pixel under a logical position of the layout.
std::pair<int, QPoint> DevicePixel(QPoint logical) {
    if (logical.x() < kRightOutputLeft) {
        return {0, logical};
    }
    return {1, (logical - QPoint(kRightOutputLeft, 0)) * kRightScale};
}

QString Hex(QRgb color) { return QColor(color).name().toUpper(); }

// Top left, top right, bottom left, bottom right; none white, the magnifier's label.
constexpr QRgb kQuadrants[] = {0xFFC81E1E, 0xFF1EC850, 0xFF2850DC, 0xFFF0C814};

QRgb QuadrantColor(QSize size, QPoint pixel) {
    return kQuadrants[(pixel.x() < size.width() / 2 ? 0 : 1) + (pixel.y() < size.height() / 2 ? 0 : 2)];
}

// The widest run of pixels along the line that differ between the two images.
int WidestDifference(const QImage& a, const QImage& b, QPoint from, QPoint step, int length) {
    int widest = 0;
    int run = 0;
    for (QPoint at = from; length-- > 0; at += step) {
        run = a.pixel(at) == b.pixel(at) ? 0 : run + 1;
        widest = std::max(widest, run);
    }
    return widest;
}

}  // namespace

class TestWaylandPick : public WaylandSessionTest {
    Q_OBJECT

    QTemporaryDir backgrounds_;
    SwayWindow huemint_;

    // A pattern behind each output, shown once the session is up.
    bool ShowPatterns() {
        if (!backgrounds_.isValid()) {
            return false;
        }
        // swaybg runs as the session's user.
        QFile::setPermissions(backgrounds_.path(), QFile::permissions(backgrounds_.path()) | QFile::ReadOther |
                                                       QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup);
        for (int output = 0; output < 2; ++output) {
            QImage pattern(kOutputSize, QImage::Format_RGB32);
            for (int y = 0; y < pattern.height(); ++y) {
                for (int x = 0; x < pattern.width(); ++x) {
                    pattern.setPixel(x, y, PatternColor(output, {x, y}));
                }
            }
            const QString file = backgrounds_.filePath(QStringLiteral("pattern-%1.png").arg(output));
            if (!pattern.save(file) ||
                session_->Swaymsg({QStringLiteral("output"), QStringLiteral("HEADLESS-%1").arg(output + 1),
                                   QStringLiteral("bg"), file, QStringLiteral("stretch")})
                    .isEmpty()) {
                return false;
            }
        }
        const QPoint probe(kRightOutputLeft * kShotScale + 10, 10);  // the scale-2 output, pixel for pixel
        return QTest::qWaitFor([&] { return session_->Screenshot().pixel(probe) == PatternColor(1, {10, 10}); });
    }

    // The program in a session with the patterns: natively in the one the previous case
    // left, where there is one; through XWayland in a new one, since there a program
    // started after another was killed has its picks kept from wl-paste.
    bool Start(bool native) {
        SessionOptions options;
        options.outputSize = kOutputSize;
        options.outputs = {{QPoint(0, 0), 1}, {QPoint(kRightOutputLeft, 0), kRightScale}};
        const bool ready = native ? ReuseSession(options, [this] { return ShowPatterns(); })
                                  : StartSession(options) && ShowPatterns();
        // The window tiles the left output, the pointer there, wherever the previous
        // case left them.
        if (!ready || !session_->Copy("before") ||
            !session_->Pointer().MoveTo(0, kOutputSize.height() - 1)) {
            return false;
        }
        const QProcess& program = StartHuemint(native ? session_->NativeEnvironment() : session_->XWaylandEnvironment());
        // Focused, so the keys reach it, wherever the previous function left the focus.
        const qint64 pid = program.processId();
        const std::optional<SwayWindow> window =
            session_->WaitForWindow(pid) ? session_->WaitFor([pid](const SwayWindow& w) { return w.pid == pid && w.focused; })
                                         : std::nullopt;
        if (!window) {
            return false;
        }
        huemint_ = *window;
        return true;
    }

    // Pixels of the colour in the screenshot, within the main window or on the outputs
    // outside it and its title bar; counted up to `enough`.
    int Count(QRgb color, bool inMainWindow, int enough) const {
        const QImage shot = session_->Screenshot().convertToFormat(QImage::Format_RGB32);
        const QRect window(huemint_.rect.topLeft() * kShotScale, huemint_.rect.size() * kShotScale);
        const QRect framed = window.adjusted(-20, -80, 20, 20);
        const QRect outputs[] = {{QPoint(0, 0), kOutputSize * kShotScale},
                                 {QPoint(kRightOutputLeft * kShotScale, 0), kOutputSize * kShotScale / kRightScale}};
        int count = 0;
        for (const QRect& area : inMainWindow ? std::vector<QRect>{window} : std::vector<QRect>(std::begin(outputs), std::end(outputs))) {
            const QRect part = area & shot.rect();
            for (int y = part.top(); y <= part.bottom() && count < enough; ++y) {
                const auto* row = reinterpret_cast<const QRgb*>(shot.constScanLine(y));
                for (int x = part.left(); x <= part.right(); ++x) {
                    count += (row[x] | 0xFF000000U) == (color | 0xFF000000U) && (inMainWindow || !framed.contains(x, y)) ? 1 : 0;
                }
            }
        }
        return count;
    }

    // The magnifier's white label is the only white beside the main window, but for the
    // pointer's arrow.
    // `enough` is for a screenshot at scale 2, which has four pixels of a logical one.
    bool PickerShown(double shotScale = kShotScale) const {
        const int enough = qRound(750 * shotScale * shotScale);
        return Count(qRgb(255, 255, 255), false, enough + 1) > enough;
    }

    // Whether the picker shows (or has gone), looked for every quarter of a second: a
    // screenshot is a copy of the screens too, and copies taken back to back keep the
    // picker's own waiting behind them.
    bool PickerShownWithin(bool shown = true, double shotScale = kShotScale) const {
        for (QDeadlineTimer deadline(kPickerPatience); PickerShown(shotScale) != shown; QTest::qWait(250)) {
            if (deadline.hasExpired()) {
                qWarning("the picker did not %s", shown ? "show" : "go");
                return false;
            }
        }
        return true;
    }

    // One output of `size` device pixels behind a background of four quadrants, shown.
    bool ShowQuadrants(QSize size) {
        if (!backgrounds_.isValid()) {
            return false;
        }
        QFile::setPermissions(backgrounds_.path(), QFile::permissions(backgrounds_.path()) | QFile::ReadOther |
                                                       QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup);
        QImage quadrants(size, QImage::Format_RGB32);
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                quadrants.setPixel(x, y, QuadrantColor(size, {x, y}));
            }
        }
        const QString file = backgrounds_.filePath(QStringLiteral("quadrants.png"));
        return quadrants.save(file) &&
               !session_->Swaymsg({QStringLiteral("output"), QStringLiteral("HEADLESS-1"), QStringLiteral("bg"), file,
                                   QStringLiteral("stretch")})
                    .isEmpty() &&
               QTest::qWaitFor([&] {
                   const QImage shot = session_->Screenshot();
                   return shot.size() == size && shot.pixel(size.width() / 4, size.height() / 4) == kQuadrants[0];
               });
    }

private slots:
    void picks_data() {
        QTest::addColumn<bool>("native");
        QTest::addColumn<QPoint>("pointer");  // logical, in the layout
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<int>("output");
        QTest::addColumn<QPoint>("pixel");
        const QStringList click;
        // From the left output's last column across to the scale-2 one, then a device
        // pixel right and down: an odd one, half a logical pixel.
        const QStringList keys = {"Right", "Right", "Down", "Return"};
        QTest::newRow("native, keys across the outputs") << true << QPoint(799, 100) << keys << 1 << QPoint(1, 201);
        QTest::newRow("native, click at scale 2") << true << QPoint(1000, 150) << click << 1 << QPoint(400, 300);
        QTest::newRow("native, click at scale 1") << true << QPoint(123, 520) << click << 0 << QPoint(123, 520);
        QTest::newRow("XWayland, keys across the outputs") << false << QPoint(799, 100) << keys << 1 << QPoint(1, 201);
        // Through XWayland the pointer stays on the main window's output: on another, Sway
        // gives the keyboard to that output, and XWayland passes on the X clipboard only
        // while an X window has it. After a click the colour reaches wl-paste only at
        // times (Sway focuses the clicked X window, and the focus comes back to the main
        // window late): that is left unchecked.
        QTest::newRow("XWayland, click at scale 1") << false << QPoint(123, 520) << click << 0 << QPoint(123, 520);
    }

    // The colour reaches the main window's swatch and the clipboard as #RRGGBB.
    void picks() {
        QFETCH(bool, native);
        QFETCH(QPoint, pointer);
        QFETCH(QStringList, keys);
        QFETCH(int, output);
        QFETCH(QPoint, pixel);
        QVERIFY(Start(native));
        // The keys first: the pointer on another output would take the focus there.
        QVERIFY(session_->Key(QStringLiteral("F3")));
        QVERIFY(PickerShownWithin());
        QVERIFY(session_->Pointer().MoveTo(pointer.x(), pointer.y()));
        if (keys.isEmpty()) {
            QVERIFY(session_->Pointer().Click());
        }
        if (!keys.isEmpty()) {
            QVERIFY(session_->Keys(keys));
        }
        const QRgb color = PatternColor(output, pixel);
        if (native || !keys.isEmpty()) {
            QTRY_COMPARE_WITH_TIMEOUT(session_->Paste(), Hex(color).toLatin1(), 10000);
        }
        QTRY_VERIFY_WITH_TIMEOUT(Count(color, true, 1001) > 1000, 10000);  // the swatch
        QVERIFY(PickerShownWithin(false));
    }

    void cancels_data() {
        QTest::addColumn<bool>("native");
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<QPoint>("pointer");  // logical, in the layout
        QTest::newRow("native, Esc") << true << true << QPoint(1000, 150);
        QTest::newRow("native, right click") << true << false << QPoint(1000, 150);
        QTest::newRow("XWayland, Esc") << false << true << QPoint(123, 520);
    }

    void cancels() {
        QFETCH(bool, native);
        QFETCH(bool, byKey);
        QFETCH(QPoint, pointer);
        QVERIFY(Start(native));
        QVERIFY(session_->Key(QStringLiteral("F3")));
        QVERIFY(PickerShownWithin());
        QVERIFY(session_->Pointer().MoveTo(pointer.x(), pointer.y()));
        QVERIFY(byKey ? session_->Key(QStringLiteral("Escape")) : session_->Pointer().Click(Qt::RightButton));
        QVERIFY(PickerShownWithin(false));
        QCOMPARE(session_->Paste(), QByteArray("before"));  // and the clipboard as it was
        const auto [output, pixel] = DevicePixel(pointer);
        QCOMPARE(Count(PatternColor(output, pixel), true, 1), 0);  // the swatch as it was
    }

    void fractionalScale_data() {
        QTest::addColumn<bool>("native");
        QTest::addColumn<double>("scale");
        QTest::newRow("native, 1.5") << true << 1.5;
        QTest::newRow("native, 1.25") << true << 1.25;
        QTest::newRow("XWayland, 1.5") << false << 1.5;
        QTest::newRow("XWayland, 1.25") << false << 1.25;
    }

    // At a fractional scale `huemint --pick` gives each quadrant's colour where it is
    // clicked, and the frozen screen shows the screen as it was, pixel for pixel: across
    // the quadrants' borders no run of pixels wider than one differs from the live screen
    // (through XWayland at 1.5 one pixel of a border does).
    void fractionalScale() {
        QFETCH(bool, native);
        QFETCH(double, scale);
        const SessionOptions options = SessionOptions::Scaled(scale);
        const QSize size = options.outputSize;
        QVERIFY(StartSession(options));
        QVERIFY(ShowQuadrants(size));
        huemint_ = {};  // no main window: the magnifier's white is counted everywhere
        const QSize logical(qRound(size.width() / scale), qRound(size.height() / scale));
        const QPoint centres[] = {{logical.width() / 4, logical.height() / 4},
                                  {logical.width() * 3 / 4, logical.height() / 4},
                                  {logical.width() / 4, logical.height() * 3 / 4},
                                  {logical.width() * 3 / 4, logical.height() * 3 / 4}};
        // The pointer in a corner as the copy is taken: Sway's cursor on a headless output is
        // drawn into the screen, and so into its copy.
        QVERIFY(session_->Pointer().MoveTo(0, logical.height() - 1));
        const QImage live = session_->Screenshot().convertToFormat(QImage::Format_RGB32);
        for (int quadrant = 0; quadrant < 4; ++quadrant) {
            QVERIFY(session_->Pointer().MoveTo(0, logical.height() - 1));
            QProcess huemint;
            huemint.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            QProcessEnvironment environment = native ? session_->NativeEnvironment() : session_->XWaylandEnvironment();
            // Under the sanitizers the leak of the D-Bus library that tests/lsan.supp names
            // is recognised only on a whole stack, which the quick unwinding leaves short.
            environment.insert(QStringLiteral("LSAN_OPTIONS"), environment.value(QStringLiteral("LSAN_OPTIONS")) +
                                                                   QStringLiteral(":fast_unwind_on_malloc=0"));
            huemint.setProcessEnvironment(environment);
            huemint.start(PathFromBuild("HUEMINT_PROGRAM"), {QStringLiteral("--pick")});
            QVERIFY(huemint.waitForStarted());
            QVERIFY(PickerShownWithin(true, scale));
            if (quadrant == 0) {
                // Away from the pointer, its crosshair and the magnifier, in the top left.
                const QImage frozen = session_->Screenshot().convertToFormat(QImage::Format_RGB32);
                QCOMPARE(frozen.size(), live.size());
                const QPoint across(size.width() / 2 - 40, size.height() * 7 / 8);
                QVERIFY(WidestDifference(live, frozen, across, {1, 0}, 80) <= 1);
                const QPoint down(size.width() * 7 / 8, size.height() / 2 - 40);
                QVERIFY(WidestDifference(live, frozen, down, {0, 1}, 80) <= 1);
            }
            // Two moves: the crosshair follows the frozen window's motion events, and the
            // first reaches it only once the window has the pointer.
            QVERIFY(session_->Pointer().MoveTo(centres[quadrant].x() + 1, centres[quadrant].y()));
            QTest::qWait(200);
            QVERIFY(session_->Pointer().MoveTo(centres[quadrant].x(), centres[quadrant].y()));
            QTest::qWait(200);
            QVERIFY(session_->Pointer().Click());
            QVERIFY(huemint.waitForFinished(10000));
            QCOMPARE(huemint.readAllStandardOutput(), Hex(kQuadrants[quadrant]).toLatin1() + '\n');
            QCOMPARE(huemint.exitCode(), 0);
        }
    }

    // `huemint --pick` natively, without the main window: the keys pick, the colour is
    // printed, and wl-paste reads it once the program has ended.
    void picksWithoutTheMainWindow() {
        SessionOptions options;
        options.outputSize = kOutputSize;
        options.outputs = {{QPoint(0, 0), 1}, {QPoint(kRightOutputLeft, 0), kRightScale}};
        QVERIFY(ReuseSession(options, [this] { return ShowPatterns(); }));
        QVERIFY(session_->Copy("before"));
        huemint_ = {};  // no main window: the magnifier's white is counted everywhere
        QProcess huemint;
        huemint.setProcessEnvironment(session_->NativeEnvironment());
        huemint.start(PathFromBuild("HUEMINT_PROGRAM"), {QStringLiteral("--pick")});
        QVERIFY(huemint.waitForStarted());
        QVERIFY(PickerShownWithin());
        QVERIFY(session_->Pointer().MoveTo(123, 520));
        QVERIFY(session_->Keys({"Right", "Down", "Return"}));
        QVERIFY(huemint.waitForFinished(10000));
        const QByteArray hex = Hex(PatternColor(0, {124, 521})).toLatin1();
        QCOMPARE(huemint.readAllStandardOutput(), hex + '\n');
        QCOMPARE(huemint.exitCode(), 0);
        QCOMPARE(session_->Paste(), hex);
    }

    // `huemint --pick --average N` on the frozen screens, natively and through XWayland:
    // the mean of the N × N device pixels around the one clicked, counted here in floating
    // point, and at the layout's corner only of those on the output.
    void picksAnAverage_data() {
        QTest::addColumn<bool>("native");
        QTest::addColumn<int>("side");
        QTest::addColumn<QPoint>("at");
        QTest::newRow("1, middle") << true << 1 << QPoint(301, 251);
        QTest::newRow("3, across red's wrap") << true << 3 << QPoint(256, 251);
        QTest::newRow("9, middle") << true << 9 << QPoint(301, 251);
        QTest::newRow("3, corner") << true << 3 << QPoint(0, 0);
        QTest::newRow("9, corner") << true << 9 << QPoint(0, 0);
        QTest::newRow("XWayland, 3, across red's wrap") << false << 3 << QPoint(256, 251);
        QTest::newRow("XWayland, 9, middle") << false << 9 << QPoint(301, 251);
        QTest::newRow("XWayland, 9, corner") << false << 9 << QPoint(0, 0);
    }

    void picksAnAverage() {
        QFETCH(bool, native);
        QFETCH(int, side);
        QFETCH(QPoint, at);
        SessionOptions options;
        options.outputSize = kOutputSize;
        options.outputs = {{QPoint(0, 0), 1}, {QPoint(kRightOutputLeft, 0), kRightScale}};
        QVERIFY(ReuseSession(options, [this] { return ShowPatterns(); }));
        huemint_ = {};  // no main window: the magnifier's white is counted everywhere
        // The pointer, which Sway draws into the copy, well away from the square.
        QVERIFY(session_->Pointer().MoveTo(kRightOutputLeft + 300, 400));
        QProcess huemint;
        huemint.setProcessEnvironment(native ? session_->NativeEnvironment() : session_->XWaylandEnvironment());
        huemint.start(PathFromBuild("HUEMINT_PROGRAM"), {"--pick", "--average", QString::number(side)});
        QVERIFY(huemint.waitForStarted());
        QVERIFY(PickerShownWithin());
        QVERIFY(session_->Pointer().MoveTo(at.x() + 1, at.y()));
        QTest::qWait(200);
        QVERIFY(session_->Pointer().MoveTo(at.x(), at.y()));
        QTest::qWait(200);
        QVERIFY(session_->Pointer().Click());
        QVERIFY(huemint.waitForFinished(10000));
        const QRect area = QRect(at - QPoint(side / 2, side / 2), QSize(side, side)) & QRect(QPoint(0, 0), kOutputSize);
        double sums[3] = {0, 0, 0};
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb pixel = PatternColor(0, {x, y});
                sums[0] += qRed(pixel);
                sums[1] += qGreen(pixel);
                sums[2] += qBlue(pixel);
            }
        }
        const auto mean = [&](int channel) {
            return static_cast<int>(std::floor(sums[channel] / (area.width() * area.height()) + 0.5));
        };
        QCOMPARE(huemint.readAllStandardOutput(), Hex(qRgb(mean(0), mean(1), mean(2))).toLatin1() + '\n');
        QCOMPARE(huemint.exitCode(), 0);
    }
};

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    TestWaylandPick test;
    return RunWithWaylandSession(test, argc, argv);
}

#include "tst_wayland_pick.moc"
