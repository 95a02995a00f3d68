// The colour texts of Copy As and --convert: each form over a table of colours, with and
// without alpha, the numbers' shortest texts, OKLab against published reference values,
// and the unrounded HSL and OKLCh of all 16,777,216 colours against a second computation
// written another way. That every text reads back as its colour is tst_css_round_trips'.

#include "color/color_forms.h"
#include "color/component_numbers.h"
#include "color/css_color.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <numbers>
#include <vector>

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

}  // namespace

class TestCssColor : public QObject {
    Q_OBJECT

private slots:
    void forms_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("rgb");
        QTest::addColumn<int>("alpha");
        QTest::addColumn<QString>("text");
        const auto row = [](const char* form, int rgb, int alpha, const char* text) {
            QTest::addRow("%s of #%06x/%d", form, rgb, alpha) << QString::fromLatin1(form) << rgb << alpha
                                                              << QString::fromLatin1(text);
        };
        // To HEX's and To RGB's texts stay as they were; alpha only where it is not opaque.
        row("hex", 0xff33ab, 255, "#FF33AB");
        row("hex", 0xff33ab, 128, "#FF33AB80");
        row("rgb", 0xff33ab, 128, "RGB(255,51,171)");
        row("css-hex", 0xff33ab, 128, "#ff33ab80");
        row("css-hex", 0xff33ab, 0, "#ff33ab00");
        row("css-rgb", 0xff33ab, 255, "rgb(255 51 171)");
        row("css-rgb", 0xff33ab, 128, "rgb(255 51 171 / 0.5)");
        row("css-rgb-legacy", 0xff33ab, 255, "rgb(255, 51, 171)");
        row("css-rgb-legacy", 0xff33ab, 128, "rgba(255, 51, 171, 0.5)");
        row("css-rgb-legacy", 0xff33ab, 0, "rgba(255, 51, 171, 0)");
        // hsl() and hwb() to a tenth: the whole percents of #FF33AB read back as #FF33AA.
        row("hsl", 0xff33ab, 255, "hsl(324.7 100% 60%)");
        row("hsl", 0xff33ab, 77, "hsl(324.7 100% 60% / 0.3)");
        row("hwb", 0xff33ab, 255, "hwb(324.7 20% 0%)");
        row("hsl", 0x808080, 255, "hsl(0 0% 50.2%)");
        row("hwb", 0x000000, 255, "hwb(0 0% 100%)");
        // A hue that would round to 360 is 0: #300115 is at 359.9992 degrees in OKLCh.
        row("hsl", 0xff0001, 255, "hsl(359.8 100% 50%)");
        row("oklch", 0x300115, 255, "oklch(20.21% 0.07918 0)");
        // Pure blue with three decimals of chroma read back as #0100FF.
        row("oklch", 0x0000ff, 255, "oklch(45.2% 0.31321 264.05)");
        row("oklch", 0xff33ab, 128, "oklch(67.66% 0.25364 350.63 / 0.5)");
        row("oklch", 0xffffff, 255, "oklch(100% 0 0)");
        row("oklch", 0x000000, 255, "oklch(0% 0 0)");
        row("oklch", 0x808080, 255, "oklch(59.99% 0 0)");
        row("oklab", 0x0000ff, 255, "oklab(45.2% -0.03246 -0.31153)");
        row("oklab", 0x808080, 255, "oklab(59.99% 0 0)");
        // CIE Lab (D50) of sRGB's primaries as CSS Color 4 converts them.
        row("lab", 0xff0000, 255, "lab(54.29% 80.8 69.89)");
        row("lab", 0x0000ff, 255, "lab(29.57% 68.29 -112.03)");
        row("lab", 0xffffff, 255, "lab(100% 0 0)");
        row("lch", 0x0000ff, 255, "lch(29.57% 131.2 301.36)");
        row("lch", 0x808080, 204, "lch(53.59% 0 0 / 0.8)");
        row("display-p3", 0xff0000, 255, "color(display-p3 0.9175 0.2003 0.1386)");
        row("display-p3", 0xffffff, 255, "color(display-p3 1 1 1)");
        row("srgb", 0xff69b4, 255, "color(srgb 1 0.41 0.706)");
        row("srgb", 0x808080, 128, "color(srgb 0.5 0.5 0.5 / 0.5)");
        row("srgb-linear", 0xff33ab, 255, "color(srgb-linear 1 0.0331 0.4072)");
        row("srgb-linear", 0x010101, 255, "color(srgb-linear 0.0003 0.0003 0.0003)");
        row("xyz", 0xffffff, 255, "color(xyz-d65 0.95046 1 1.08906)");
        row("xyz", 0x000001, 255, "color(xyz-d65 0.00005 0.00002 0.00029)");
        // Not CSS: they write the opaque colour.
        row("hsv", 0xff33ab, 128, "hsv(324.7 80% 100%)");
        row("hsv", 0x000000, 255, "hsv(0 0% 0%)");
        row("cmyk", 0xff33ab, 255, "cmyk(0% 80% 32.9% 0%)");
        row("cmyk", 0x000000, 255, "cmyk(0% 0% 0% 100%)");
        row("name", 0xff69b4, 255, "hotpink");
        row("name", 0x00ffff, 255, "aqua");
        row("name", 0x808080, 255, "gray");
        row("name", 0xff33ab, 255, "");
    }
    void forms() {
        QFETCH(QString, form);
        QFETCH(int, rgb);
        QFETCH(int, alpha);
        QFETCH(QString, text);
        const ColorForm* written = FindColorForm(form.toStdString());
        QVERIFY(written != nullptr);
        const Rgba color{MakeRgb(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF), static_cast<std::uint8_t>(alpha)};
        QCOMPARE(QString::fromStdString(written->format(color)), text);
    }

    // The swatch lists To HEX's text and the CSS forms; the History every form with a text.
    void copyAsLists() {
        const std::vector<std::string> swatch = CopyAsTexts(MakeRgb(255, 105, 180));
        QCOMPARE(swatch.size(), std::size_t{14});
        QCOMPARE(QString::fromStdString(swatch.front()), QStringLiteral("#FF69B4"));
        QCOMPARE(QString::fromStdString(swatch.back()), QStringLiteral("color(xyz-d65 0.54528 0.34662 0.47)"));
        QCOMPARE(EveryFormText(MakeRgb(255, 105, 180)).size(), std::size_t{18});
        QCOMPARE(EveryFormText(MakeRgb(255, 51, 171)).size(), std::size_t{17});  // no name
    }

    // Each of the 256 steps of alpha in the fewest decimals a reader rounding step * 255,
    // ties up, gets back; read here by the standard library, not Huemint's reader.
    void alphaInFewestDigits() {
        for (int step = 0; step < 256; ++step) {
            const std::string text(AlphaText(static_cast<std::uint8_t>(step)));
            const double read = std::stod(text);
            QCOMPARE(int(std::floor(read * 255 + 0.5)), step);
            const std::size_t point = text.find('.');
            const int decimals = point == std::string::npos ? 0 : int(text.size() - point - 1);
            for (int fewer = 0; fewer < decimals; ++fewer) {
                const double scale = std::pow(10.0, fewer);
                QVERIFY2(int(std::floor(std::round(step / 255.0 * scale) / scale * 255 + 0.5)) != step,
                         qPrintable(QString::fromStdString(text)));
            }
        }
        QCOMPARE(QString::fromLatin1(AlphaText(128).data()), QStringLiteral("0.5"));
    }

    void shortDecimals_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        QTest::newRow("trailing zeros") << 12.5 << 3 << "12.5";
        QTest::newRow("whole") << 100.0 << 2 << "100";
        QTest::newRow("leading zeros of the fraction") << -0.07031 << 4 << "-0.0703";
        QTest::newRow("negative rounding to 0") << -0.00001 << 4 << "0";
        QTest::newRow("noise of a grey") << 1e-16 << 5 << "0";
        QTest::newRow("sum with noise") << 0.1 + 0.2 << 5 << "0.3";
        QTest::newRow("tie away from zero") << -0.25 << 1 << "-0.3";
        QTest::newRow("not a number") << std::nan("") << 2 << "0";
        QTest::newRow("infinity") << HUGE_VAL << 2 << "0";
    }
    void shortDecimals() {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        std::string out;
        AppendShortDecimal(out, value, decimals);
        QCOMPARE(QString::fromStdString(out), text);
    }

    // No number of any form, for every grey and every 4099th colour at four steps of alpha, is written with an exponent, as NaN, as -0, with a
    // leading or trailing zero too many, or with a lone point.
    void numbersAreShort() {
        const auto badNumber = [](std::string_view number) {
            if (!number.empty() && number.back() == '%') {
                number.remove_suffix(1);
            }
            if (number == "-0" || number.find_first_not_of("-.0123456789") != std::string_view::npos) {
                return true;
            }
            const std::string_view digits = number.substr(number.starts_with('-') ? 1 : 0);
            const bool fraction = digits.find('.') != std::string_view::npos;
            return digits.empty() || digits.front() == '.' || (digits.size() > 1 && digits[0] == '0' && digits[1] != '.') ||
                   (fraction && (digits.back() == '0' || digits.back() == '.'));
        };
        QStringList bad;
        std::vector<int> colors;
        for (int value = 0; value < 256; ++value) {
            colors.push_back(value * 0x010101);
        }
        for (int value = 0; value < 1 << 24; value += 4099) {
            colors.push_back(value);
        }
        for (const int rgb : colors) {
            for (const int alpha : {255, 128, 1, 0}) {
                const Rgba color{MakeRgb(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF), static_cast<std::uint8_t>(alpha)};
                for (const ColorForm& form : ColorForms()) {
                    const std::string text = form.format(color);
                    const std::size_t open = text.find('(');
                    if (open == std::string::npos) {
                        continue;  // hex and names
                    }
                    std::string_view rest = std::string_view(text).substr(open + 1);
                    if (rest.starts_with("display-p3 ") || rest.starts_with("srgb") || rest.starts_with("xyz-d65 ")) {
                        rest.remove_prefix(rest.find(' ') + 1);
                    }
                    for (std::size_t start = 0; start < rest.size();) {
                        const std::size_t end = std::min(rest.find_first_of(" ,/)", start), rest.size());
                        if (end > start && badNumber(rest.substr(start, end - start))) {
                            bad << QString::fromStdString(text);
                        }
                        start = end + 1;
                    }
                }
            }
        }
        QVERIFY2(bad.isEmpty(), qPrintable(bad.join(QStringLiteral("; "))));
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

    // Every colour's unrounded HSL and OKLCh, by the rules and by the second computation:
    // far closer than the texts' last decimals, and a grey has hue 0 and no saturation.
    void everyColorAgreesWithSecondComputation() {
        const auto start = std::chrono::steady_clock::now();
        double largestHsl = 0;         // percent or degrees
        double largestLightness = 0;   // percent
        double largestChroma = 0;
        double largestHue = 0;  // degrees, where the chroma is above 0.0001
        long colors = 0;
        for (int rgb = 0; rgb < 1 << 24; rgb += kSweepStep) {
            const int r = rgb >> 16;
            const int g = (rgb >> 8) & 0xFF;
            const int b = rgb & 0xFF;
            const Rgb color = MakeRgb(r, g, b);
            const Unrounded hsl = HslByFormula(r, g, b);
            const Vector gotHsl = ToHsl(color);
            largestHsl = std::max({largestHsl, std::abs(gotHsl[0] - hsl.hue), std::abs(gotHsl[1] - hsl.saturation),
                                   std::abs(gotHsl[2] - hsl.lightness)});
            const Unrounded lch = OklchByFormula(r, g, b);
            const Vector gotLch = ToOklch(color);
            largestLightness = std::max(largestLightness, std::abs(gotLch[0] - lch.lightness));
            largestChroma = std::max(largestChroma, std::abs(gotLch[1] - lch.saturation));
            if (lch.saturation > 1e-4) {
                const double apart = std::abs(gotLch[2] - lch.hue);
                largestHue = std::max(largestHue, std::min(apart, 360 - apart));
            }
            if (r == g && g == b) {
                QVERIFY2(gotHsl[0] == 0 && gotHsl[1] == 0 && gotLch[1] < 1e-6, qPrintable(QString::number(r)));
            }
            ++colors;
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        qInfo("%ld colours in %.1f s; largest differences: HSL %.3g, OKLab lightness %.3g%%, chroma %.3g, hue %.3g "
              "degrees",
              colors, seconds, largestHsl, largestLightness, largestChroma, largestHue);
        QVERIFY(largestHsl < 1e-9);
        QVERIFY(largestLightness < 1e-9);
        QVERIFY(largestChroma < 1e-9);
        QVERIFY(largestHue < 1e-6);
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
