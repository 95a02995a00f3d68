// Contrast as WCAG 2 measures it, and the choice of black or white where a layout's
// colour would not stand out from the user's desktop colour.

#include "color/contrast.h"

#include <QTest>

using namespace huemint::color;

namespace {

Rgb FromHex(const QString& hex) {
    const uint value = hex.toUInt(nullptr, 16);
    return {std::uint8_t(value >> 16), std::uint8_t(value >> 8), std::uint8_t(value)};
}

QString ToHex(Rgb color) {
    return QString::asprintf("%02X%02X%02X", color.red, color.green, color.blue);
}

}  // namespace

class TestContrast : public QObject {
    Q_OBJECT

private slots:
    // Published figures: #767676 is the lightest grey that reads on white at 4.5, and
    // #777777 just fails; they tell a wrong threshold or weight of the formula apart.
    void contrastRatio_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << "000000" << "FFFFFF" << 21.0;
        QTest::newRow("a colour on itself") << "3A6EA5" << "3A6EA5" << 1.0;
        QTest::newRow("#767676 on white") << "767676" << "FFFFFF" << 4.542;
        QTest::newRow("#777777 on white") << "777777" << "FFFFFF" << 4.478;
        QTest::newRow("order does not matter") << "FFFFFF" << "777777" << 4.478;
        QTest::newRow("black on the stand-in desktop") << "000000" << "3A6EA5" << 3.954;
        QTest::newRow("red on white") << "FF0000" << "FFFFFF" << 3.998;
        QTest::newRow("blue on white") << "0000FF" << "FFFFFF" << 8.592;
        QTest::newRow("yellow on black") << "FFFF00" << "000000" << 19.556;
        QTest::newRow("dark in the linear segment") << "010101" << "000000" << 1.006;
    }
    void contrastRatio() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(double, ratio);
        const double measured = ContrastRatio(FromHex(first), FromHex(second));
        QVERIFY2(qAbs(measured - ratio) < 0.001, qPrintable(QString::number(measured, 'f', 4)));
    }

    void luminanceEnds() {
        QCOMPARE(RelativeLuminance({0, 0, 0}), 0.0);
        QCOMPARE(qRound(RelativeLuminance({255, 255, 255}) * 1e6), 1000000);
    }

    // The desktop colours a user may have, with the texts the layouts put on them.
    void readableColor_data() {
        QTest::addColumn<QString>("specified");
        QTest::addColumn<QStringList>("backgrounds");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<QString>("drawn");
        auto text = [](const char* name, const QString& specified, const QString& background, const QString& drawn) {
            QTest::newRow(name) << specified << QStringList{background} << kTextContrast << drawn;
        };
        text("black text on a black desktop", "000000", "000000", "FFFFFF");
        text("white text on a black desktop", "FFFFFF", "000000", "FFFFFF");
        text("white text on a white desktop", "FFFFFF", "FFFFFF", "000000");
        text("black text on a white desktop", "000000", "FFFFFF", "000000");
        text("black text on #3A6EA5 (3.95)", "000000", "3A6EA5", "FFFFFF");
        text("white text on #3A6EA5 (5.31)", "FFFFFF", "3A6EA5", "FFFFFF");
        text("black text on #767676 (4.62) stays", "000000", "767676", "000000");
        text("white text on #767676 (4.54) stays", "FFFFFF", "767676", "FFFFFF");
        text("grey text on #767676 turns black", "808080", "767676", "000000");
        text("white text on red", "FFFFFF", "FF0000", "000000");
        text("black text on green", "000000", "00FF00", "000000");
        text("white text on green", "FFFFFF", "00FF00", "000000");
        text("black text on blue", "000000", "0000FF", "FFFFFF");
        text("white text on yellow", "FFFFFF", "FFFF00", "000000");
        text("black text on teal (4.40)", "000000", "008080", "FFFFFF");
        text("navy text on a light face stays", "000080", "F0F0F0", "000080");
        text("white text on a light face", "FFFFFF", "F0F0F0", "000000");
        // Where black and white come closest, each reaches 4.58; black is taken at a tie.
        text("black and white nearly tied", "808080", "767676", "000000");
        text("white wins just past the tie", "808080", "757575", "FFFFFF");

        QTest::newRow("an outline at 3:1: dark grey on #3A6EA5 (1.95)")
            << "404040" << QStringList{"3A6EA5"} << kOutlineContrast << "FFFFFF";
        QTest::newRow("an outline at 3:1: light grey on #3A6EA5 (4.02) stays")
            << "E0E0E0" << QStringList{"3A6EA5"} << kOutlineContrast << "E0E0E0";
        // A face in several shades: the text must read on each of them.
        QTest::newRow("text that reads on one shade only")
            << "000000" << QStringList{"A0A0A0", "303030"} << kTextContrast << "FFFFFF";
        QTest::newRow("the shade nearest decides")
            << "FFFFFF" << QStringList{"404040", "C0C0C0"} << kTextContrast << "000000";
        QTest::newRow("text that reads on every shade stays")
            << "FFFFFF" << QStringList{"000000", "303030"} << kTextContrast << "FFFFFF";
    }
    void readableColor() {
        QFETCH(QString, specified);
        QFETCH(QStringList, backgrounds);
        QFETCH(double, minimum);
        QFETCH(QString, drawn);
        std::vector<Rgb> faces;
        for (const QString& background : backgrounds) {
            faces.push_back(FromHex(background));
        }
        const Rgb chosen = ReadableColor(FromHex(specified), faces, minimum);
        QCOMPARE(ToHex(chosen), drawn);
    }

    // Whatever the background, one of black and white reaches 4.58 (the two tie at a
    // luminance of 0.179); every fifth step of each component is tried.
    void blackOrWhiteAlwaysReads() {
        double least = 21.0;
        for (int red = 0; red < 256; red += 5) {
            for (int green = 0; green < 256; green += 5) {
                for (int blue = 0; blue < 256; blue += 5) {
                    const Rgb background{std::uint8_t(red), std::uint8_t(green), std::uint8_t(blue)};
                    least = std::min(least, ContrastRatio(ReadableColor(background, {background}, kTextContrast),
                                                          background));
                }
            }
        }
        QVERIFY2(least >= 4.58, qPrintable(QString::number(least)));
    }
};

QTEST_APPLESS_MAIN(TestContrast)
#include "tst_contrast.moc"
