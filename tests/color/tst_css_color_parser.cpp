// Reading a colour as style sheets write it: a table of texts with their colours for
// each syntax, colours outside sRGB against published values, texts that are no colour
// and the message they get. (Every colour read back from Copy As: tst_css_round_trips.)

#include "color/css_color.h"
#include "color/css_color_parser.h"
#include "color/css_reader.h"

#include <QTest>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>

using namespace huemint::color;

Q_DECLARE_METATYPE(Rgb)

namespace {

// The colour names with their values as CSS Color 4 lists them.
struct NamedRow {
    const char* name;
    int rgb;
};
const NamedRow kNames[] = {
    {"aliceblue", 0xf0f8ff},
    {"antiquewhite", 0xfaebd7},
    {"aqua", 0x00ffff},
    {"aquamarine", 0x7fffd4},
    {"azure", 0xf0ffff},
    {"beige", 0xf5f5dc},
    {"bisque", 0xffe4c4},
    {"black", 0x000000},
    {"blanchedalmond", 0xffebcd},
    {"blue", 0x0000ff},
    {"blueviolet", 0x8a2be2},
    {"brown", 0xa52a2a},
    {"burlywood", 0xdeb887},
    {"cadetblue", 0x5f9ea0},
    {"chartreuse", 0x7fff00},
    {"chocolate", 0xd2691e},
    {"coral", 0xff7f50},
    {"cornflowerblue", 0x6495ed},
    {"cornsilk", 0xfff8dc},
    {"crimson", 0xdc143c},
    {"cyan", 0x00ffff},
    {"darkblue", 0x00008b},
    {"darkcyan", 0x008b8b},
    {"darkgoldenrod", 0xb8860b},
    {"darkgray", 0xa9a9a9},
    {"darkgreen", 0x006400},
    {"darkgrey", 0xa9a9a9},
    {"darkkhaki", 0xbdb76b},
    {"darkmagenta", 0x8b008b},
    {"darkolivegreen", 0x556b2f},
    {"darkorange", 0xff8c00},
    {"darkorchid", 0x9932cc},
    {"darkred", 0x8b0000},
    {"darksalmon", 0xe9967a},
    {"darkseagreen", 0x8fbc8f},
    {"darkslateblue", 0x483d8b},
    {"darkslategray", 0x2f4f4f},
    {"darkslategrey", 0x2f4f4f},
    {"darkturquoise", 0x00ced1},
    {"darkviolet", 0x9400d3},
    {"deeppink", 0xff1493},
    {"deepskyblue", 0x00bfff},
    {"dimgray", 0x696969},
    {"dimgrey", 0x696969},
    {"dodgerblue", 0x1e90ff},
    {"firebrick", 0xb22222},
    {"floralwhite", 0xfffaf0},
    {"forestgreen", 0x228b22},
    {"fuchsia", 0xff00ff},
    {"gainsboro", 0xdcdcdc},
    {"ghostwhite", 0xf8f8ff},
    {"gold", 0xffd700},
    {"goldenrod", 0xdaa520},
    {"gray", 0x808080},
    {"green", 0x008000},
    {"greenyellow", 0xadff2f},
    {"grey", 0x808080},
    {"honeydew", 0xf0fff0},
    {"hotpink", 0xff69b4},
    {"indianred", 0xcd5c5c},
    {"indigo", 0x4b0082},
    {"ivory", 0xfffff0},
    {"khaki", 0xf0e68c},
    {"lavender", 0xe6e6fa},
    {"lavenderblush", 0xfff0f5},
    {"lawngreen", 0x7cfc00},
    {"lemonchiffon", 0xfffacd},
    {"lightblue", 0xadd8e6},
    {"lightcoral", 0xf08080},
    {"lightcyan", 0xe0ffff},
    {"lightgoldenrodyellow", 0xfafad2},
    {"lightgray", 0xd3d3d3},
    {"lightgreen", 0x90ee90},
    {"lightgrey", 0xd3d3d3},
    {"lightpink", 0xffb6c1},
    {"lightsalmon", 0xffa07a},
    {"lightseagreen", 0x20b2aa},
    {"lightskyblue", 0x87cefa},
    {"lightslategray", 0x778899},
    {"lightslategrey", 0x778899},
    {"lightsteelblue", 0xb0c4de},
    {"lightyellow", 0xffffe0},
    {"lime", 0x00ff00},
    {"limegreen", 0x32cd32},
    {"linen", 0xfaf0e6},
    {"magenta", 0xff00ff},
    {"maroon", 0x800000},
    {"mediumaquamarine", 0x66cdaa},
    {"mediumblue", 0x0000cd},
    {"mediumorchid", 0xba55d3},
    {"mediumpurple", 0x9370db},
    {"mediumseagreen", 0x3cb371},
    {"mediumslateblue", 0x7b68ee},
    {"mediumspringgreen", 0x00fa9a},
    {"mediumturquoise", 0x48d1cc},
    {"mediumvioletred", 0xc71585},
    {"midnightblue", 0x191970},
    {"mintcream", 0xf5fffa},
    {"mistyrose", 0xffe4e1},
    {"moccasin", 0xffe4b5},
    {"navajowhite", 0xffdead},
    {"navy", 0x000080},
    {"oldlace", 0xfdf5e6},
    {"olive", 0x808000},
    {"olivedrab", 0x6b8e23},
    {"orange", 0xffa500},
    {"orangered", 0xff4500},
    {"orchid", 0xda70d6},
    {"palegoldenrod", 0xeee8aa},
    {"palegreen", 0x98fb98},
    {"paleturquoise", 0xafeeee},
    {"palevioletred", 0xdb7093},
    {"papayawhip", 0xffefd5},
    {"peachpuff", 0xffdab9},
    {"peru", 0xcd853f},
    {"pink", 0xffc0cb},
    {"plum", 0xdda0dd},
    {"powderblue", 0xb0e0e6},
    {"purple", 0x800080},
    {"rebeccapurple", 0x663399},
    {"red", 0xff0000},
    {"rosybrown", 0xbc8f8f},
    {"royalblue", 0x4169e1},
    {"saddlebrown", 0x8b4513},
    {"salmon", 0xfa8072},
    {"sandybrown", 0xf4a460},
    {"seagreen", 0x2e8b57},
    {"seashell", 0xfff5ee},
    {"sienna", 0xa0522d},
    {"silver", 0xc0c0c0},
    {"skyblue", 0x87ceeb},
    {"slateblue", 0x6a5acd},
    {"slategray", 0x708090},
    {"slategrey", 0x708090},
    {"snow", 0xfffafa},
    {"springgreen", 0x00ff7f},
    {"steelblue", 0x4682b4},
    {"tan", 0xd2b48c},
    {"teal", 0x008080},
    {"thistle", 0xd8bfd8},
    {"tomato", 0xff6347},
    {"turquoise", 0x40e0d0},
    {"violet", 0xee82ee},
    {"wheat", 0xf5deb3},
    {"white", 0xffffff},
    {"whitesmoke", 0xf5f5f5},
    {"yellow", 0xffff00},
    {"yellowgreen", 0x9acd32},
};

// 0xRRGGBB, or 0xRRGGBBAA where `withAlpha`.
Rgba Hex(long long value, bool withAlpha = false) {
    const long long rgb = withAlpha ? value >> 8 : value;
    return {{static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb)},
            static_cast<std::uint8_t>(withAlpha ? value & 0xff : 255)};
}

