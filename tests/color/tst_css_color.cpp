// The colour texts of the swatch's Copy As menu: each form over a table of colours,
// OKLab against published reference values, and all 16,777,216 colours against a second
// computation written another way.

#include "color/css_color.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <numbers>

using namespace huemint::color;

namespace {

Rgb MakeRgb(int red, int green, int blue) {
    return {static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green), static_cast<std::uint8_t>(blue)};
}

// The second computation, in doubles, unrounded. HSL as CSS Color 4's sample code
// writes it, from components scaled to 0..1; the rules round exact integer quotients.
struct Unrounded {
    double hue;
    double saturation;
    double lightness;
};

Unrounded HslByFormula(int red, int green, int blue) {
    const double r = red / 255.0;
    const double g = green / 255.0;
    const double b = blue / 255.0;
    const double max = std::max({r, g, b});
    const double min = std::min({r, g, b});
    const double l = (min + max) / 2;
    const double d = max - min;
    if (d == 0) {
        return {0, 0, 100 * l};
    }
    const double s = (max - l) / std::min(l, 1 - l);
    double h = max == r ? (g - b) / d + (g < b ? 6 : 0) : max == g ? (b - r) / d + 2 : (r - g) / d + 4;
    return {60 * h, 100 * s, 100 * l};
}

// OKLCh with one matrix from linear sRGB straight to LMS (the product of CSS Color 4's
// two, formed here column by column), the transfer function and cube root through
// pow() rather than a table and cbrt(), and the result as percent, chroma and degrees.
Unrounded OklchByFormula(int red, int green, int blue) {
    // CSS Color 4's matrices, transposed: each line is one input's column.
    static constexpr double kRgbToXyzColumns[3][3] = {
        {506752.0 / 1228815.0, 87098.0 / 409605.0, 7918.0 / 409605.0},
        {87881.0 / 245763.0, 175762.0 / 245763.0, 87881.0 / 737289.0},
        {12673.0 / 70218.0, 12673.0 / 175545.0, 1001167.0 / 1053270.0}};
    static constexpr double kXyzToLmsColumns[3][3] = {
        {0.8190224379967030, 0.0329836539323885, 0.0481771893596242},
        {0.3619062600528904, 0.9292868615863434, 0.2642395317527308},
        {-0.1288737815209879, 0.0361446663506424, 0.6335478284694309}};
    static constexpr double kLmsToLabColumns[3][3] = {
        {0.2104542683093140, 1.9779985324311684, 0.0259040424655478},
        {0.7936177747023054, -2.4285922420485799, 0.7827717124575296},
        {-0.0040720430116193, 0.4505937096174110, -0.8086757549230774}};
    struct Columns {
        double m[3][3];
    };
    static const Columns kRgbToLms = [] {
        Columns columns{};
        for (int input = 0; input < 3; ++input) {
            for (int xyz = 0; xyz < 3; ++xyz) {
                for (int lms = 0; lms < 3; ++lms) {
                    columns.m[input][lms] += kXyzToLmsColumns[xyz][lms] * kRgbToXyzColumns[input][xyz];
                }
            }
        }
        return columns;
    }();
    const int components[3] = {red, green, blue};
    double lms[3] = {0, 0, 0};
    static const auto kLinear = [] {
        std::array<double, 256> linear{};
        for (std::size_t i = 0; i < 256; ++i) {
            const double c = double(i) / 255.0;
            linear[i] = c > 0.04045 ? std::pow((c + 0.055) / 1.055, 2.4) : c / 12.92;
        }
        return linear;
    }();
    for (int input = 0; input < 3; ++input) {
        const double linear = kLinear[std::size_t(components[input])];
        for (int row = 0; row < 3; ++row) {
            lms[row] += kRgbToLms.m[input][row] * linear;
        }
    }
    double lab[3] = {0, 0, 0};
    for (int column = 0; column < 3; ++column) {
        const double root = std::pow(lms[column], 1.0 / 3.0);  // never negative inside sRGB
        for (int row = 0; row < 3; ++row) {
            lab[row] += kLmsToLabColumns[column][row] * root;
        }
    }
    const double hue = std::atan2(lab[2], lab[1]) / std::numbers::pi * 180;
    return {hue < 0 ? hue + 360 : hue, std::sqrt(lab[1] * lab[1] + lab[2] * lab[2]), 100 * lab[0]};
}

