// Templates: every placeholder, with and without a spec, against values computed here from
// the published formulas (CSS Color 4's HSL, HWB and Lab, the HSV of colour pickers,
// Ottosson's OKLab, the display-p3 primaries); the texts of the examples users are shown;
// and each kind of bad template, with the placeholder and column its message names.

#include "color/color_template.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

using namespace huemint::color;

namespace {

// "{name}" or "{name:spec}", built by appending: GCC 12 at -O3 warns, wrongly, of an
// overlapping copy in "{" + name.
std::string Placeholder(std::string_view name, std::string_view spec = {}) {
    std::string text = "{";
    text += name;
    // The spec brings its own colon: "rf" with ":.9f" makes "{rf:.9f}", and an empty spec leaves
    // "{rf}".
    text += spec;
    text += '}';
    return text;
}

using Vec = std::array<double, 3>;

// Matrix times column vector, with the matrix written row by row as the formulas print it.
Vec Times(const std::array<Vec, 3>& m, const Vec& v) {
    return {m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2], m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2],
            m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2]};
}

// Undoes the sRGB transfer function for a component of 0 to 255. The straight part ends between 10
// (10 / 255 = 0.0392) and 11 (0.0431).
double Linear(int component) {
    const double c = component / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The reverse of Linear, from 0 to 1 and not scaled to 255. A value that rounding leaves just
// below zero takes the straight branch, so std::pow never gets a negative base.
double Encoded(double linear) { return linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1 / 2.4) - 0.055; }

// The angle in degrees from 0 up to 360. std::atan2 gives -180 to 180, so the lower half is moved
// up: x = 0, y = -1 gives -90, then 270.
double Hue(double x, double y) {
    const double h = std::atan2(y, x) * 180 / std::numbers::pi;
    return h < 0 ? h + 360 : h;
}

