// The tonal scale's rules and the harmonies, over colours that take them their hard ways:
// greys, the corners of sRGB, colours near black and white, and brand colours.

#include "color/color_spaces.h"
#include "color/css_color.h"
#include "color/tonal_scale.h"

#include <QTest>

#include <cmath>
#include <numbers>

using namespace huemint::color;

namespace {

constexpr double kDegrees = 180.0 / std::numbers::pi;

// How far two hues are apart, 0..180 degrees.
double HueDistance(double a, double b) {
    const double d = std::fmod(std::abs(a - b), 360.0);
    return d > 180 ? 360 - d : d;
}

// The hue a colour of this chroma keeps through 8-bit rounding: 2°, or more where the
// chroma is so low that one step of a byte turns it further.
double HueTolerance(double chroma) { return std::max(2.0, std::atan(0.005 / chroma) * kDegrees); }

bool InsideSrgb(const Vector& oklch) {
    const Vector linear = XyzToLinearSrgb(OklabToXyz(PolarToCartesian(oklch)));
    return std::all_of(linear.begin(), linear.end(), [](double c) { return c >= -1e-9 && c <= 1 + 1e-9; });
}

QString Hex(Rgb c) { return QString::asprintf("#%02X%02X%02X", c.red, c.green, c.blue); }

void AddColors() {
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    const auto row = [](const char* name, int r, int g, int b) { QTest::newRow(name) << r << g << b; };
    row("black", 0, 0, 0);
    row("white", 255, 255, 255);
    row("mid grey", 128, 128, 128);
    row("light grey", 245, 245, 245);
    row("red", 255, 0, 0);
    row("green", 0, 255, 0);
    row("blue", 0, 0, 255);
    row("cyan", 0, 255, 255);
    row("magenta", 255, 0, 255);
    row("yellow", 255, 255, 0);
    row("near black violet", 10, 0, 20);
    row("near black green", 0, 16, 0);
    row("near white cream", 255, 253, 245);
    row("alice blue", 240, 248, 255);
    row("pink 500", 0xEC, 0x48, 0x99);
    row("material blue", 0x21, 0x96, 0xF3);
    row("bootstrap primary", 0x0D, 0x6E, 0xFD);
    row("carbon blue 60", 0x0F, 0x62, 0xFE);
    row("spotify green", 0x1D, 0xB9, 0x54);
    row("github green", 0x2D, 0xA4, 0x4E);
    row("brown", 0x8B, 0x45, 0x13);
}

}  // namespace

class TestTonalScale : public QObject {
    Q_OBJECT

private slots:
    void scaleKeepsItsRules_data() { AddColors(); }
    void scaleKeepsItsRules() {
        QFETCH(int, red);
        QFETCH(int, green);
        QFETCH(int, blue);
        const Rgb color{std::uint8_t(red), std::uint8_t(green), std::uint8_t(blue)};
        const std::array<double, 3> own = ToOklch(color);
        const auto steps = TonalScale(color);

        const int names[] = {50, 100, 200, 300, 400, 500, 600, 700, 800, 900, 950};
        std::size_t nearest = 0;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            QCOMPARE(steps[i].name, names[i]);
            if (std::abs(kScaleLightness[i] - own[0]) < std::abs(kScaleLightness[nearest] - own[0])) {
                nearest = i;
            }
        }
        // The colour itself, byte for byte, at the step of the nearest target, and only there.
        for (std::size_t i = 0; i < steps.size(); ++i) {
            QVERIFY2((steps[i].color == color) == (i == nearest), qPrintable(QString::number(steps[i].name)));
        }

