// Translucent colours painted before they are measured: the painting against culori's
// (compositing_reference.inc), the thresholds' cut with alpha, the suggestion that keeps
// the text's alpha, and Copy Result's line for translucent and simulated pairs.

#include "color/contrast.h"
#include "color/contrast_check.h"
#include "color/css_color.h"

#include <QTest>

#include <cmath>

using namespace huemint::color;

namespace {

struct Painting {
    const char* text;
    const char* background;
    const char* under;
    double paintedBackground[3];
    double paintedText[3];
    double ratio;
};

const Painting kReference[] = {
#include "tests/color/compositing_reference.inc"
};

// "#RRGGBB" or "#RRGGBBAA".
Rgba FromHex(const char* hex) {
    const QByteArray digits = QByteArray(hex).mid(1);
    const uint value = digits.left(6).toUInt(nullptr, 16);
    const auto alpha = digits.size() == 8 ? std::uint8_t(digits.mid(6).toUInt(nullptr, 16)) : std::uint8_t(255);
    return {{std::uint8_t(value >> 16), std::uint8_t(value >> 8), std::uint8_t(value)}, alpha};
}

// Within the rounding to the nearest 8-bit step.
bool Near(Rgb color, const double (&reference)[3]) {
    const double components[] = {double(color.red), double(color.green), double(color.blue)};
    for (int i = 0; i < 3; ++i) {
        if (std::abs(components[i] - reference[i]) > 0.5 + 1e-9) {
            return false;
        }
    }
    return true;
}

Rgb Rounded(const double (&reference)[3]) {
    return {std::uint8_t(std::lround(reference[0])), std::uint8_t(std::lround(reference[1])),
            std::uint8_t(std::lround(reference[2]))};
}

}  // namespace

class TestTranslucentContrast : public QObject {
    Q_OBJECT

private slots:
    // Every pair of the table: translucent text, a translucent background over white, over
    // black and over other colours, both translucent, fully transparent and opaque.
    void paintsAsTheReference() {
        for (const Painting& row : kReference) {
            const QString pair = QStringLiteral("%1 on %2 over %3").arg(row.text, row.background, row.under);
            const ContrastCheck check = CheckContrast(FromHex(row.text), FromHex(row.background), FromHex(row.under).rgb);
            QVERIFY2(Near(check.background, row.paintedBackground), qPrintable(pair));
            QVERIFY2(Near(check.text, row.paintedText), qPrintable(pair));
            // The reference's ratio is of its own rounded pair; where a tie rounded the
            // other way the pair differs and so may the ratio.
            if (check.text == Rounded(row.paintedText) && check.background == Rounded(row.paintedBackground)) {
                QVERIFY2(std::abs(check.ratio - row.ratio) < 1e-12, qPrintable(pair));
            }
        }
    }

    // The levels are decided on the painted ratio, cut as opaque pairs are: a painted pair
    // just under 4.5 shows 4.49:1 and fails AA, and the simulations are of the painted pair.
    void thresholdsHoldWithAlpha() {
        const Painting& last = kReference[std::size(kReference) - 1];
        QVERIFY(last.ratio >= 4.49 && last.ratio < 4.5);
        const ContrastCheck check = CheckContrast(FromHex(last.text), FromHex(last.background), FromHex(last.under).rgb);
        QCOMPARE(FormatRatio(check.ratio), std::string("4.49:1"));
        QVERIFY(!Passes(check, ContrastLevel::NormalAA));
        QVERIFY(Passes(check, ContrastLevel::LargeAA));
        QVERIFY(!check.nearestAA || check.nearestAA->color != check.givenText.rgb);
        // Achromatopsia keeps the luminance: the grey pair measures as the painted pair,
        // within the rounding of the greys.
        const SimulatedContrast& grey = check.simulated[3];
        QCOMPARE(grey.vision, Vision::Achromatopsia);
        QVERIFY(std::abs(grey.ratio - check.ratio) < 0.05);
        QCOMPARE(grey.passesAA, grey.ratio >= 4.5);
    }

