// Check Contrast's rules: the ratio as shown, cut and never rounded up, the levels met,
// the Copy Result line, and the nearest passing text colour, checked by brute force.

#include "color/contrast.h"
#include "color/contrast_check.h"
#include "color/css_color.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <random>

using namespace huemint::color;

namespace {

Rgb FromHex(const QString& hex) {
    const uint value = hex.mid(1).toUInt(nullptr, 16);
    return {std::uint8_t(value >> 16), std::uint8_t(value >> 8), std::uint8_t(value)};
}

QString ToHex(Rgb color) { return QString::asprintf("#%02X%02X%02X", color.red, color.green, color.blue); }

using Results = QList<bool>;  // in the order of kContrastLevels

Results ResultsOf(const ContrastCheck& check) { return Results(check.passes.begin(), check.passes.end()); }

}  // namespace

class TestContrastCheck : public QObject {
    Q_OBJECT

    // For AA and AAA: no OKLCh lightness in steps of 0.001 nearer to the text's than the
    // suggestion's reaches the level; the suggestion reaches it and lies on the text's hue
    // and chroma. One pass over the steps serves both levels.
    static bool NoNearerLightnessPasses(Rgb text, Rgb background, QString& fault) {
        const double own = ToOklab(text).lightness;
        const double minimums[] = {4.5, 7.0};
        double distances[] = {0, 0};
        for (int level = 0; level < 2; ++level) {
            const std::optional<Suggestion> suggestion = NearestPassingText(text, background, minimums[level]);
            if (!suggestion) {
                distances[level] = std::numeric_limits<double>::infinity();
                continue;
            }
            distances[level] = std::abs(suggestion->lightness - own);
            const Rgb expected = distances[level] == 0 ? text : WithLightness(text, suggestion->lightness);
            if (ContrastRatio(suggestion->color, background) < minimums[level] || suggestion->color != expected) {
                fault = QStringLiteral("%1 does not reach %2 or is not at its lightness")
                            .arg(ToHex(suggestion->color))
                            .arg(minimums[level]);
                return false;
            }
        }
        for (int step = 0; step <= 1000; ++step) {
            const double lightness = step / 1000.0;
            const double distance = std::abs(lightness - own);
            if (distance >= distances[0] && distance >= distances[1]) {
                continue;
            }
            const Rgb color = WithLightness(text, lightness);
            const double ratio = ContrastRatio(color, background);
            for (int level = 0; level < 2; ++level) {
                if (distance < distances[level] && ratio >= minimums[level]) {
                    fault = QStringLiteral("lightness %1 (%2) reaches %3 and is nearer than the suggestion")
                                .arg(lightness)
                                .arg(ToHex(color))
                                .arg(minimums[level]);
                    return false;
                }
            }
        }
        return true;
    }

private slots:
    // Results in the order normal AA, normal AAA, large AA, large AAA, UI components.
    void table_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("background");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<Results>("results");
        QTest::newRow("black on white") << "#000000" << "#FFFFFF" << "21.00:1" << Results{1, 1, 1, 1, 1};
        QTest::newRow("#767676 on white: AA") << "#767676" << "#FFFFFF" << "4.54:1" << Results{1, 0, 1, 1, 1};
        QTest::newRow("#777777 on white, 4.478: no AA") << "#777777" << "#FFFFFF" << "4.47:1" << Results{0, 0, 1, 0, 1};
        QTest::newRow("#595959 on black, 2.998: no large AA")
            << "#595959" << "#000000" << "2.99:1" << Results{0, 0, 0, 0, 0};
        QTest::newRow("#070707 on #777777, 4.498: no AA")
            << "#070707" << "#777777" << "4.49:1" << Results{0, 0, 1, 0, 1};
        QTest::newRow("a colour on itself") << "#3A6EA5" << "#3A6EA5" << "1.00:1" << Results{0, 0, 0, 0, 0};
        QTest::newRow("white on black: order does not matter") << "#FFFFFF" << "#000000" << "21.00:1"
                                                               << Results{1, 1, 1, 1, 1};
        QTest::newRow("white on #777777: order does not matter")
            << "#FFFFFF" << "#777777" << "4.47:1" << Results{0, 0, 1, 0, 1};
        QTest::newRow("blue on white: AAA") << "#0000FF" << "#FFFFFF" << "8.59:1" << Results{1, 1, 1, 1, 1};
    }
    void table() {
        QFETCH(QString, text);
        QFETCH(QString, background);
        QFETCH(QString, shown);
        QFETCH(Results, results);
        const ContrastCheck check = CheckContrast(FromHex(text), FromHex(background));
        QCOMPARE(QString::fromStdString(FormatRatio(check.ratio)), shown);
        QCOMPARE(ResultsOf(check), results);
        const ContrastCheck swapped = CheckContrast(FromHex(background), FromHex(text));
        QCOMPARE(swapped.ratio, check.ratio);
        QCOMPARE(ResultsOf(swapped), results);
    }

    // Cut, never rounded, also where the product with 100 rounds up to a whole number:
    // the figure shown meets a threshold exactly when the ratio does.
    void cutAtTheThresholds() {
        for (const double threshold : {3.0, 4.5, 7.0}) {
            const int whole = static_cast<int>(threshold * 100);
            QCOMPARE(CutHundredths(threshold), whole);
            QCOMPARE(CutHundredths(std::nextafter(threshold, 0.0)), whole - 1);
        }
        QCOMPARE(FormatRatio(std::nextafter(4.5, 0.0)), std::string("4.49:1"));
        QCOMPARE(FormatRatio(4.5), std::string("4.50:1"));
        QCOMPARE(FormatRatio(2.998), std::string("2.99:1"));
        QCOMPARE(FormatRatio(1.0), std::string("1.00:1"));
    }

    void resultLine() {
        QCOMPARE(QString::fromStdString(ContrastResultLine(CheckContrast(FromHex("#767676"), FromHex("#FFFFFF")))),
                 QString::fromUtf8("#767676 on #FFFFFF: 4.54:1 \u2014 AA normal text: pass; AAA: fail; "
                                   "large text AA: pass, AAA: pass; UI: pass"));
        QCOMPARE(QString::fromStdString(ContrastResultLine(CheckContrast(FromHex("#595959"), FromHex("#000000")))),
                 QString::fromUtf8("#595959 on #000000: 2.99:1 \u2014 AA normal text: fail; AAA: fail; "
                                   "large text AA: fail, AAA: fail; UI: fail"));
    }

    void suggestions_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("background");
        QTest::addColumn<QString>("aa");   // "none" where no lightness reaches it
        QTest::addColumn<QString>("aaa");
        // One step darker than #777777 is the lightest grey that reads on white.
        QTest::newRow("#777777 on white") << "#777777" << "#FFFFFF" << "#767676" << "#595959";
        QTest::newRow("passing text is itself") << "#767676" << "#FFFFFF" << "#767676" << "#595959";
        QTest::newRow("black on white is itself twice") << "#000000" << "#FFFFFF" << "#000000" << "#000000";
        // On a middle grey black reaches 4.68 and white 4.48: AAA is out of reach.
        QTest::newRow("middle grey: no AAA") << "#808080" << "#777777" << "#060606" << "none";
        QTest::newRow("a colour on itself: no AAA") << "#777777" << "#777777" << "#060606" << "none";
    }
    void suggestions() {
        QFETCH(QString, text);
        QFETCH(QString, background);
        QFETCH(QString, aa);
        QFETCH(QString, aaa);
        const ContrastCheck check = CheckContrast(FromHex(text), FromHex(background));
        QCOMPARE(check.nearestAA ? ToHex(check.nearestAA->color) : QStringLiteral("none"), aa);
        QCOMPARE(check.nearestAAA ? ToHex(check.nearestAAA->color) : QStringLiteral("none"), aaa);
    }

    // A coloured text keeps its hue and chroma where sRGB has room for them: a light blue
    // on white turns a darker blue, not a grey.
    void suggestionKeepsHueAndChroma() {
        const Rgb blue = FromHex("#4A90E2");
        const std::optional<Suggestion> aa = NearestPassingText(blue, FromHex("#FFFFFF"), 4.5);
        QVERIFY(aa);
        const Vector before = ToOklch(blue);  // percent, chroma, degrees
        const Vector after = ToOklch(aa->color);
        QVERIFY2(std::abs(after[2] - before[2]) <= 1 && std::abs(after[1] - before[1]) <= 0.003,
                 qPrintable(ToHex(aa->color)));
        QVERIFY(after[0] < before[0]);
    }

    // Random pairs with a fixed seed, both levels, against every lightness step of 0.001.
    void bruteForce() {
        std::mt19937 random(31);
        const auto component = [&random] { return static_cast<std::uint8_t>(random() >> 24); };
        int searched = 0;
        for (int pair = 0; pair < 2000; ++pair) {
            const Rgb text{component(), component(), component()};
            const Rgb background{component(), component(), component()};
            searched += ContrastRatio(text, background) < 4.5 ? 1 : 0;
            QString fault;
            QVERIFY2(NoNearerLightnessPasses(text, background, fault),
                     qPrintable(QStringLiteral("%1 on %2: %3").arg(ToHex(text), ToHex(background), fault)));
        }
        QVERIFY(searched > 1000);  // most pairs needed a search, not the colour itself
    }
};

QTEST_APPLESS_MAIN(TestContrastCheck)
#include "tst_contrast_check.moc"
