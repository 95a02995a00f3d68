// Reading design tokens: every colour space read, groups, inherited types, references
// and alpha; bad files and bad tokens counted and named; Huemint's own export read back.

#include "color/palette_export.h"
#include "ui/palettes/dtcg_import.h"

#include <QTest>

using namespace huemint;

namespace {

// Builds one color token as JSON text. The arguments are pasted in unescaped, so components must
// be a whole JSON array, and more, which lands inside $value after it, must open with its own
// comma: ", \"alpha\": 2" gives "components": [1, 0, 0], "alpha": 2}}. The two closing braces end
// $value and the token.
QByteArray Token(const char* space, const char* components, const char* more = "") {
    return QByteArray(R"({"$type": "color", "$value": {"colorSpace": ")") + space + R"(", "components": )" +
           components + more + "}}";
}

// Puts a whole palette on one line, so that a single comparison covers its name and its colours'
// names, order, values and alpha. Alpha is appended only when the colour is not opaque:
// "c:x=FF3399", or "c:x=FFFFFF/128". A palette without a name starts with the colon.
QString Shown(const color::NamedColors& palette) {
    QStringList shown;
    for (const color::NamedColor& c : palette.colors) {
        shown << QString::fromStdString(c.name) +
                     QString::asprintf("=%02X%02X%02X", c.color.rgb.red, c.color.rgb.green, c.color.rgb.blue) +
                     (c.color.Opaque() ? QString() : QString::asprintf("/%d", c.color.alpha));
    }
    return QString::fromStdString(palette.name) + u':' + shown.join(u' ');
}

}  // namespace

// Qt Test calls each slot ending in _data first, then runs the slot named without that ending once
// per row of the table.
class TestDtcgImport : public QObject {
    Q_OBJECT

private slots:
    // Each space, with the colour CSS Color 4 gives its components (the values of
    // tst_convert's table, and a wide-gamut red brought into sRGB).
    void readsEverySpace_data() {
        // The column names and types must match the QFETCH lines in readsEverySpace, which look
        // them up at run time.
        QTest::addColumn<QByteArray>("token");
        QTest::addColumn<QString>("hex");
        // 0.2 * 255 = 51 = 33 hex and 0.6 * 255 = 153 = 99 hex. The next row holds the same colour
        // with the sRGB curve undone, 0.0331 for 0.2 and 0.3185 for 0.6.
        QTest::newRow("srgb") << Token("srgb", "[1, 0.2, 0.6]") << QStringLiteral("FF3399");
        QTest::newRow("srgb-linear") << Token("srgb-linear", "[1, 0.0331, 0.3185]") << QStringLiteral("FF3399");
        // This red lies outside sRGB. Cutting each channel off at its limits would give FF0000;
        // the 0B and 0C expected here come from mapping the colour into the gamut instead.
        QTest::newRow("display-p3") << Token("display-p3", "[1, 0, 0]") << QStringLiteral("FF0B0C");
        QTest::newRow("oklch") << Token("oklch", "[0.6766, 0.254, 350.6]") << QStringLiteral("FF33AB");
        QTest::newRow("oklab") << Token("oklab", "[0.5, 0, 0]") << QStringLiteral("636363");
        // Saturation and lightness run from 0 to 100 here, as do whiteness and blackness in the
        // next row, not from 0 to 1.
        QTest::newRow("hsl") << Token("hsl", "[120, 100, 50]") << QStringLiteral("00FF00");
        QTest::newRow("hwb") << Token("hwb", "[120, 20, 20]") << QStringLiteral("33CC33");
        QTest::newRow("lab") << Token("lab", "[51.2345, -13.6271, 16.2401]") << QStringLiteral("6A805D");
        QTest::newRow("lch") << Token("lch", "[54, 35, 118]") << QStringLiteral("728949");
        QTest::newRow("xyz-d65") << Token("xyz-d65", "[0.9505, 1, 1.089]") << QStringLiteral("FFFFFF");
        // At saturation 0 the hue has no effect, so the grey depends on lightness alone: 50% of
        // 255 is 127.5, rounded up to 128 = 80 hex.
        QTest::newRow("none is 0") << Token("hsl", "[\"none\", 0, 50]") << QStringLiteral("808080");
    }
    void readsEverySpace() {
        QFETCH(QByteArray, token);
        QFETCH(QString, hex);
        const ui::DtcgImport read = ui::ReadDtcg("{\"c\": {\"x\": " + token + "}}");
        QCOMPARE(read.message, QString());
        // A failed QCOMPARE leaves the test, so front() below is not reached with an empty list.
        QCOMPARE(read.palettes.size(), std::size_t(1));
        QCOMPARE(Shown(read.palettes.front()), "c:x=" + hex);
    }