    // The suggestion keeps the text's alpha: painted with it, it reaches the level on the
    // painted background, where the opaque colour's own suggestion would overshoot.
    void suggestionKeepsAlpha_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("background");
        QTest::addColumn<bool>("found");
        QTest::newRow("grey at 60% on white") << QByteArray("#77777799") << QByteArray("#FFFFFF") << true;
        QTest::newRow("pink at 80% on navy") << QByteArray("#FF33ABCC") << QByteArray("#000080") << true;
        QTest::newRow("white text at 80% on a translucent card")
            << QByteArray("#FFFFFFCC") << QByteArray("#33669980") << true;
        QTest::newRow("10% reaches no AA anywhere") << QByteArray("#0000001A") << QByteArray("#FFFFFF") << false;
    }
    void suggestionKeepsAlpha() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, background);
        QFETCH(bool, found);
        const Rgba given = FromHex(text.constData());
        const ContrastCheck check = CheckContrast(given, FromHex(background.constData()));
        QCOMPARE(check.nearestAA.has_value(), found);
        if (!found) {
            return;
        }
        QVERIFY(!check.passes[0]);
        const Rgb painted = Over({check.nearestAA->color, given.alpha}, check.background);
        QVERIFY(ContrastRatio(painted, check.background) >= 4.5);
        // One millionth of lightness nearer the text's own does not reach it.
        const double own = check.nearestAA->lightness;
        const double nearer = own + (own > ToOklab(given.rgb).lightness ? -1e-6 : 1e-6);
        const Rgb closer = Over({WithLightness(given.rgb, nearer), given.alpha}, check.background);
        QVERIFY(ContrastRatio(closer, check.background) < 4.5);
    }

    // Copy Result's line: as today for opaque pairs; a translucent pair as given and as
    // painted; a simulated one as seen, its levels those of the pair seen.
    void resultLine_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("background");
        QTest::addColumn<QByteArray>("under");
        QTest::addColumn<int>("vision");
        QTest::addColumn<QString>("line");
        QTest::newRow("opaque") << QByteArray("#767676") << QByteArray("#FFFFFF") << QByteArray("#FFFFFF") << 0
                                << QStringLiteral("#767676 on #FFFFFF: 4.54:1 \u2014 AA normal text: pass; AAA: fail; "
                                                  "large text AA: pass, AAA: pass; UI: pass");
        QTest::newRow("translucent text") << QByteArray("#00000099") << QByteArray("#FFFFFF") << QByteArray("#000000")
                                          << 0
                                          << QStringLiteral("#00000099 on #FFFFFF, painted #666666 on #FFFFFF: "
                                                            "5.74:1 \u2014 AA normal text: pass; AAA: fail; "
                                                            "large text AA: pass, AAA: pass; UI: pass");
        QTest::newRow("translucent background") << QByteArray("#000000") << QByteArray("#FFFFFF33")
                                                << QByteArray("#000000") << 0
                                                << QStringLiteral("#000000 on #FFFFFF33 over #000000, painted #000000 "
                                                                  "on #333333: 1.66:1 \u2014 AA normal text: fail; "
                                                                  "AAA: fail; large text AA: fail, AAA: fail; UI: fail");
        QTest::newRow("red on black, protanopia")
            << QByteArray("#FF0000") << QByteArray("#000000") << QByteArray("#FFFFFF") << int(Vision::Protanopia)
            << QStringLiteral("#FF0000 on #000000, seen with protanopia as %1: %2 \u2014 AA normal text: fail; "
                              "AAA: fail; large text AA: pass, AAA: fail; UI: pass");
    }
    void resultLine() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, background);
        QFETCH(QByteArray, under);
        QFETCH(int, vision);
        QFETCH(QString, line);
        const ContrastCheck check = CheckContrast(FromHex(text.constData()), FromHex(background.constData()),
                                                  FromHex(under.constData()).rgb);
        const auto seenWith = static_cast<Vision>(vision);
        if (seenWith != Vision::Typical) {
            const Rgb seenText = Simulate(seenWith, check.text);
            const Rgb seenBackground = Simulate(seenWith, check.background);
            const double ratio = ContrastRatio(seenText, seenBackground);
            QVERIFY(ratio < 4.5 && ratio >= 3 && check.passes[0]);  // AA only as typically seen
            line = line.arg(QStringLiteral("#%1 on #%2")
                                .arg(QString::asprintf("%02X%02X%02X", seenText.red, seenText.green, seenText.blue),
                                     QString::asprintf("%02X%02X%02X", seenBackground.red, seenBackground.green,
                                                       seenBackground.blue)),
                            QString::fromStdString(FormatRatio(ratio)));
        }
        QCOMPARE(QString::fromStdString(ContrastResultLine(check, seenWith)), line);
    }
};

QTEST_APPLESS_MAIN(TestTranslucentContrast)
#include "tst_translucent_contrast.moc"