// To the nearest unit, ties up.
int Round(double units) { return static_cast<int>(std::floor(units + 0.5)); }

// How far a value in units lies from the nearest tie between two roundings.
double FromTie(double units) { return std::abs(units - std::floor(units) - 0.5); }

enum Field { HslHue, HslSaturation, HslLightness, OklchLightness, OklchChroma, OklchHue, kFields };
constexpr const char* kFieldNames[kFields] = {"hsl hue",           "hsl saturation", "hsl lightness",
                                              "oklch lightness", "oklch chroma",   "oklch hue"};

// Where the two computations disagree, and the colours nearest a tie for each field.
struct SweepReport {
    struct Close {
        double fromTie = 1;
        int rgb = 0;
        double units = 0;
    };
    std::array<Close, kFields> closest;
    std::array<long, kFields> ties{};
    long awayFromTies = 0;
    QStringList mismatches;  // every one away from a tie, and the first few at ties
    Close leastChroma{1, 0, 1};  // the least chroma of a colour that is no grey
    double largestLightness = 0;  // |difference| of the unrounded OKLab values
    double largestChroma = 0;
    double largestHue = 0;  // degrees, where the chroma is not rounded to 0
    long colors = 0;

    // `unrounded` is the second computation's value in the text's units.
    void Compare(int rgb, Field field, double unrounded, int expected, int got) {
        const double fromTie = FromTie(unrounded);
        if (fromTie > kTieBand && fromTie < closest[field].fromTie) {
            closest[field] = {fromTie, rgb, unrounded};
        }
        if (expected == got) {
            return;
        }
        // Doubles can land on either side of an exact tie; anywhere else is a fault.
        const bool atTie = fromTie <= kTieBand;
        ++(atTie ? ties[field] : awayFromTies);
        if (!atTie || ties[field] <= 3) {
            mismatches << QStringLiteral("%1#%2 %3: %4 against %5 (%6 units)")
                              .arg(atTie ? QStringLiteral("at a tie, ") : QString())
                              .arg(rgb, 6, 16, QLatin1Char('0'))
                              .arg(QLatin1String(kFieldNames[field]))
                              .arg(got)
                              .arg(expected)
                              .arg(unrounded, 0, 'g', 17);
        }
    }

    // Far wider than the two computations' largest difference, which the test prints.
    static constexpr double kTieBand = 1e-9;
};

}  // namespace

