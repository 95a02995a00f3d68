// CSS Color 5 as Paste Color reads it: color-mix(), relative colours and calc() against
// the colours headless Chromium computes for the same texts (css5_reference.tsv, made by
// tests/reference/css5/make_reference.sh), the reasons for refusals, and nesting.

#include "color/color_lines.h"
#include "color/css_color_parser.h"

#include <QFile>
#include <QTest>

#include <algorithm>
#include <cstdlib>

using namespace huemint::color;

namespace {

// Comparing these strings instead of the optionals makes a failed QCOMPARE print both colours, and
// lets an expected refusal be written as Show(std::nullopt). Alpha is written even at 255.
QString Show(const std::optional<Rgba>& rgba) {
    return rgba ? QString::asprintf("(%d, %d, %d, alpha %d)", rgba->rgb.red, rgba->rgb.green, rgba->rgb.blue,
                                    rgba->alpha)
                : QStringLiteral("no colour");
}

std::optional<Rgba> Read(const QString& text) { return ReadCssColor(text.toStdU16String()); }

// Chromium computes in single precision and writes six digits: one step either way of
// 0..255 is the same colour.
bool Near(const Rgba& a, const Rgba& b) {
    // The int parameters widen the 8-bit components before the subtraction, so the distance never
    // wraps: 254 against 255 passes, 0 against 255 does not.
    const auto near = [](int x, int y) { return std::abs(x - y) <= 1; };
    return near(a.rgb.red, b.rgb.red) && near(a.rgb.green, b.rgb.green) && near(a.rgb.blue, b.rgb.blue) &&
           near(a.alpha, b.alpha);
}

// At depth 2, "calc(", "255" and ")" give "calc(calc(255))". An opener that already holds
// arguments, such as "color-mix(in srgb, red, ", makes each level the last argument of the one
// around it.
QString Nested(const QString& open, const QString& inner, const QString& close, int depth) {
    return open.repeated(depth) + inner + close.repeated(depth);
}

}  // namespace