// The value of placeholder `name` for the colour, by the published formulas.
double Expected(const std::string& name, int r, int g, int b) {
    const double rf = r / 255.0, gf = g / 255.0, bf = b / 255.0;
    const double max = std::max({rf, gf, bf}), min = std::min({rf, gf, bf}), d = max - min;
    double hue = 0;
    // A grey has d = 0 and would divide by zero, so it keeps hue 0.
    if (d > 0) {
        // The equality tests are exact because max is a copy of one of the three. Adding 6 before
        // the remainder keeps the red sector from going negative: for 255,51,171, (0.2 - 0.6706) /
        // 0.8 + 6 = 5.412, and times 60 that is 324.7.
        hue = max == rf ? std::fmod((gf - bf) / d + 6, 6) : max == gf ? (bf - rf) / d + 2 : (rf - gf) / d + 4;
        hue *= 60;
    }
    const double l = (max + min) / 2;
    const Vec lin = {Linear(r), Linear(g), Linear(b)};
    // Linear sRGB to XYZ (D65), Bradford to D50, then CIE Lab.
    const Vec xyz = Times({{{0.41239079926595934, 0.357584339383878, 0.1804807884018343},
                            {0.21263900587151027, 0.715168678767756, 0.07219231536073371},
                            {0.01933081871559182, 0.11919477979462598, 0.9505321522496607}}},
                          lin);
    const Vec d50 = Times({{{1.0479298208405488, 0.022946793341019088, -0.05019222954313557},
                            {0.029627815688159344, 0.990434484573249, -0.01707382502938514},
                            {-0.009243058152591178, 0.015055144896577895, 0.7518742899580008}}},
                          xyz);
    // The D50 white as XYZ with Y = 1, from its chromaticity x = 0.3457, y = 0.3585: X = x / y and
    // Z = (1 - x - y) / y. It must be the white that the Bradford matrix above adapts to, or greys
    // would get a tint in Lab.
    const Vec white = {0.3457 / 0.3585, 1.0, (1.0 - 0.3457 - 0.3585) / 0.3585};
    // Lab's curve: a cube root, with a straight line near black where the root is too steep. The
    // two meet at 216 / 24389, where both give 6 / 29.
    const auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    const Vec fl = {f(d50[0] / white[0]), f(d50[1] / white[1]), f(d50[2] / white[2])};
    // White has 1 in all three of fl, which gives L = 116 - 16 = 100 and a = b = 0.
    const Vec lab = {116 * fl[1] - 16, 500 * (fl[0] - fl[1]), 200 * (fl[1] - fl[2])};
    // Ottosson's OKLab from linear sRGB.
    const Vec lms = Times({{{0.4122214708, 0.5363325363, 0.0514459929},
                            {0.2119034982, 0.6806995451, 0.1073969566},
                            {0.0883024619, 0.2817188376, 0.6299787005}}},
                          lin);
    // The cube roots go between the two matrices. L comes out from 0 to 1 and is scaled to a
    // percentage only in the table below.
    const Vec ok = Times({{{0.2104542553, 0.7936177850, -0.0040720468},
                           {1.9779984951, -2.4285922050, 0.4505937099},
                           {0.0259040371, 0.7827717662, -0.8086757660}}},
                         {std::cbrt(lms[0]), std::cbrt(lms[1]), std::cbrt(lms[2])});
    // XYZ (D65) to linear display-p3, then its sRGB transfer function.
    const Vec p3 = Times({{{2.493496911941425, -0.9313836179191239, -0.40271078445071684},
                           {-0.8294889695615747, 1.7626640603183463, 0.023624685841943577},
                           {0.03584583024378447, -0.07617238926804182, 0.9568845240076872}}},
                         xyz);
    // Values are in the units the placeholders write: percentages for saturations, whiteness and
    // lightness, fractions for p3 and rf. The tests on d and max avoid 0 / 0 for greys and black.
    // For 255,51,171, d = 0.8 and l = 0.6, so hsl_s is 100 * 0.8 / (1 - 0.2) = 100. The zeros of
    // a, a255 and hex are only placeholders, since the caller skips those names. The array size
    // must match the number of entries, as an unfilled one would hold a null key.
    const std::array<std::pair<const char*, double>, 33> values = {{
        {"r", r}, {"g", g}, {"b", b}, {"rf", rf}, {"gf", gf}, {"bf", bf},
        {"hsl_h", hue}, {"hsl_s", d == 0 ? 0 : 100 * d / (1 - std::abs(2 * l - 1))}, {"hsl_l", 100 * l},
        {"hwb_h", hue}, {"hwb_w", 100 * min}, {"hwb_b", 100 * (1 - max)},
        {"hsv_h", hue}, {"hsv_s", max == 0 ? 0 : 100 * d / max}, {"hsv_v", 100 * max},
        {"lab_l", lab[0]}, {"lab_a", lab[1]}, {"lab_b", lab[2]},
        {"lch_l", lab[0]}, {"lch_c", std::hypot(lab[1], lab[2])}, {"lch_h", Hue(lab[1], lab[2])},
        {"oklab_l", 100 * ok[0]}, {"oklab_a", ok[1]}, {"oklab_b", ok[2]},
        {"oklch_l", 100 * ok[0]}, {"oklch_c", std::hypot(ok[1], ok[2])}, {"oklch_h", Hue(ok[1], ok[2])},
        {"p3_r", Encoded(p3[0])}, {"p3_g", Encoded(p3[1])}, {"p3_b", Encoded(p3[2])},
        {"a", 0}, {"a255", 0}, {"hex", 0},
    }};
    for (const auto& [key, value] : values) {
        if (name == key) {
            return value;
        }
    }
    // NaN marks a name without a formula here. The caller leaves such names out, so a new number
    // placeholder is checked only once it has an entry in the table.
    return std::nan("");
}

// Reads and formats in one step. A refused template becomes text starting with "error: ", so a
// failed comparison shows the reason.
std::string Written(const std::string& text, Rgba color) {
    const auto read = ColorTemplate::Read(text);
    if (const auto* error = std::get_if<TemplateError>(&read)) {
        return "error: " + error->message;
    }
    return std::get<ColorTemplate>(read).Format(color);
}