    // Groups nested and at the top, a type given by a group, a reference, a CSS string,
    // alpha, and tokens of other types left alone.
    void readsGroups() {
        // The two steps are written with 100 ahead of 50, and accent has no $type of its own or
        // from a group, yet is expected as a colour.
        const QByteArray file = R"({
            "brand": {
                "$type": "color",
                "primary": {
                    "100": {"$value": {"colorSpace": "srgb", "components": [1, 1, 1], "alpha": 0.5}},
                    "50": {"$value": {"colorSpace": "srgb", "components": [0, 0, 0]}}
                },
                "link": {"$value": "{brand.primary.50}"},
                "text": {"$value": "#ff33ab"}
            },
            "space": {"small": {"$type": "dimension", "$value": {"value": 4, "unit": "px"}}},
            "accent": {"$value": {"colorSpace": "oklch", "components": [0.6766, 0.254, 350.6]}}
        })";
        const ui::DtcgImport read = ui::ReadDtcg(file);
        QCOMPARE(read.message, QString());
        QCOMPARE(read.skipped, 0);
        QStringList shown;
        for (const color::NamedColors& palette : read.palettes) {
            shown << Shown(palette);
        }
        // The token outside a group goes into a palette with an empty name. Nested groups are
        // joined with hyphens below the palette's name, and primary-50 comes before primary-100,
        // an order by number, since as text "100" sorts first. Alpha 0.5 becomes 127.5, rounded to
        // 128. The dimension makes no palette and is not counted as skipped.
        QCOMPARE(shown, (QStringList{":accent=FF33AB", "brand:link=000000 primary-50=000000 primary-100=FFFFFF/128 "
                                                       "text=FF33AB"}));
    }

    // What Huemint writes, read back as it was: names, colours and alpha.
    void readsItsOwnExport() {
        color::NamedColors scale = color::ScaleColors("brand", color::TonalScale({0xEC, 0x48, 0x99}));
        // One colour that is not opaque, so alpha makes the round trip too; 77 / 255 is no short
        // decimal and must still come back as 77. Its name needs the "brand-" prefix that the loop
        // below expects of each colour.
        scale.colors.push_back({"brand-veil", {{1, 2, 3}, 77}});
        const ui::DtcgImport read = ui::ReadDtcg(QByteArray::fromStdString(color::ExportList(scale, color::ListForm::Dtcg)));
        QCOMPARE(read.message, QString());
        QCOMPARE(read.palettes.size(), std::size_t(1));
        QCOMPARE(read.palettes.front().name, std::string("brand"));
        // Equal sizes are required before the loop, which indexes both lists by the same number
        // and so checks the order as well.
        QCOMPARE(read.palettes.front().colors.size(), scale.colors.size());
        for (std::size_t i = 0; i < scale.colors.size(); ++i) {
            QCOMPARE(read.palettes.front().colors[i].color, scale.colors[i].color);
            // The group already carries the palette's name, so the colours come back without it:
            // "brand-veil" is read as "veil".
            QCOMPARE("brand-" + read.palettes.front().colors[i].name, scale.colors[i].name);
        }
    }

    // Each bad token skipped and named; the good ones kept for the caller to take.
    void skipsBadTokens_data() {
        QTest::addColumn<QByteArray>("token");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no $value") << QByteArray(R"({"$type": "color", "$description": "x"})") << QStringLiteral("no $value");
        QTest::newRow("unknown space") << Token("rec2100-pq", "[0.5, 0.5, 0.5]")
                                       << QStringLiteral("color space \"rec2100-pq\", which Huemint does not read");
        QTest::newRow("srgb above 1") << Token("srgb", "[1.2, 0, 0]") << QStringLiteral("components out of range");
        QTest::newRow("srgb below 0") << Token("srgb", "[0, -0.1, 0]") << QStringLiteral("components out of range");
        QTest::newRow("hsl saturation") << Token("hsl", "[10, 120, 50]") << QStringLiteral("components out of range");
        QTest::newRow("oklch lightness") << Token("oklch", "[1.5, 0.1, 10]") << QStringLiteral("components out of range");
        // A number in quotes is not converted; "none" in readsEverySpace is text that is accepted.
        QTest::newRow("a text component") << Token("srgb", "[\"1\", 0, 0]") << QStringLiteral("components out of range");
        QTest::newRow("two components") << Token("srgb", "[1, 0]") << QStringLiteral("not three components");
        QTest::newRow("alpha") << Token("srgb", "[1, 0, 0]", ", \"alpha\": 2") << QStringLiteral("alpha out of range");
        QTest::newRow("reference to nothing") << QByteArray(R"({"$type": "color", "$value": "{c.nothing}"})")
                                              << QStringLiteral("a reference to c.nothing, which is no color here");
        // skipsBadTokens places the token at c.x, so it points at itself. Reading must end there,
        // with the same reason as for a missing target.
        QTest::newRow("reference to itself") << QByteArray(R"({"$type": "color", "$value": "{c.x}"})")
                                             << QStringLiteral("a reference to c.x, which is no color here");
        QTest::newRow("no colour") << QByteArray(R"({"$type": "color", "$value": "blurple"})")
                                   << QStringLiteral("a $value that is no color");
    }
    void skipsBadTokens() {
        QFETCH(QByteArray, token);
        QFETCH(QString, reason);
        // A good token sits in the same group, to show that a bad neighbour does not take it
        // along.
        const ui::DtcgImport read = ui::ReadDtcg("{\"c\": {\"good\": " + Token("srgb", "[1, 1, 1]") + ", \"x\": " + token + "}}");
        // refused stands for the whole file being turned down; a skipped token does not set it.
        QVERIFY(!read.refused);
        QCOMPARE(read.skipped, 1);
        QCOMPARE(read.skippedPaths, QStringList{"c.x (" + reason + ")"});
        QVERIFY2(read.message.startsWith("1 token was skipped, as Huemint could not read a color there: c.x (" + reason +
                                         ")."),
                 qPrintable(read.message));
        QCOMPARE(read.palettes.size(), std::size_t(1));
        QCOMPARE(Shown(read.palettes.front()), QStringLiteral("c:good=FFFFFF"));
    }

    // One message: how many, the first five paths, how many more.
    void countsWhatItSkips() {
        QByteArray file = "{\"c\": {";
        for (int i = 0; i < 7; ++i) {
            // Every token but the first brings its comma along, and the names are the digits 0 to
            // 6. The component 2 is above srgb's limit of 1, so all seven fail alike.
            file += (i ? ", \"" : "\"") + QByteArray::number(i) + "\": " + Token("srgb", "[2, 0, 0]");
        }
        const ui::DtcgImport read = ui::ReadDtcg(file + "}}");
        QCOMPARE(read.skipped, 7);
        // Five paths are spelled out and the other two counted, 5 + 2 = 7. Only the start of the
        // message is compared.
        QVERIFY2(read.message.startsWith("7 tokens were skipped, as Huemint could not read a color there: c.0 "
                                         "(components out of range); c.1 (components out of range); c.2 (components "
                                         "out of range); c.3 (components out of range); c.4 (components out of range) "
                                         "and 2 more.\r\nHuemint reads the color spaces srgb, srgb-linear, display-p3, "
                                         "oklch, oklab, hsl, hwb, lab, lch, xyz-d65."),
                 qPrintable(read.message));
        // A group whose tokens were all skipped leaves no empty palette behind.
        QVERIFY(read.palettes.empty());
    }

    void refusesFiles_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("message");
        // The expected text stops at the colon, since the rest of the message is not compared by
        // refusesFiles except for its ending.
        QTest::newRow("not JSON") << QByteArray("GIMP Palette\n") << QStringLiteral("The file is not JSON: ");
        QTest::newRow("cut short") << QByteArray(R"({"c": {"x": )") << QStringLiteral("The file is not JSON: ");
        QTest::newRow("an array") << QByteArray("[1, 2]") << QStringLiteral("The file is not design tokens: it holds no group.");
        // The letters alone fill 1 MiB and the JSON around them adds 9 bytes, so the file is just
        // over the limit. It is well-formed JSON, so a parse error cannot be the cause of the
        // refusal.
        QByteArray large = "{\"c\": \"" + QByteArray(1024 * 1024, 'a') + "\"}";
        QTest::newRow("over 1 MiB") << large << QStringLiteral("The file is larger than 1 MiB.");
    }
    void refusesFiles() {
        QFETCH(QByteArray, file);
        QFETCH(QString, message);
        const ui::DtcgImport read = ui::ReadDtcg(file);
        QVERIFY(read.refused);
        // A refused file gives no palettes at all, so a caller cannot take part of it.
        QVERIFY(read.palettes.empty());
        QVERIFY2(read.message.startsWith(message), qPrintable(read.message));
        QVERIFY(read.message.endsWith(QStringLiteral("Nothing was imported.")));
    }
};

// No application object is created, so tests added here cannot rely on widgets or an event loop.
QTEST_APPLESS_MAIN(TestDtcgImport)
#include "tst_dtcg_import.moc"