class TestCssColor : public QObject {
    Q_OBJECT

private slots:
    void forms_data() {
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("blue");
        QTest::addColumn<QStringList>("texts");
        const auto row = [](const char* name, int r, int g, int b, const char* hsl, const char* oklch) {
            const QString hex = QStringLiteral("%1%2%3").arg(r, 2, 16, QLatin1Char('0')).arg(g, 2, 16, QLatin1Char('0')).arg(b, 2, 16, QLatin1Char('0'));
            QTest::newRow(name) << r << g << b
                                << QStringList{"#" + hex.toUpper(), "#" + hex,
                                               QStringLiteral("rgb(%1 %2 %3)").arg(r).arg(g).arg(b),
                                               QStringLiteral("rgb(%1, %2, %3)").arg(r).arg(g).arg(b),
                                               QLatin1String(hsl), QLatin1String(oklch)};
        };
        row("black", 0, 0, 0, "hsl(0 0% 0%)", "oklch(0.00% 0.000 0.0)");
        row("white", 255, 255, 255, "hsl(0 0% 100%)", "oklch(100.00% 0.000 0.0)");
        row("grey", 128, 128, 128, "hsl(0 0% 50%)", "oklch(59.99% 0.000 0.0)");
        row("red", 255, 0, 0, "hsl(0 100% 50%)", "oklch(62.80% 0.258 29.2)");
        row("green", 0, 255, 0, "hsl(120 100% 50%)", "oklch(86.64% 0.295 142.5)");
        row("blue", 0, 0, 255, "hsl(240 100% 50%)", "oklch(45.20% 0.313 264.1)");
        row("yellow", 255, 255, 0, "hsl(60 100% 50%)", "oklch(96.80% 0.211 109.8)");
        row("cyan", 0, 255, 255, "hsl(180 100% 50%)", "oklch(90.54% 0.155 194.8)");
        row("magenta", 255, 0, 255, "hsl(300 100% 50%)", "oklch(70.17% 0.322 328.4)");
        row("the example", 255, 51, 171, "hsl(325 100% 60%)", "oklch(67.66% 0.254 350.6)");
        // Exact ties of the hsl() rules, which round up.
        row("saturation 2.5%", 82, 78, 78, "hsl(0 3% 31%)", "oklch(42.78% 0.005 17.4)");
        row("hue 7.5 degrees", 108, 101, 100, "hsl(8 4% 41%)", "oklch(51.29% 0.009 27.3)");
        // A near grey: saturation 0.4% rounds to 0, so the hue is 0 too. In oklch() no
        // colour but a grey rounds its chroma to 0.000: the least, #FEFFFF's, is 0.00106.
        row("near grey", 128, 128, 129, "hsl(0 0% 50%)", "oklch(60.02% 0.001 286.4)");
        row("least chroma", 254, 255, 255, "hsl(180 100% 100%)", "oklch(99.92% 0.001 197.1)");
        // The colours nearest a tie in each oklch() field and in hsl() apart from exact
        // ties, from the sweep below; their texts were checked in 50-digit arithmetic.
        row("oklch lightness 76.535000000004%", 80, 211, 57, "hsl(111 64% 53%)", "oklch(76.54% 0.222 141.0)");
        row("oklch chroma 0.20550000006", 130, 73, 214, "hsl(264 63% 56%)", "oklch(54.68% 0.206 297.8)");
        row("oklch hue 322.24999999995", 218, 118, 233, "hsl(292 72% 69%)", "oklch(71.94% 0.189 322.2)");
        row("hsl hue 221.502", 0, 78, 253, "hsl(222 100% 50%)", "oklch(51.97% 0.265 263.1)");
        row("hsl saturation 41.502%", 74, 74, 179, "hsl(240 42% 50%)", "oklch(47.06% 0.162 278.1)");
        row("hsl lightness 64.51%", 78, 78, 251, "hsl(240 96% 65%)", "oklch(54.19% 0.248 274.3)");
    }
    void forms() {
        QFETCH(int, red);
        QFETCH(int, green);
        QFETCH(int, blue);
        QFETCH(QStringList, texts);
        const auto got = CopyAsTexts(MakeRgb(red, green, blue));
        QCOMPARE(int(got.size()), int(texts.size()));
        for (std::size_t i = 0; i < got.size(); ++i) {
            QCOMPARE(QString::fromStdString(got[i]), texts[int(i)]);
        }
    }

    // OKLab of the sRGB primaries as published with the colour space by Björn Ottosson
    // (https://bottosson.github.io/posts/oklab/, its reference code
    // misc/colorconversion.js in github.com/bottosson/bottosson.github.io), whose
    // matrices CSS Color 4 recomputed in more digits: the two agree to about 1e-7.
    void oklabMatchesPublishedValues_data() {
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("blue");
        QTest::addColumn<double>("lightness");
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::newRow("red") << 255 << 0 << 0 << 0.6279553606145516 << 0.22486306106597398 << 0.1258462985307351;
        QTest::newRow("green") << 0 << 255 << 0 << 0.8664396115356694 << -0.23388757418790818 << 0.17949847989672985;
        QTest::newRow("blue") << 0 << 0 << 255 << 0.4520137183853429 << -0.03245698416876397 << -0.3115281476783751;
        QTest::newRow("white") << 255 << 255 << 255 << 1.0 << 0.0 << 0.0;
        QTest::newRow("black") << 0 << 0 << 0 << 0.0 << 0.0 << 0.0;
    }
    void oklabMatchesPublishedValues() {
        QFETCH(int, red);
        QFETCH(int, green);
        QFETCH(int, blue);
        QFETCH(double, lightness);
        QFETCH(double, a);
        QFETCH(double, b);
        const Oklab lab = ToOklab(MakeRgb(red, green, blue));
        QVERIFY2(std::abs(lab.lightness - lightness) < 1e-6, qPrintable(QString::number(lab.lightness, 'g', 17)));
        QVERIFY2(std::abs(lab.a - a) < 1e-6, qPrintable(QString::number(lab.a, 'g', 17)));
        QVERIFY2(std::abs(lab.b - b) < 1e-6, qPrintable(QString::number(lab.b, 'g', 17)));
    }

