// A small palette written in each export form: names made safe where they must be, twins
// kept apart, a colour that is not opaque kept so, and the JSON read back by Qt's reader.

#include "color/css_color_parser.h"
#include "color/palette_export.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <cmath>
#include <cstdio>

using namespace huemint::color;

namespace {

// A name as a scale gives it, one with blanks and quotes, none at all, a half-transparent
// grey named with a percent sign, and a twin of the first as SCSS reads names.
const NamedColors kPalette = {"brand",
                              {{"brand-500", {{0xEC, 0x48, 0x99}, 255}},
                               {"Link \"hover\"", {{0x0D, 0x6E, 0xFD}, 255}},
                               {"", {{0, 0, 0}, 255}},
                               {"50% grey", {{128, 128, 128}, 128}},
                               {"brand_500", {{1, 2, 3}, 255}}}};

// oklch() read as a reader that clips does it, with Ottosson's published matrices.
Rgb ClippedFromOklch(const std::string& text) {
    // The %% matches the percent sign after the lightness. All three numbers have to be read
    // before any is used.
    double l = 0, c = 0, h = 0;
    if (std::sscanf(text.c_str(), "oklch(%lf%% %lf %lf)", &l, &c, &h) != 3) {
        return {};
    }
    const double radians = h * std::acos(-1.0) / 180;
    // Chroma and hue are polar coordinates; a and b are the same point on OKLab's two colour axes.
    const double L = l / 100, a = c * std::cos(radians), b = c * std::sin(radians);
    // OKLab stores cube roots of the cone responses, so each sum is cubed to get back to linear
    // values.
    const double lms[3] = {std::pow(L + 0.3963377774 * a + 0.2158037573 * b, 3),
                           std::pow(L - 0.1055613458 * a - 0.0638541728 * b, 3),
                           std::pow(L - 0.0894841775 * a - 1.2914855480 * b, 3)};
    // The rows give linear red, green and blue. Each row's factors add up to 1, so equal inputs
    // give a grey: lightness 1 with no chroma comes out as 1, 1, 1, which is white.
    const double linear[3] = {4.0767416621 * lms[0] - 3.3077115913 * lms[1] + 0.2309699292 * lms[2],
                              -1.2684380046 * lms[0] + 2.6097574011 * lms[1] - 0.3413193965 * lms[2],
                              -0.0041960863 * lms[0] - 0.7034186147 * lms[1] + 1.7076147010 * lms[2]};
    std::uint8_t bytes[3];
    for (int i = 0; i < 3; ++i) {
        // This is the clipping, each channel on its own. Without it a linear 1.01 would encode to
        // 256 and wrap to 0 in the byte.
        const double x = std::clamp(linear[i], 0.0, 1.0);
        // The sRGB transfer curve: a straight line near black and a power above it.
        const double encoded = x <= 0.0031308 ? 12.92 * x : 1.055 * std::pow(x, 1 / 2.4) - 0.055;
        bytes[i] = static_cast<std::uint8_t>(std::lround(encoded * 255));
    }
    return {bytes[0], bytes[1], bytes[2]};
}

}  // namespace