        const double peak = own[1] / kScaleChroma[nearest];
        double lighter = 2;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const std::array<double, 3> lch = ToOklch(steps[i].color);
            const QByteArray what = QByteArray::number(steps[i].name) + ' ' + Hex(steps[i].color).toLatin1();
            QVERIFY2(lch[0] < lighter, what);
            lighter = lch[0];
            if (i == nearest) {
                continue;
            }
            QVERIFY2(std::abs(lch[0] - kScaleLightness[i]) < 0.006, what);
            if (own[1] < 0.002) {
                QVERIFY2(lch[1] < 0.002, what);  // a grey's steps are greys
                continue;
            }
            if (lch[1] > 0.002) {
                QVERIFY2(HueDistance(lch[2], own[2]) <= HueTolerance(lch[1]), what + " hue " + QByteArray::number(lch[2]));
            }
            // The chroma is the curve's, or lowered only as far as sRGB asks: a little more
            // at that lightness and hue would leave it.
            const double wanted = peak * kScaleChroma[i];
            const bool onCurve = std::abs(lch[1] - wanted) < 0.004;
            const bool atEdge = lch[1] < wanted && !InsideSrgb({kScaleLightness[i], lch[1] + 0.006, own[2]});
            QVERIFY2(onCurve || atEdge, what + " chroma " + QByteArray::number(lch[1]) + " wanted " +
                                            QByteArray::number(wanted));
        }
    }

    // Ratios as WCAG 2 defines them, computed here apart from the rules.
    void stepsCarryTheirContrast() {
        const auto luminance = [](Rgb c) {
            const auto channel = [](int v) {
                const double s = v / 255.0;
                return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * channel(c.red) + 0.7152 * channel(c.green) + 0.0722 * channel(c.blue);
        };
        for (const ScaleStep& step : TonalScale({0xEC, 0x48, 0x99})) {
            const double y = luminance(step.color);
            QVERIFY(std::abs(step.onWhite - 1.05 / (y + 0.05)) < 1e-9);
            QVERIFY(std::abs(step.onBlack - (y + 0.05) / 0.05) < 1e-9);
            QCOMPARE(step.aaOnWhite, 1.05 / (y + 0.05) >= 4.5);
            QCOMPARE(step.aaOnBlack, (y + 0.05) / 0.05 >= 4.5);
        }
        // Pink 500 itself passes on neither; its 50 on black and its 950 on white.
        const auto steps = TonalScale({0xEC, 0x48, 0x99});
        QVERIFY(!steps[5].aaOnWhite && steps[0].aaOnBlack && steps[10].aaOnWhite);
    }

    void harmoniesTurnTheHue_data() {
        QTest::addColumn<QString>("harmony");
        QTest::addColumn<QList<double>>("turns");
        QTest::newRow("complementary") << QStringLiteral("complementary") << QList<double>{0, 180};
        QTest::newRow("analogous") << QStringLiteral("analogous") << QList<double>{0, -30, 30};
        QTest::newRow("triadic") << QStringLiteral("triadic") << QList<double>{0, 120, 240};
        QTest::newRow("split") << QStringLiteral("split") << QList<double>{0, 150, 210};
        QTest::newRow("tetradic") << QStringLiteral("tetradic") << QList<double>{0, 90, 180, 270};
    }
    void harmoniesTurnTheHue() {
        QFETCH(QString, harmony);
        QFETCH(QList<double>, turns);
        const Harmony* found = FindHarmony(harmony.toStdString());
        QVERIFY(found != nullptr);
        QCOMPARE(QString::fromLatin1(HarmonyName(*found)), harmony);
        // A muted teal, whose turns stay inside sRGB, and magenta, whose turns leave it.
        for (const Rgb color : {Rgb{0x3A, 0x8F, 0x85}, Rgb{255, 0, 255}}) {
            const std::array<double, 3> own = ToOklch(color);
            const std::vector<Rgb> colors = Harmonies(color, *found);
            QCOMPARE(colors.size(), std::size_t(turns.size()));
            QCOMPARE(colors.front(), color);
            for (qsizetype i = 1; i < turns.size(); ++i) {
                const std::array<double, 3> lch = ToOklch(colors[std::size_t(i)]);
                const QByteArray what = Hex(colors[std::size_t(i)]).toLatin1();
                QVERIFY2(std::abs(lch[0] - own[0]) < 0.005, what);
                QVERIFY2(HueDistance(lch[2], own[2] + turns[i]) <= HueTolerance(lch[1]), what);
                QVERIFY2(lch[1] <= own[1] + 0.003, what);
                // Lowered only where the turn leaves sRGB.
                QVERIFY2(lch[1] > own[1] - 0.004 || !InsideSrgb({own[0], lch[1] + 0.006, own[2] + turns[i]}), what);
            }
        }
    }

    void unknownHarmony() { QVERIFY(FindHarmony("square") == nullptr); }
};

QTEST_APPLESS_MAIN(TestTonalScale)
#include "tst_tonal_scale.moc"