    // Every colour, rounded by the rules and by the second computation, must read the
    // same but at exact ties. Prints the largest differences and the colours nearest a
    // tie, which the table above carries.
    void everyColorAgreesWithSecondComputation() {
        const auto start = std::chrono::steady_clock::now();
        SweepReport report;
        for (int rgb = 0; rgb < 1 << 24; rgb += kSweepStep) {
            const int r = rgb >> 16;
            const int g = (rgb >> 8) & 0xFF;
            const int b = rgb & 0xFF;
            const Rgb color = MakeRgb(r, g, b);
            const Unrounded hsl = HslByFormula(r, g, b);
            const RoundedHsl gotHsl = ToRoundedHsl(color);
            const int saturation = Round(hsl.saturation);
            report.Compare(rgb, HslSaturation, hsl.saturation, saturation, gotHsl.saturation);
            report.Compare(rgb, HslLightness, hsl.lightness, Round(hsl.lightness), gotHsl.lightness);
            report.Compare(rgb, HslHue, hsl.hue, saturation == 0 ? 0 : Round(hsl.hue) % 360, gotHsl.hue);

            const Unrounded lch = OklchByFormula(r, g, b);
            const RoundedOklch gotLch = ToRoundedOklch(color);
            const int chroma = Round(lch.saturation * 1000);
            report.Compare(rgb, OklchLightness, lch.lightness * 100, Round(lch.lightness * 100), gotLch.lightness);
            report.Compare(rgb, OklchChroma, lch.saturation * 1000, chroma, gotLch.chroma);
            report.Compare(rgb, OklchHue, lch.hue * 10, chroma == 0 ? 0 : Round(lch.hue * 10) % 3600, gotLch.hue);
            const bool grey = r == g && g == b;
            if (grey) {
                QVERIFY2(gotHsl.hue == 0 && gotHsl.saturation == 0 && gotLch.chroma == 0 && gotLch.hue == 0,
                         qPrintable(QString::number(r)));
            } else if (lch.saturation < report.leastChroma.units) {
                report.leastChroma = {0, rgb, lch.saturation};
            }

            const Oklab lab = ToOklab(color);
            report.largestLightness = std::max(report.largestLightness, std::abs(100 * lab.lightness - lch.lightness));
            report.largestChroma = std::max(report.largestChroma, std::abs(std::hypot(lab.a, lab.b) - lch.saturation));
            if (chroma != 0) {
                double hue = std::atan2(lab.b, lab.a) / std::numbers::pi * 180;
                hue += hue < 0 ? 360 : 0;
                const double apart = std::abs(hue - lch.hue);
                report.largestHue = std::max(report.largestHue, std::min(apart, 360 - apart));
            }
            ++report.colors;
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        qInfo("%ld colours in %.1f s; largest differences: OKLab lightness %.3g%%, chroma %.3g, hue %.3g degrees",
              report.colors, seconds, report.largestLightness, report.largestChroma, report.largestHue);
        for (int field = 0; field < kFields; ++field) {
            const SweepReport::Close& close = report.closest[std::size_t(field)];
            qInfo("%s: %ld exact ties read apart; nearest a tie otherwise #%06x, at %.12f units", kFieldNames[field],
                  report.ties[std::size_t(field)], close.rgb, close.units);
        }
        qInfo("least chroma but in greys: #%06x, %.6f", report.leastChroma.rgb, report.leastChroma.units);
        for (const QString& mismatch : report.mismatches) {
            qInfo("%s", qPrintable(mismatch));
        }
        QCOMPARE(report.awayFromTies, 0L);
    }

private:
    // Under the sanitizers every 61st colour, which visits every value of each component.
#ifdef HUEMINT_SANITIZE
    static constexpr int kSweepStep = 61;
#else
    static constexpr int kSweepStep = 1;
#endif
};

QTEST_APPLESS_MAIN(TestCssColor)
#include "tst_css_color.moc"