// Qt Test runs a slot once for each row its _data partner adds. noReasonForOthers() has no partner
// and loops over its texts itself.
class TestCssColor5 : public QObject {
    Q_OBJECT

private slots:
    void chromium_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("computed");
        QFile table(QStringLiteral(HUEMINT_CSS5_REFERENCE));
        QVERIFY(table.open(QIODevice::ReadOnly | QIODevice::Text));
        int rows = 0;
        while (!table.atEnd()) {
            // readLine() keeps the line break and chopped(1) takes it off, so each line of the
            // table, the last one too, has to end in a newline. A blank line would become a single
            // empty field and fail the count of two below.
            const QString line = QString::fromUtf8(table.readLine()).chopped(1);
            if (line.startsWith(u'#')) {
                continue;
            }
            const QStringList fields = line.split(u'\t');
            QCOMPARE(fields.size(), 2);
            QTest::newRow(qPrintable(fields[0])) << fields[0] << fields[1];
            ++rows;
        }
        // Without a lower bound, an empty or truncated table would run few rows or none and still
        // look like a pass.
        QCOMPARE_GE(rows, 1000);
    }

    // Each text reads as the colour Chromium computes for it (a CSS Color 4 colour, which
    // tst_css_color_parser checks against published values), or is refused as Chromium
    // refuses it.
    void chromium() {
        QFETCH(QString, text);
        QFETCH(QString, computed);
        if (text.contains(u"rec2020") || computed.contains(u"rec2020")) {
            // Chromium 156 encodes rec2020 with BT.2020's camera curve; Huemint, as CSS
            // Color 4 now has it, with the display's power of 2.4.
            QSKIP("rec2020's transfer function differs");
        }
        const std::optional<Rgba> read = Read(text);
        if (computed == u"INVALID") {
            QCOMPARE(Show(read), Show(std::nullopt));
            return;
        }
        // The computed text goes through Huemint's reader as well, so this compares two of its
        // readings. Checking `expected` first tells an entry it can't read from a wrong result.
        const std::optional<Rgba> expected = Read(computed);
        QVERIFY2(expected, qPrintable(computed));
        QVERIFY2(read && Near(*read, *expected), qPrintable(Show(read) + QStringLiteral(" against ") + Show(expected)));
    }

    void refusals_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("reason");
        // The text doubles as the row's name, so a failure names it. The reason is only a
        // fragment, looked for with contains(), which leaves the rest of the wording free to
        // change.
        const auto row = [](const char* text, const char* reason) {
            QTest::newRow(text) << QString::fromUtf8(text) << QString::fromUtf8(reason);
        };
        row("color-mix(in srgb, red -10%, blue)", "below 0% or over 100%");
        row("color-mix(in srgb, red 100.5%, blue)", "below 0% or over 100%");
        row("color-mix(in srgb, red 20% 30%, blue)", "two percentages");
        row("color-mix(in srgb, 20% red 30%, blue)", "two percentages");
        row("color-mix(in srgb, red 0.5, blue)", "not a number");
        row("color-mix(in foo, red, blue)", "no color space");
        // lab has a function of its own and is no space for color(), so it gets the same reason as
        // the unknown "foo".
        row("color(from red lab l a b)", "no color space");
        row("color-mix(in srgb longer hue, red, blue)", "hue interpolation method");
        row("color-mix(in srgb, red)", "mixes two colors");
        row("color-mix(in srgb, red, blue, green)", "mixes two colors");
        row("rgb(from red r g)", "three channels");
        row("rgb(from red x g b)", "channel keyword");
        // The keywords depend on the function: r is a channel of rgb() but not of hsl(), and
        // calc() doesn't change that.
        row("hsl(from red h s calc(r))", "channel keyword");
        row("rgb(from red calc(r + ) g b)", "unfinished");
        row("rgb(from red calc(r g b)", "unfinished");
        // r is a plain number here, so a percentage can't be taken from it. Dividing by a
        // percentage, in the next row, has its own reason.
        row("rgb(from red calc(r - 10%) g b)", "different kinds");
        row("rgb(from red calc(r / 50%) g b)", "divides");
        row("rgb(from notacolor r g b)", "after \"from\"");
        // The r is taken for the origin colour, so the complaint is about what follows "from", not
        // about having only two channels left.
        row("rgb(from r g b)", "after \"from\"");
        row("rgb(from var(--pink) r g b)", "var()");
        row("var(--pink)", "var()");
        row("rgb(var(--r) 0 0)", "var()");
        row("rgb(calc(var(--r)) 0 0)", "var()");
    }

    // Each refusal says why, in the window's message and on --convert's line, and the
    // text is still no colour.
    void refusals() {
        QFETCH(QString, text);
        QFETCH(QString, reason);
        QCOMPARE(Show(Read(text)), Show(std::nullopt));
        const std::u16string u16 = text.toStdU16String();
        const QString why = QString::fromUtf8(CssColorRefusal(u16));
        QVERIFY2(why.contains(reason), qPrintable(why));
        QVERIFY(QString::fromStdU16String(NotAColorMessage(u16)).contains(reason));
        QVERIFY(QString::fromStdString(NotAColorLine(u16)).contains(reason));
    }

    // Texts of CSS Color 4 that are no colour still say nothing more than that.
    void noReasonForOthers() {
        // "rgb(255 0 0" lacks its parenthesis just as a row of refusals_data does, but without CSS
        // Color 5 syntax it must give no reason.
        for (const char16_t* text : {u"hotpinc", u"rgb(255 0 0", u"red blue", u"#12345", u"currentcolor"}) {
            QVERIFY2(CssColorRefusal(text).empty(), qPrintable(QString::fromStdU16String(text)));
        }
        QVERIFY(CssColorRefusal(u"color-mix(in srgb, red, blue)").empty());
    }

    void nesting_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("read");
        // 150 levels have to be read and 20,000 refused. The limit lies somewhere between, and
        // these rows don't pin it.
        QTest::newRow("calc() 150 deep")
            << QStringLiteral("rgb(") + Nested(QStringLiteral("calc("), QStringLiteral("255"), QStringLiteral(")"), 150) +
                   QStringLiteral(" 0 0)")
            << true;
        QTest::newRow("parentheses 150 deep")
            << QStringLiteral("rgb(calc") + Nested(QStringLiteral("("), QStringLiteral("255"), QStringLiteral(")"), 150) +
                   QStringLiteral(" 0 0)")
            << true;
        // Red mixed with red stays red at each level, so nesting() can expect the same colour here
        // as from the calc() rows.
        QTest::newRow("color-mix() 150 deep")
            << Nested(QStringLiteral("color-mix(in srgb, red, "), QStringLiteral("red"), QStringLiteral(")"), 150) << true;
        QTest::newRow("calc() 20,000 deep")
            << QStringLiteral("rgb(") + Nested(QStringLiteral("calc("), QStringLiteral("255"), QStringLiteral(")"), 20000) +
                   QStringLiteral(" 0 0)")
            << false;
        QTest::newRow("parentheses 20,000 deep")
            << QStringLiteral("rgb(calc") + Nested(QStringLiteral("("), QStringLiteral("1"), QStringLiteral(")"), 20000) +
                   QStringLiteral(" 0 0)")
            << false;
        QTest::newRow("origins 20,000 deep")
            << Nested(QStringLiteral("rgb(from "), QStringLiteral("red"), QStringLiteral(" r g b)"), 20000) << false;
        QTest::newRow("color-mix() 20,000 deep")
            << Nested(QStringLiteral("color-mix(in srgb, red, "), QStringLiteral("red"), QStringLiteral(")"), 20000)
            << false;
        // Nothing is closed here, yet the reason expected is the depth and not that the text is
        // unfinished.
        QTest::newRow("calc() 20,000 deep, left open")
            << QStringLiteral("rgb(") + QStringLiteral("calc(").repeated(20000) << false;
    }

    // Any depth gives a colour or a reason, never a stack overflow.
    void nesting() {
        QFETCH(QString, text);
        QFETCH(bool, read);
        const std::optional<Rgba> rgba = Read(text);
        if (read) {
            QCOMPARE(Show(rgba), Show(Rgba{{255, 0, 0}, 255}));
        } else {
            QCOMPARE(Show(rgba), Show(std::nullopt));
            QVERIFY(QString::fromUtf8(CssColorRefusal(text.toStdU16String())).contains(u"nested more than"));
        }
    }
};

// Q_OBJECT on a class defined in a .cpp file needs the .moc include that follows.
QTEST_APPLESS_MAIN(TestCssColor5)
#include "tst_css_color5.moc"