// Runs one small palette, kPalette, through ExportList in each form. The text forms are compared
// byte for byte; the JSON form is parsed by Qt and checked value by value, so its layout is free
// to change. The other tests take single pieces: whether oklch() text survives two kinds of
// reader, how JSON strings are escaped, how names are cleaned and kept apart, and how a tonal
// scale names its steps.
class TestPaletteExport : public QObject {
    Q_OBJECT

private slots:
    void exported_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("colorForm");
        QTest::addColumn<QByteArray>("text");
        // The names traced: blanks and quotes in the second become one "-", the empty third is
        // named by its position, and "50% grey" gets a "color-" prefix because it would start with
        // a digit. The last gets "-2" although CSS tells "_" from "-", as the twins are judged the
        // SCSS way. Alpha 128 is the final 80 in #80808080.
        QTest::newRow("css") << QStringLiteral("css") << QString() << QByteArray(
            ":root {\n  --brand-500: #ec4899;\n  --Link-hover: #0d6efd;\n  --color-3: #000000;\n"
            "  --color-50-grey: #80808080;\n  --brand_500-2: #010203;\n}\n");
        // Alpha 128/255 is 0.50196 and is written as 0.5. Colours without chroma are written with
        // hue 0, so no rounding noise shows as a hue.
        QTest::newRow("css in oklch") << QStringLiteral("css") << QStringLiteral("oklch") << QByteArray(
            ":root {\n  --brand-500: oklch(65.59% 0.21177 354.31);\n  --Link-hover: oklch(57.82% 0.22821 260.03);\n"
            "  --color-3: oklch(0% 0 0);\n  --color-50-grey: oklch(59.99% 0 0 / 0.5);\n"
            "  --brand_500-2: oklch(8.23% 0.00804 240.75);\n}\n");
        QTest::newRow("scss") << QStringLiteral("scss") << QString() << QByteArray(
            "$brand-500: #ec4899;\n$Link-hover: #0d6efd;\n$color-3: #000000;\n$color-50-grey: #80808080;\n"
            "$brand_500-2: #010203;\n");
        // No colour form is asked for here, yet the values are oklch(): that is this form's own
        // default. "--color-" goes before names already cleaned, which is why the unnamed colour
        // becomes --color-color-3.
        QTest::newRow("tailwind") << QStringLiteral("tailwind") << QString() << QByteArray(
            "@theme {\n  --color-brand-500: oklch(65.59% 0.21177 354.31);\n"
            "  --color-Link-hover: oklch(57.82% 0.22821 260.03);\n"
            "  --color-color-3: oklch(0% 0 0);\n  --color-color-50-grey: oklch(59.99% 0 0 / 0.5);\n"
            "  --color-brand_500-2: oklch(8.23% 0.00804 240.75);\n}\n");
        // Names stand as they were given, quotes and percent sign included, and twins need no
        // suffix. The unnamed colour has no tab after its numbers, and the alpha of the grey is
        // left out, since a palette line holds three channels only.
        QTest::newRow("gpl") << QStringLiteral("gpl") << QString() << QByteArray(
            "GIMP Palette\nName: brand\nColumns: 11\n236  72 153\tbrand-500\n 13 110 253\tLink \"hover\"\n"
            "  0   0   0\n128 128 128\t50% grey\n  1   2   3\tbrand_500\n");
        QTest::newRow("text") << QStringLiteral("text") << QString()
                              << QByteArray("#EC4899\n#0D6EFD\n#000000\n#80808080\n#010203\n");
    }
    void exported() {
        QFETCH(QString, form);
        QFETCH(QString, colorForm);
        QFETCH(QByteArray, text);
        const ListForm* found = FindListForm(form.toStdString());
        // Ends the test here when the name is unknown, before the pointer is dereferenced below.
        QVERIFY(found != nullptr);
        // An empty column becomes a null pointer, which leaves the choice of colour notation to
        // the list form.
        const ColorForm* written = colorForm.isEmpty() ? nullptr : FindColorForm(colorForm.toStdString());
        QCOMPARE(QByteArray::fromStdString(ExportList(kPalette, *found, written)), text);
    }

    // Read by Qt's JSON reader: a group named as the palette, a token a colour, each
    // colour's components and hex its own bytes, alpha only where it is not 1.
    void dtcgReadsBack() {
        QJsonParseError error;
        const QJsonDocument document =
            QJsonDocument::fromJson(QByteArray::fromStdString(ExportList(kPalette, ListForm::Dtcg)), &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        const QJsonObject group = document.object().value("brand").toObject();
        // In palette order, to match kPalette by index. "brand-500" loses the part that repeats
        // the group's name; "brand_500" keeps its own, so the two no longer collide and neither
        // needs a suffix.
        const QStringList names = {"500", "Link \"hover\"", "color-3", "50% grey", "brand_500"};
        QStringList sorted = names;
        sorted.sort();
        // QJsonObject returns its keys sorted, not in the order written, hence the sorted copy.
        QCOMPARE(group.keys(), sorted);
        for (qsizetype i = 0; i < names.size(); ++i) {
            const Rgba& color = kPalette.colors[std::size_t(i)].color;
            const QJsonObject token = group.value(names[i]).toObject();
            QCOMPARE(token.value("$type").toString(), QStringLiteral("color"));
            const QJsonObject value = token.value("$value").toObject();
            QCOMPARE(value.value("colorSpace").toString(), QStringLiteral("srgb"));
            const QJsonArray components = value.value("components").toArray();
            const int bytes[] = {color.rgb.red, color.rgb.green, color.rgb.blue};
            QCOMPARE(components.size(), 3);
            for (int c = 0; c < 3; ++c) {
                // QCOMPARE allows doubles only a tiny relative difference, so components need
                // nearly full precision: 72/255 cut to 0.282 would give 71.91 and fail.
                QCOMPARE(components[c].toDouble() * 255, double(bytes[c]));
            }
            QCOMPARE(value.value("hex").toString(),
                     QString::asprintf("#%02x%02x%02x", color.rgb.red, color.rgb.green, color.rgb.blue));
            // The hex value has six digits even for the half-transparent grey, so its alpha is
            // carried by this member alone.
            QCOMPARE(value.contains("alpha"), !color.Opaque());
            if (!color.Opaque()) {
                QCOMPARE(value.value("alpha").toDouble() * 255, double(color.alpha));
            }
        }
    }

    // Tailwind's oklch(), the form table's, reads back as the same bytes whether the
    // reader clips (as browsers and most libraries do) or maps into sRGB (as Huemint
    // does): over every 31st colour, and the corners of sRGB, where a rounding leaves it
    // soonest.
    void tailwindOklchReadsBack() {
        std::vector<Rgb> colors = {{0, 0, 255}, {0, 255, 0}, {255, 0, 0}, {0, 255, 255}, {255, 0, 255},
                                   {255, 255, 0}, {0, 0, 0}, {255, 255, 255}, {0, 0x66, 0x28}};
        // 31 shares no factor with 256, so the low byte runs through all its values instead of
        // repeating a few. This adds 541,201 colours to the corners above.
        for (std::uint32_t v = 0; v < (1u << 24); v += 31) {
            colors.push_back({std::uint8_t(v >> 16), std::uint8_t(v >> 8), std::uint8_t(v)});
        }
        for (const Rgb color : colors) {
            const std::string text = FindColorForm("oklch")->format(Rgba{color});
            // Widening character by character is enough because oklch() text is plain ASCII.
            const std::optional<Rgba> read = ReadCssColor(std::u16string(text.begin(), text.end()));
            const std::optional<Rgb> mapped = read ? std::optional(read->rgb) : std::nullopt;
            // The order matters: an empty result is caught first, so it is never dereferenced.
            // Both readers must give the exact bytes.
            if (!mapped || *mapped != color || ClippedFromOklch(text) != color) {
                QFAIL(text.c_str());
            }
        }
    }

    void jsonStrings_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("quotes and backslashes") << QByteArray("a \"b\" \\c");
        // JSON forbids raw control characters inside a string, so parsing without an error shows
        // that they were escaped.
        QTest::newRow("control characters") << QByteArray("line\nfeed\ttab\x01");
        QTest::newRow("not ASCII") << QByteArray("Ros\xC3\xA9 \xF0\x9F\x8E\xA8");
    }
    void jsonStrings() {
        QFETCH(QByteArray, text);
        // Wrapped in an array because QJsonDocument wants an array or object at the top level.
        const QByteArray json = "[" + QByteArray::fromStdString(JsonString(text.toStdString())) + "]";
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(json, &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(document.array().at(0).toString(), QString::fromUtf8(text));
    }

    // Tokens whose names JSON groups would read as paths or references.
    void dtcgNamesAreTokenNames() {
        const NamedColors list = {"my.brand", {{"$a.b{c}", {{1, 1, 1}, 255}}, {"a-b-c-", {{2, 2, 2}, 255}}}};
        const QJsonObject root =
            QJsonDocument::fromJson(QByteArray::fromStdString(ExportList(list, ListForm::Dtcg))).object();
        // The palette's name loses its dot outright, whereas in the colours' names below dots and
        // braces turn into "-".
        QCOMPARE(root.keys(), QStringList{"mybrand"});
        // "$a.b{c}" loses its "$" and becomes "a-b-c-", which is already the second colour's name,
        // so that one gets "-2" and neither token overwrites the other.
        QCOMPARE(root.value("mybrand").toObject().keys(), (QStringList{"a-b-c-", "a-b-c--2"}));
    }

    void scaleNames() {
        const NamedColors list = ScaleColors("brand", TonalScale({0xEC, 0x48, 0x99}));
        QCOMPARE(list.colors.size(), kScaleSteps);
        QCOMPARE(QString::fromStdString(list.colors.front().name), QStringLiteral("brand-50"));
        // The steps begin 50, 100, 200, so index 5 is 500, not 600.
        QCOMPARE(QString::fromStdString(list.colors[5].name), QStringLiteral("brand-500"));
        QCOMPARE(QString::fromStdString(list.colors.back().name), QStringLiteral("brand-950"));
    }

    void formNames() {
        QCOMPARE(QString::fromStdString(ListFormNames()), QStringLiteral("css, scss, tailwind, dtcg, gpl, text"));
        // The JSON form answers to "dtcg" only; an unknown name gives null.
        QVERIFY(FindListForm("json") == nullptr);
    }
};

QTEST_APPLESS_MAIN(TestPaletteExport)
#include "tst_palette_export.moc"
