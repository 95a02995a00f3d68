// The hexadecimal entry's checks, the two colour texts and the message texts.

#include "color/hex_color.h"
#include "ui/text.h"

#include <QTest>

using namespace huemint::color;
using huemint::ui::ToU16;

Q_DECLARE_METATYPE(HexRejection)

class TestHexColor : public QObject {
    Q_OBJECT

private slots:
    void parseAccepts_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("blue");
        QTest::newRow("initial entry") << "#000000" << 0 << 0 << 0;
        QTest::newRow("with hash") << "#FF33AB" << 255 << 51 << 171;
        QTest::newRow("mixed case, no hash") << "ff33AB" << 255 << 51 << 171;
        QTest::newRow("lower case with hash") << "#ff33ab" << 255 << 51 << 171;
        QTest::newRow("pairs in order") << "#010203" << 1 << 2 << 3;
        QTest::newRow("white") << "FFFFFF" << 255 << 255 << 255;
    }
    void parseAccepts() {
        QFETCH(QString, entry);
        QFETCH(int, red);
        QFETCH(int, green);
        QFETCH(int, blue);
        const auto parsed = ParseHexColor(ToU16(entry));
        QVERIFY(std::holds_alternative<Rgb>(parsed));
        QCOMPARE(std::get<Rgb>(parsed), (Rgb{std::uint8_t(red), std::uint8_t(green), std::uint8_t(blue)}));
    }

    void parseRejects_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<HexRejection>("rejection");
        const auto wrong = HexRejection::WrongForm;
        const auto invalid = HexRejection::InvalidCharacter;
        QTest::newRow("empty") << "" << wrong;
        QTest::newRow("1 character") << "F" << wrong;
        QTest::newRow("5 characters") << "FF33A" << wrong;
        QTest::newRow("hash and 4") << "#FF33" << wrong;
        QTest::newRow("hash and 5") << "#FF33A" << wrong;
        QTest::newRow("8 characters") << "#FF33ABC" << wrong;
        QTest::newRow("very long") << QString(100000, 'F') << wrong;
        QTest::newRow("7 without leading hash") << "1234567" << wrong;
        QTest::newRow("hash inside 6") << "12#456" << wrong;
        QTest::newRow("hash leading 6") << "#12345" << wrong;
        QTest::newRow("hash trailing 6, not invalid") << "12345#" << wrong;
        QTest::newRow("second hash in body") << "#12#456" << invalid;
        QTest::newRow("blank in body") << "#12 456" << invalid;
        QTest::newRow("G at position 6") << "#12345G" << invalid;
        QTest::newRow("letter after f") << "g00000" << invalid;
        QTest::newRow("NUL in body") << QString("#12") + QChar(0) + "456" << invalid;
        QTest::newRow("full-width digit") << QString::fromUtf8("#12345\xef\xbc\x91") << invalid;
        QTest::newRow("lone surrogate") << QString("#12345") + QChar(0xD800) << invalid;
        // A character outside the basic multilingual plane counts as two.
        QTest::newRow("astral character counts twice") << QString::fromUtf8("#1234\xf0\x9f\x98\x80") << invalid;
        QTest::newRow("astral makes it too long") << QString::fromUtf8("#12345\xf0\x9f\x98\x80") << wrong;
    }
    void parseRejects() {
        QFETCH(QString, entry);
        QFETCH(HexRejection, rejection);
        const auto parsed = ParseHexColor(ToU16(entry));
        QVERIFY(std::holds_alternative<HexRejection>(parsed));
        QCOMPARE(std::get<HexRejection>(parsed), rejection);
    }

    void formatHexColor_data() {
        QTest::addColumn<double>("red");
        QTest::addColumn<double>("green");
        QTest::addColumn<double>("blue");
        QTest::addColumn<QString>("expected");
        QTest::newRow("black") << 0.0 << 0.0 << 0.0 << "#000000";
        QTest::newRow("FF33AB") << 255.0 << 51.0 << 171.0 << "#FF33AB";
        QTest::newRow("padded") << 0.0 << 10.0 << 15.0 << "#000A0F";
        QTest::newRow("halves to even") << 12.5 << 13.5 << 254.5 << "#0C0EFE";
    }
    void formatHexColor() {
        QFETCH(double, red);
        QFETCH(double, green);
        QFETCH(double, blue);
        QFETCH(QString, expected);
        QCOMPARE(QString::fromStdString(FormatHexColor(red, green, blue)), expected);
    }

    // Every colour survives hex text -> components -> hex text, in upper case.
    void hexRoundTrip() {
        for (int value = 0; value <= 255; ++value) {
            const auto v = std::uint8_t(value);
            const std::string hex = FormatHexColor(value, 255 - value, value / 2);
            const auto parsed = ParseHexColor(ToU16(QString::fromStdString(hex)));
            QCOMPARE(std::get<Rgb>(parsed), (Rgb{v, std::uint8_t(255 - value), std::uint8_t(value / 2)}));
        }
    }

    void formatRgbColor() {
        QCOMPARE(QString::fromStdString(FormatRgbColor(255, 51, 171)), "RGB(255,51,171)");
        QCOMPARE(QString::fromStdString(FormatRgbColor(0, 0, 0)), "RGB(0,0,0)");
    }

    void messages() {
        QCOMPARE(QString::fromStdString(ComponentRangeMessage(Component::Red)),
                 "You must enter a vlalue between 0 and 255 for RED.");
        QCOMPARE(QString::fromStdString(ComponentRangeMessage(Component::Green)),
                 "You must enter a vlalue between 0 and 255 for GREEN.");
        QCOMPARE(QString::fromStdString(ComponentRangeMessage(Component::Blue)),
                 "You must enter a vlalue between 0 and 255 for BLUE.");
        const QStringList prompt = QString::fromLatin1(HexFormatPrompt.data()).split("\r\n");
        QCOMPARE(prompt, QStringList({"Hex value should be 6 characters long, unless you prepend the value with a \"#\".",
                                      "In other words, enter in the format of...", "xxxxxx", "OR", "#xxxxxx"}));
        const QStringList invalid = QString::fromLatin1(InvalidHexCharacterMessage.data()).split("\r\n");
        QCOMPARE(invalid, QStringList({"You may have entered an invalid character.",
                                       "Hex character values range [0-9] and [a-f] or [A-F]", "",
                                       "Try again with a value such as #FF33ab."}));
        const QStringList warning = QString::fromLatin1(ConversionProblemWarning.data()).split("\r\n");
        QCOMPARE(warning, QStringList({"There is a conversion problem...",
                                       "Could you check if your HEX entry is correct?"}));
        QCOMPARE(QString::fromLatin1(HuemintTipTitle.data()), "Huemint Tip...");
    }
};

QTEST_APPLESS_MAIN(TestHexColor)
#include "tst_hex_color.moc"
