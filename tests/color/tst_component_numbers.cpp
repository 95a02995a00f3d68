// Reading component texts, rounding, and writing numbers back.

#include "color/component_numbers.h"

#include "ui/text.h"

#include <QTest>

#include <clocale>
#include <cmath>
#include <limits>

using namespace huemint::color;

namespace {
const double kInfinity = std::numeric_limits<double>::infinity();

double Read(const QString& text) { return ReadLeadingNumber(huemint::ui::ToU16(text)); }
}  // namespace

class TestComponentNumbers : public QObject {
    Q_OBJECT

private slots:
    void readLeadingNumber_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("plain") << "128" << 128.0;
        QTest::newRow("leading blank") << " 128" << 128.0;
        QTest::newRow("two blanks then 7") << "  7" << 7.0;
        QTest::newRow("blank between digits") << "7 5" << 75.0;
        QTest::newRow("tab and line feed anywhere") << "\t1\n2 .\t5" << 12.5;
        QTest::newRow("carriage return stops") << "1\r2" << 1.0;
        QTest::newRow("letters stop") << "12abc" << 12.0;
        QTest::newRow("5a") << "5a" << 5.0;
        QTest::newRow("blank, 5, a") << " 5a" << 5.0;
        QTest::newRow("starts with a letter") << "abc" << 0.0;
        QTest::newRow("fraction") << "12.7" << 12.7;
        QTest::newRow("leading point") << ".5" << 0.5;
        QTest::newRow("trailing point") << "5." << 5.0;
        QTest::newRow("second point stops") << "1.2.3" << 1.2;
        QTest::newRow("comma is no decimal point") << "1,5" << 1.0;
        QTest::newRow("negative") << "-5" << -5.0;
        QTest::newRow("plus") << "+7" << 7.0;
        QTest::newRow("blank after sign") << "- 5" << -5.0;
        QTest::newRow("two signs") << "--5" << 0.0;
        QTest::newRow("minus zero is zero") << "-0" << 0.0;
        QTest::newRow("lone sign") << "-" << 0.0;
        QTest::newRow("lone point") << "." << 0.0;
        QTest::newRow("lone ampersand") << "&" << 0.0;
        QTest::newRow("exponent") << "1E3" << 1000.0;
        QTest::newRow("exponent lower case, signed") << "25e-1" << 2.5;
        QTest::newRow("exponent without digits") << "1E" << 1.0;
        QTest::newRow("exponent with lone sign") << "1E+" << 1.0;
        QTest::newRow("1E2") << "1E2" << 100.0;
        QTest::newRow("beyond double") << "1E999" << kInfinity;
        QTest::newRow("beyond double, negative") << "-1E999" << -kInfinity;
        QTest::newRow("below double") << "1E-999" << 0.0;
        QTest::newRow("huge exponent digits") << "1E" + QString(5000, '9') << kInfinity;
        QTest::newRow("zero mantissa, huge exponent") << "0.000E999" << 0.0;
        QTest::newRow("long fraction rounds correctly") << "0." + QString(1000, '3') << 1.0 / 3.0;
        QTest::newRow("hex") << "&HFF" << 255.0;
        QTest::newRow("hex lower case") << "&hff" << 255.0;
        QTest::newRow("hex with blanks") << "& H F F" << 255.0;
        QTest::newRow("hex stops at non-digit") << "&H1G" << 1.0;
        QTest::newRow("hex without digits") << "&H" << 0.0;
        QTest::newRow("hex, forty digits") << "&H" + QString(40, 'F') << std::pow(16.0, 40) - 1;
        QTest::newRow("hex, signed") << "-&H10" << -16.0;
        QTest::newRow("octal") << "&O17" << 15.0;
        QTest::newRow("octal stops at 8") << "&O18" << 1.0;
        QTest::newRow("other radix letter") << "&B1" << 0.0;
        QTest::newRow("NUL stops") << QString("12") + QChar(0) + "3" << 12.0;
        QTest::newRow("NUL first") << QString(QChar(0)) + "3" << 0.0;
        QTest::newRow("full-width digits are no digits") << QString::fromUtf8("\xef\xbc\x91\xef\xbc\x92") << 0.0;
        QTest::newRow("Arabic-Indic digits are no digits") << QString::fromUtf8("1\xd9\xa3") << 1.0;
        QTest::newRow("lone high surrogate") << QString("4") + QChar(0xD800) + "2" << 4.0;
        QTest::newRow("lone low surrogate first") << QString(QChar(0xDC00)) + "2" << 0.0;
        QTest::newRow("a million digits") << QString(1'000'000, '9') << kInfinity;
        QTest::newRow("a million blanks then 5") << QString(1'000'000, ' ') + "5" << 5.0;
        QTest::newRow("a million hex digits") << "&H" + QString(1'000'000, 'F') << kInfinity;
    }
    void readLeadingNumber() {
        QFETCH(QString, text);
        QFETCH(double, expected);
        const double value = Read(text);
        QCOMPARE(value, expected);
        QVERIFY(!std::signbit(value) || value < 0);  // zero is always +0
    }

    // The reading does not depend on the process locale.
    void readLeadingNumberIgnoresLocale() {
        const char* commaLocales[] = {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE", "fr_FR"};
        const char* active = nullptr;
        for (const char* name : commaLocales) {
            if (std::setlocale(LC_ALL, name) != nullptr) {
                active = name;
                break;
            }
        }
        if (active == nullptr) {
            QSKIP("no comma-decimal locale is installed");
        }
        QCOMPARE(Read("12.5"), 12.5);
        QCOMPARE(Read("1,5"), 1.0);
        std::setlocale(LC_ALL, "C");
    }

    void roundToWhole_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("expected");
        QTest::newRow("2.5 to even") << 2.5 << 2.0;
        QTest::newRow("3.5 to even") << 3.5 << 4.0;
        QTest::newRow("12.5") << 12.5 << 12.0;
        QTest::newRow("13.5") << 13.5 << 14.0;
        QTest::newRow("254.5") << 254.5 << 254.0;
        QTest::newRow("0.5") << 0.5 << 0.0;
        QTest::newRow("12.7") << 12.7 << 13.0;
        QTest::newRow("12.2") << 12.2 << 12.0;
        QTest::newRow("-2.5") << -2.5 << -2.0;
        QTest::newRow("-0.4") << -0.4 << 0.0;
        QTest::newRow("just below a half") << 0.49999999999999994 << 0.0;
        QTest::newRow("1e300 stays") << 1e300 << 1e300;
        QTest::newRow("infinity stays") << kInfinity << kInfinity;
        QTest::newRow("-infinity stays") << -kInfinity << -kInfinity;
        QTest::newRow("NaN gives 0") << std::numeric_limits<double>::quiet_NaN() << 0.0;
    }
    void roundToWhole() {
        QFETCH(double, value);
        QFETCH(double, expected);
        QCOMPARE(RoundToWhole(value), expected);
    }

    void roundToComponent_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("inside") << 12.5 << 12;
        QTest::newRow("255.4") << 255.4 << 255;
        QTest::newRow("above") << 1e300 << 255;
        QTest::newRow("below") << -3.0 << 0;
        QTest::newRow("infinity") << kInfinity << 255;
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 0;
    }
    void roundToComponent() {
        QFETCH(double, value);
        QFETCH(int, expected);
        QCOMPARE(int{RoundToComponent(value)}, expected);
    }

    void formatting_data() {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain 0") << QString::fromStdString(FormatPlainDecimal(0)) << "0";
        QTest::newRow("plain 171") << QString::fromStdString(FormatPlainDecimal(171)) << "171";
        QTest::newRow("plain negative") << QString::fromStdString(FormatPlainDecimal(-42)) << "-42";
        QTest::newRow("plain lowest") << QString::fromStdString(FormatPlainDecimal(std::numeric_limits<long long>::min()))
                                      << "-9223372036854775808";
        QTest::newRow("scroll 0") << QString::fromStdString(FormatScrollText(0)) << " 0";
        QTest::newRow("scroll 128") << QString::fromStdString(FormatScrollText(128)) << " 128";
        QTest::newRow("scroll 255") << QString::fromStdString(FormatScrollText(255)) << " 255";
        QTest::newRow("scroll negative") << QString::fromStdString(FormatScrollText(-7)) << "-7";
        QTest::newRow("scroll lowest") << QString::fromStdString(FormatScrollText(-32768)) << "-32768";
        QTest::newRow("scroll highest") << QString::fromStdString(FormatScrollText(32767)) << " 32767";
    }
    void formatting() {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }

    // What the scroll bar writes reads back as the same value.
    void scrollTextRoundTrips() {
        for (std::int16_t value = 0; value <= 255; ++value) {
            const QString text = QString::fromStdString(FormatScrollText(value));
            QCOMPARE(Read(text), double(value));
        }
    }
};

QTEST_APPLESS_MAIN(TestComponentNumbers)
#include "tst_component_numbers.moc"