Rgba Pink(std::uint8_t alpha = 255) { return {{255, 51, 171}, alpha}; }

}  // namespace

// Numbers are checked against Expected, which works them out without the library's own
// conversions; fixed texts and messages are checked against literals. Each slot with a _data
// partner runs once for each of its rows.
class TestColorTemplate : public QObject {
    Q_OBJECT

private slots:
    // Each number placeholder with a fixed spec of nine decimals against the formulas, and
    // without a spec within half of its last digit written.
    void numbersAgainstTheFormulas_data() {
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("blue");
        // Between them these reach each branch of the hue formula: red, green or blue as the
        // largest channel, and the greys black and white. Pink also needs the wrap past zero, and
        // 200,10,10 lands on hue 0 exactly.
        for (const auto& c : std::array<std::array<int, 3>, 7>{
                 {{255, 51, 171}, {0, 0, 0}, {255, 255, 255}, {18, 52, 86}, {0, 255, 0}, {200, 10, 10}, {7, 7, 250}}}) {
            QTest::addRow("%d,%d,%d", c[0], c[1], c[2]) << c[0] << c[1] << c[2];
        }
    }
    void numbersAgainstTheFormulas() {
        QFETCH(int, red);
        QFETCH(int, green);
        QFETCH(int, blue);
        // The casts are needed because an int variable may not be narrowed inside braces.
        const Rgba color{{static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green), static_cast<std::uint8_t>(blue)}};
        const bool grey = red == green && green == blue;
        // The names come from the library, so the loop follows its list and not a copy kept here.
        for (const std::string_view name : TemplatePlaceholderNames()) {
            const double expected = Expected(std::string(name), red, green, blue);
            // Whole numbers refuse a spec such as ".9f", and the hex names write text; these and
            // the alpha names have their rows in texts_data.
            if (std::isnan(expected) || name == "a" || name == "a255" || name.starts_with("hex") ||
                name.starts_with("HEX") || name == "r" || name == "g" || name == "b") {
                continue;
            }
            // A grey has no hue: written 0, whatever the formula's rounding leaves.
            if (grey && (name.ends_with("_h"))) {
                QCOMPARE(Written(Placeholder(name), color), std::string("0"));
                continue;
            }
            // Nine decimals put the rounding of the text, at most 5e-10, far below each tolerance.
            const double written = std::stod(Written(Placeholder(name, ":.9f"), color));
            // The sRGB and Bradford matrices here are an older published version, apart from
            // today's by 1e-7 or so, which Lab's scale of 100 makes up to 5e-5: both far
            // below the hundredths written.
            const double tolerance = name.starts_with("l") ? 1e-4 : name.ends_with("_h") ? 1e-5 : 1e-6;
            // The first test that matches sets the tolerance: lch_h starts with "l", so it gets
            // Lab's 1e-4 and not the 1e-5 of the other hues.
            if (std::abs(written - expected) > tolerance) {
                QFAIL(qPrintable(QString("%1: %2, expected %3").arg(QString::fromUtf8(name.data(), qsizetype(name.size())))
                                     .arg(written, 0, 'g', 12).arg(expected, 0, 'g', 12)));
            }
            // Without a spec, the number rounded: within half of its last written digit.
            const std::string shortText = Written(Placeholder(name), color);
            // The digits after the point set how far off the text may be: "324.7" has one, so 0.05
            // is allowed, and "60" has none, so 0.5. The extra 1e-9 absorbs floating-point error
            // when a value lies on the half. Dropped zeros loosen the check, as "0.2" is held to
            // 0.05 only.
            const std::size_t point = shortText.find('.');
            const int decimals = point == std::string::npos ? 0 : int(shortText.size() - point - 1);
            QVERIFY2(std::abs(std::stod(shortText) - expected) <= 0.5 * std::pow(10, -decimals) + 1e-9,
                     qPrintable(QString::fromStdString(std::string(name) + " " + shortText)));
        }
    }

    void texts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("alpha");
        QTest::addColumn<QString>("written");
        QTest::newRow("components") << "{r},{g},{b}" << 255 << "255,51,171";
        QTest::newRow("flutter") << "Color(0xFF{HEX})" << 255 << "Color(0xFFFF33AB)";
        QTest::newRow("fractions") << "{rf:.3f} {gf:.3f} {bf:.3f}" << 255 << "1.000 0.200 0.671";
        // Read from the left: "{{" is a brace, "{r}" the value and "}}" a brace again.
        QTest::newRow("braces") << "{{{r}}}" << 255 << "{255}";
        QTest::newRow("closing braces") << "}}{{" << 255 << "}{";
        QTest::newRow("fractions, shortest") << "{rf} {gf} {bf}" << 255 << "1 0.2 0.67";
        // Alpha is 128 here and must leave no trace: only hex8 and HEX8 append it.
        QTest::newRow("hex") << "#{hex}" << 128 << "#ff33ab";
        QTest::newRow("hex8 opaque") << "{hex8} {HEX8}" << 255 << "ff33abff FF33ABFF";
        QTest::newRow("hex8 translucent") << "{hex8}" << 128 << "ff33ab80";
        // 128 / 255 is 0.50196, which is 0.5 without a spec, while .2f keeps the second digit.
        QTest::newRow("alpha") << "{a} {a255} {a:.2f}" << 128 << "0.5 128 0.50";
        QTest::newRow("alpha opaque") << "{a} {a255}" << 255 << "1 255";
        // The specs follow std::format: 51 is 33 in hex, #x adds the 0x, a bare width pads numbers
        // on the left, and *<5 fills with stars on the right.
        QTest::newRow("integer specs") << "{r:02x}{g:02X}{b:#x} {g:d} {g:5} {g:*<5}|" << 255 << "ff330xab 51    51 51***|";
        // Hex digits are text, so they take alignment and width: six digits and two spaces.
        QTest::newRow("string spec") << "[{hex:>8}]" << 255 << "[  ff33ab]";
        QTest::newRow("hue and percents") << "hsl({hsl_h} {hsl_s}% {hsl_l}%)" << 255 << "hsl(324.7 100% 60%)";
        QTest::newRow("oklch") << "{oklch_l}% {oklch_c} {oklch_h}" << 255 << "67.66% 0.25364 350.63";
        QTest::newRow("p3") << "{p3_r} {p3_g} {p3_b}" << 255 << "0.9204 0.2832 0.6578";
        QTest::newRow("no placeholder") << "plain" << 255 << "plain";
        QTest::newRow("empty") << "" << 255 << "";
        // Characters outside ASCII must pass through with their bytes untouched.
        QTest::newRow("utf-8 kept") << "ç{r}→" << 255 << "ç255→";
    }
    void texts() {
        QFETCH(QString, text);
        QFETCH(int, alpha);
        QFETCH(QString, written);
        QCOMPARE(QString::fromStdString(Written(text.toStdString(), Pink(static_cast<std::uint8_t>(alpha)))), written);
    }

    void usesAlpha() {
        QVERIFY(!std::get<ColorTemplate>(ColorTemplate::Read("{r} {hex}")).UsesAlpha());
        // A spec must not hide the use of alpha, and both cases of hex8 count.
        for (const char* text : {"{a}", "{a255:d}", "{hex8}", "{HEX8}"}) {
            QVERIFY2(std::get<ColorTemplate>(ColorTemplate::Read(text)).UsesAlpha(), text);
        }
    }

    void errors_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("column");
        // Columns count from 1 and point at the opening brace: "rgb({r}, " is nine characters, so
        // {green} starts at 10.
        QTest::newRow("unknown") << "rgb({r}, {green})" << "an unknown placeholder {green} at column 10" << 10;
        // Names are case-sensitive; HEX and HEX8 are names of their own.
        QTest::newRow("unknown, case") << "{R}" << "an unknown placeholder {R} at column 1" << 1;
        QTest::newRow("empty") << "x{}" << "an empty placeholder {} at column 2" << 2;
        QTest::newRow("unclosed") << "{r} {g" << "an unclosed brace \"{\" at column 5" << 5;
        // A spec cannot contain a brace, so the outer one counts as unclosed and the column is its
        // own, not that of the inner one.
        QTest::newRow("nested") << "{r:{g}}" << "an unclosed brace \"{\" at column 1" << 1;
        QTest::newRow("lone close") << "{r}}" << "a lone \"}\" (write \"}}\" for a brace) at column 4" << 4;
        // Each ç takes two bytes in UTF-8, so the brace is the fifth byte but the third character;
        // a column counted in bytes would give 5.
        QTest::newRow("column in characters") << "çç{x}" << "an unknown placeholder {x} at column 3" << 3;
    }
    void errors() {
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(int, column);
        const auto read = ColorTemplate::Read(text.toStdString());
        // Checked first, because std::get below throws if the template was accepted.
        QVERIFY(std::holds_alternative<TemplateError>(read));
        QCOMPARE(QString::fromStdString(std::get<TemplateError>(read).message), message);
        // The column is also kept as a number beside the message, and the two must agree.
        QCOMPARE(std::get<TemplateError>(read).column, static_cast<std::size_t>(column));
    }

    // A spec the value cannot take: named with its placeholder and column, whichever kind.
    void badSpecs_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("start");
        QTest::newRow("float spec, whole") << "{r:.3f}" << "a bad spec \".3f\" in {r:.3f} at column 1";
        // The value's type decides: 02x suits the whole number r but not the fraction rf.
        QTest::newRow("hex spec, number") << "ab{rf:02x}" << "a bad spec \"02x\" in {rf:02x} at column 3";
        QTest::newRow("unknown type") << "{hsl_h:q}" << "a bad spec \"q\" in {hsl_h:q} at column 1";
        QTest::newRow("number spec, text") << "{hex:.3f}" << "a bad spec \".3f\" in {hex:.3f} at column 1";
        // Well formed but over the limit, so the message goes on to speak of widths; widestSpecs
        // holds the largest that pass.
        QTest::newRow("too wide") << "{r:999999999}" << "a bad spec \"999999999\" in {r:999999999} at column 1 (widths";
        QTest::newRow("too precise") << "{rf:.256f}" << "a bad spec \".256f\" in {rf:.256f} at column 1 (widths";
        // "5x" alone would be a good spec for a whole number; what is left after the type makes it
        // bad.
        QTest::newRow("trailing junk") << "{g:5x5}" << "a bad spec \"5x5\" in {g:5x5} at column 1";
    }
    void badSpecs() {
        QFETCH(QString, text);
        QFETCH(QString, start);
        const auto read = ColorTemplate::Read(text.toStdString());
        QVERIFY(std::holds_alternative<TemplateError>(read));
        const QString message = QString::fromStdString(std::get<TemplateError>(read).message);
        // Only the start is compared, as the text after the column differs with the kind of fault.
        QVERIFY2(message.startsWith(start), qPrintable(message));
    }

    // The accepted side of the limit: 255 passes, while 256 as a precision is refused in
    // badSpecs_data. The second length is 257 because "1." stands before the 255 decimals.
    void widestSpecs() {
        QCOMPARE(Written("{r:255}", Pink()).size(), std::size_t{255});
        QCOMPARE(Written("{rf:.255f}", Pink()).size(), std::size_t{257});
    }

    void limit() {
        // Room is left for the three characters of "{r}", which brings the first template to the
        // limit exactly. "{rf}" is one longer and must be refused. Parentheses matter here: braces
        // would make a list of characters instead of a repeated x.
        const std::string longest(kTemplateLimit - 3, 'x');
        QVERIFY(std::holds_alternative<ColorTemplate>(ColorTemplate::Read(longest + "{r}")));
        const auto read = ColorTemplate::Read(longest + "{rf}");
        QVERIFY(std::holds_alternative<TemplateError>(read));
        QVERIFY(std::get<TemplateError>(read).message.find("1 KiB") != std::string::npos);
    }
};

// No application object is created; the tests only convert values and text in memory.
QTEST_APPLESS_MAIN(TestColorTemplate)
#include "tst_color_template.moc"