std::u16string U16(const QString& text) { return text.toStdU16String(); }

QString Show(std::optional<Rgba> rgba) {
    if (!rgba) {
        return QStringLiteral("no colour");
    }
    const Rgb& rgb = rgba->rgb;
    return rgba->Opaque() ? QString::asprintf("(%d, %d, %d)", rgb.red, rgb.green, rgb.blue)
                          : QString::asprintf("(%d, %d, %d, alpha %d)", rgb.red, rgb.green, rgb.blue, rgba->alpha);
}

}  // namespace

class TestCssColorParser : public QObject {
    Q_OBJECT

private slots:
    void colors_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qlonglong>("color");
        QTest::addColumn<bool>("withAlpha");
        const auto row = [](const char* text, qlonglong rgb) {
            QTest::newRow(text) << QString::fromUtf8(text) << rgb << false;
        };
        // Alpha as 0xRRGGBBAA, rounded as the components are: 0.5 is 127.5, so 128.
        const auto translucent = [](const char* text, qlonglong rgba) {
            QTest::newRow(text) << QString::fromUtf8(text) << rgba << true;
        };
        // Hex; white space, comments and one ";" around.
        row("#f3a", 0xff33aa);
        translucent("#F3A8", 0xff33aa88);
        translucent("#0000", 0x00000000);
        row("#ff33AB", 0xff33ab);
        translucent("#FF33AB80", 0xff33ab80);
        row("#FF33ABff", 0xff33ab);
        row(" \t#ff33ab ; \n", 0xff33ab);
        row("/* pink */ #ff33ab;/**/", 0xff33ab);
        translucent("transparent", 0x00000000);
        row("HotPink;", 0xff69b4);
        // rgb() and rgba(): both forms, numbers and percentages, none, alpha; clamped.
        translucent("rgb(255 51 171 / 40%)", 0xff33ab66);
        row("rgb(255, 51, 171)", 0xff33ab);
        row("RGB(255,51,171)", 0xff33ab);
        translucent("rgba(255,51,171,0.4)", 0xff33ab66);
        row("rgba(1,2,3,150%)", 0x010203);
        row("rgba(255 51 171)", 0xff33ab);
        row("rgb(100%, 20%, 67%)", 0xff33ab);
        row("rgb(100% 51 67%)", 0xff33ab);
        translucent("rgb(none 51 171 / none)", 0x0033ab00);
        row("rgb(50% 127.5 127.49)", 0x80807f);  // ties up
        row("rgb(300 -20 255 / 2)", 0xff00ff);
        translucent("rgb(120%, -5%, 0%, -1)", 0xff000000);
        row("rgb(+.5e1 1e2 2E+2)", 0x0564c8);
        row("rgb(1e400 -1e400 1e-400)", 0xff0000);
        row("rgb(/**/255/**/0/**/0/**/)", 0xff0000);
        // hsl() and hsla(): every angle unit and a bare number; only saturation clamps.
        row("hsl(325 100% 60%)", 0xff33aa);
        row("hsl(120deg 100% 50%)", 0x00ff00);
        row("hsl(2.0943951rad 100% 50%)", 0x00ff00);
        row("hsl(133.3333grad 100% 50%)", 0x00ff00);
        row("hsl(0.5turn 100% 50%)", 0x00ffff);
        row("hsl(-120 100% 50%)", 0x0000ff);
        row("hsl(480 100% 50%)", 0x00ff00);
        translucent("hsla(240, 100%, 50%, 0.5)", 0x0000ff80);
        row("hsl(120 100 25)", 0x008000);
        row("hsl(none 0% 50%)", 0x808080);
        row("hsl(0, -50%, 40%)", 0x666666);  // the clamp tested by web-platform-tests
        row("hsl(0 100% 150%)", 0xffffff);
        // hwb(): whiteness and blackness over 100% together make a grey.
        row("hwb(0 0% 0%)", 0xff0000);
        row("hwb(120 20% 20%)", 0x33cc33);
        row("hwb(90 60% 60%)", 0x808080);
        translucent("hwb(none none none / 0.5)", 0xff000080);
        // lab() and lch(): lightness clamped to 0..100, chroma to 0 and up.
        row("lab(100% 0 0)", 0xffffff);
        row("lab(150 0 0)", 0xffffff);
        row("lab(-10 0 0)", 0x000000);
        row("lch(50% -30 120)", 0x777777);
        // oklab() and oklch().
        row("oklab(50% 0 0)", 0x636363);
        row("oklab(0.5 none none)", 0x636363);
        translucent("oklch(50% 0 0 / 25%)", 0x63636340);
        translucent("lab(50 0 0 / 0.001)", 0x77777700);
        row("oklch(0.5 -0.1 30)", 0x636363);
        row("oklch(67.66% 0.254 350.6)", 0xff33ab);
        row("oklch(100% 0.4 30)", 0xffffff);
        row("oklch(0% 0.4 30)", 0x000000);
        // color() in each space.
        row("color(srgb 1 0.2 0.6)", 0xff3399);
        translucent("color(srgb 100% 20% 60% / 0.5)", 0xff339980);
        row("color(srgb 0.5 none 0.5)", 0x800080);
        row("color(srgb-linear 1 0 0)", 0xff0000);
        row("color(xyz-d50 0.9642956764295677 1 0.8251046025104602)", 0xffffff);  // D50's white
        row("color(xyz-d65 0.9504559270516716 1 1.0890577507598784)", 0xffffff);  // D65's white
        row("color(rec2020 0.5 0.5 0.5)", 0x787878);  // a grey: 0.5 to the power 2.4 of full light, sRGB 0.4725
        row("color(rec2020 1 1 1)", 0xffffff);
        // One colour in most spaces, as published by its converter (mathiasbynens'
        // "CSS color features" page), and lch(54% 35 118) as web-platform-tests' test
        // css-color/display-p3-006 gives it: sRGB 44.8436% 53.537% 28.8112%.
        row("color(srgb 0.41587 0.503670 0.36664)", 0x6a805d);
        row("color(a98-rgb 0.44091 0.49971 0.37408)", 0x6a805d);
        row("color(display-p3 0.43313 0.50108 0.37950)", 0x6a805d);
        row("color(prophoto-rgb 0.36589 0.41717 0.31333)", 0x6a805d);
        row("lab(51.2345% -13.6271 16.2401)", 0x6a805d);
        row("lch(51.2345% 21.2 130)", 0x6a805d);
        row("lch(54% 35 118)", 0x728949);
        row("color(display-p3 0.465377 0.532768 0.317713)", 0x728949);
        // Outside sRGB, gamut-mapped: display-p3's red as a Rust CSS colour crate that
        // follows the same steps maps it in its test map_red (color/mapping.rs), to sRGB
        // 1, 0.044557, 0.045930.
        row("color(display-p3 1 0 0)", 0xff0b0c);
        translucent("color(display-p3 1 0 0 / 0.5)", 0xff0b0c80);
    }

    void colors() {
        QFETCH(QString, text);
        QFETCH(qlonglong, color);
        QFETCH(bool, withAlpha);
        QCOMPARE(Show(ReadCssColor(U16(text))), Show(Hex(color, withAlpha)));
    }

    // CSS Color 4's own example of the chroma reduction: display-p3's yellow, of OKLCh
    // chroma 0.211, comes into sRGB at chroma 0.210 (to 0.0025, as Unicolour's test of
    // the example has it), with its lightness and hue.
    void cssExampleYellow() {
        const std::optional<Rgba> read = ReadCssColor(u"color(display-p3 1 1 0)");
        QVERIFY(read);
        const Oklab lab = ToOklab(read->rgb);
        qInfo("%s: OKLab %.5f %.5f %.5f", qPrintable(Show(read)), lab.lightness, lab.a, lab.b);
        QCOMPARE_LE(std::abs(std::hypot(lab.a, lab.b) - 0.210), 0.0025);
    }

    void names_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("rgb");
        for (const NamedRow& named : kNames) {
            QTest::newRow(named.name) << QString::fromLatin1(named.name) << named.rgb;
        }
        QTest::newRow("upper case") << QStringLiteral("REBECCAPURPLE") << 0x663399;
        QTest::newRow("mixed case") << QStringLiteral("LightGoldenRodYellow") << 0xfafad2;
    }

    void names() {
        QFETCH(QString, text);
        QFETCH(int, rgb);
        QCOMPARE(Show(ReadCssColor(U16(text))), Show(Hex(rgb)));
    }

    void notColors_data() {
        QTest::addColumn<QString>("text");
        const auto row = [](const char* name, const QString& text) { QTest::newRow(name) << text; };
        row("empty", {});
        row("blanks", QStringLiteral(" \t\r\n"));
        row("only a semicolon", QStringLiteral(";"));
        row("two semicolons", QStringLiteral("red;;"));
        row("currentcolor", QStringLiteral("currentcolor"));
        row("system colour", QStringLiteral("CanvasText"));
        row("unknown name", QStringLiteral("hotpinc"));
        row("two colours", QStringLiteral("red blue"));
        row("var()", QStringLiteral("var(--pink)"));
        row("blank before (", QStringLiteral("rgb (255 0 0)"));
        row("missing )", QStringLiteral("rgb(255 51 171"));
        row("missing (", QStringLiteral("rgb255 51 171)"));
        row("fourth comma", QStringLiteral("rgb(255,51,171,)"));
        row("fifth value", QStringLiteral("rgb(255,51,171,0.5,1)"));
        row("commas and blanks mixed", QStringLiteral("rgb(255, 51 171)"));
        row("alpha after a comma in the space form", QStringLiteral("rgb(255 51 171, 0.5)"));
        row("slash in the comma form", QStringLiteral("rgb(255, 51, 171 / 0.5)"));
        row("numbers and percentages in the comma form", QStringLiteral("rgb(100%, 51, 171)"));
        row("none in the comma form", QStringLiteral("rgb(none, 51, 171)"));
        row("two values", QStringLiteral("color(srgb 1 0)"));
        row("four values", QStringLiteral("lab(50 10 20 30)"));
        row("#12345", QStringLiteral("#12345"));
        row("#1234567", QStringLiteral("#1234567"));
        row("#ff33ag", QStringLiteral("#ff33ag"));
        row("lone #", QStringLiteral("#"));
        row("hex without #", QStringLiteral("ff33ab"));
        row("unit on a component", QStringLiteral("rgb(255px 0 0)"));
        row("angle on a component", QStringLiteral("rgb(10deg 0 0)"));
        row("angle on saturation", QStringLiteral("hsl(120 100deg 50%)"));
        row("percent on a hue", QStringLiteral("hsl(10% 100% 50%)"));
        row("percent on oklch's hue", QStringLiteral("oklch(50% 0.1 10%)"));
        row("unit on alpha", QStringLiteral("rgb(1 2 3 / 50deg)"));
        row("unknown unit", QStringLiteral("hsl(120degs 100% 50%)"));
        row("numbers in hsl's comma form", QStringLiteral("hsl(120, 100, 50)"));
        row("hwb with commas", QStringLiteral("hwb(0, 0%, 0%)"));
        row("lab with commas", QStringLiteral("lab(50, 10, 20)"));
        row("unknown space", QStringLiteral("color(srgb-2 1 0 0)"));
        row("no space", QStringLiteral("color(1 0 0)"));
        row("number ending in a point", QStringLiteral("rgb(5. 0 0)"));
        row("exponent without digits", QStringLiteral("rgb(1e 0 0)"));
        row("lone sign", QStringLiteral("rgb(- 0 0)"));
        row("NUL after a name", QStringLiteral("hotpink") + QChar(0));
        row("control character inside", QString::fromUtf16(u"hot\u0007pink"));
        row("non-ASCII letter", QString::fromUtf16(u"r\u00e9d"));
        row("replacement character of invalid UTF-8", QString::fromUtf8("red\xff"));
        row("lone surrogate", QString::fromUtf16(u"rgb(255 0 0\xd800)"));
        row("long list of numbers", QStringLiteral("rgb(") + QStringLiteral("1 ").repeated(50000) + u')');
        row("long hex", QStringLiteral("#") + QString(100000, u'f'));
        row("long name", QString(100000, u'a'));
        row("long number", QStringLiteral("rgb(") + QString(100000, u'9') + QStringLiteral(" 0 0"));
    }

    // A text that style sheets reject is no colour, however close to one.
    void notColors() {
        QFETCH(QString, text);
        QCOMPARE(Show(ReadCssColor(U16(text))), Show(std::nullopt));
    }

    // A line of bytes is read as the same text decoded: capitals in each place of the
    // eight-byte words it is lowered in, and any byte outside ASCII refused.
    void bytes_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("color");
        QTest::newRow("capitals") << QByteArray("HOTPINK") << true;
        QTest::newRow("capitals across words") << QByteArray("  RGB(255 51 171 / 50%) ; ") << true;
        QTest::newRow("mixed case, 17 bytes") << QByteArray("OkLcH(0.5 0.1 30)") << true;
        QTest::newRow("a long name in mixed case") << QByteArray("LightGoldenRodYellow") << true;
        QTest::newRow("next to the capitals") << QByteArray("rgb(1 2 3)@[`{") << false;
        QTest::newRow("not ASCII in the first word") << QByteArray("r\xC3\xA9" "d") << false;
        QTest::newRow("not ASCII in the last bytes") << QByteArray("#ff33ab \xC2\xA0") << false;
        QTest::newRow("a byte of 0x80 after a capital") << QByteArray("RED\x80") << false;
    }

    void bytes() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, color);
        const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        const std::optional<Rgba> decoded = ReadCssColor(U16(QString::fromLatin1(bytes)));
        QCOMPARE(decoded.has_value(), color);
        QCOMPARE(Show(ReadCssColor(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))),
                 Show(ascii ? decoded : std::nullopt));
    }

    // Every number is the double nearest the decimal written, as strtod gives it, whether
    // read at once or by from_chars.
    void numbers_data() {
        QTest::addColumn<QByteArray>("text");
        for (const char* text : {"0", "0.5", "255", "0.1", "0.3", "33.333333333333", "-0.0703", "+4", "007.50",
                                 "123456789012345", "1234567890123456", "9007199254740993", "0.1234567890123456789",
                                 "1e3", "2.5e-3", "100000.00000000001"}) {
            QTest::newRow(text) << QByteArray(text);
        }
    }

    void numbers() {
        QFETCH(QByteArray, text);
        css::Reader reader(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
        css::Value value;
        QVERIFY(reader.ReadNumeric(value));
        QVERIFY(reader.AtEnd());
        QCOMPARE(value.kind, css::Kind::Number);
        const double expected = std::min(std::strtod(text.constData(), nullptr), css::kLargestNumber);
        QCOMPARE(std::bit_cast<std::uint64_t>(value.number), std::bit_cast<std::uint64_t>(expected));
    }

    void message_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("firstLines");
        QTest::newRow("empty") << QString() << QStringLiteral("The clipboard holds no text.");
        const QString read = QStringLiteral("The clipboard holds no color that Huemint can read:\r\n");
        QTest::newRow("short") << QStringLiteral("currentcolor") << read + QStringLiteral("\"currentcolor\"");
        QTest::newRow("control characters and half a pair")
            << QString::fromUtf16(u"a\tb\nc\u0085\xd800\U0001F600") << read + QString::fromUtf16(u"\"a\uFFFDb\uFFFDc\uFFFD\uFFFD\U0001F600\"");
        QTest::newRow("cut at 40") << QStringLiteral("0123456789").repeated(5)
                                   << read + u'"' + QStringLiteral("0123456789").repeated(4) + QStringLiteral("...\"");
        QTest::newRow("40 exactly") << QStringLiteral("0123456789").repeated(4)
                                    << read + u'"' + QStringLiteral("0123456789").repeated(4) + u'"';
        QTest::newRow("a pair counts once") << QString::fromUtf16(u"\U0001F600").repeated(41)
                                            << read + u'"' + QString::fromUtf16(u"\U0001F600").repeated(40) + QStringLiteral("...\"");
        QTest::newRow("why, where CSS Color 5 says")
            << QStringLiteral("var(--pink)")
            << read + QStringLiteral("\"var(--pink)\"\r\nA var() needs a style sheet to say what it stands for.");
    }

    void message() {
        QFETCH(QString, text);
        QFETCH(QString, firstLines);
        const QString message = QString::fromStdU16String(NotAColorMessage(U16(text)));
        QCOMPARE(message, firstLines +
                              QStringLiteral("\r\n\r\nHuemint reads one CSS color: #rgb, #rrggbb or with alpha, a "
                                             "name such as hotpink,\r\nrgb(), hsl(), hwb(), lab(), lch(), oklab(), "
                                             "oklch(), color(), color-mix() or rgb(from ...)."));
    }
};

QTEST_APPLESS_MAIN(TestCssColorParser)
#include "tst_css_color_parser.moc"
