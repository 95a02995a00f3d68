// The contrast grid: each pair measured as Check Contrast measures it, its mark, the
// filters and the simulation; the colours read from a palette file; the Markdown and
// CSV exports of a small grid, as a user pastes them. The HTML page is read by Chromium
// in tests/app/tst_contrast_command.cpp.

#include "color/contrast_grid.h"

#include <QTest>

using namespace huemint::color;

namespace {

constexpr Rgba kWhiteText{{255, 255, 255}};
constexpr Rgba kGrey{{118, 118, 118}};     // #767676: 4.54 on white
constexpr Rgba kLightGrey{{148, 148, 148}};  // #949494: 3.03 on white
constexpr Rgba kDarkGrey{{89, 89, 89}};    // #595959: 7.00 on white
constexpr Rgba kHalfBlack{{0, 0, 0}, 128};

}  // namespace

class TestContrastGrid : public QObject {
    Q_OBJECT

private slots:
    // Every cell is Check Contrast's painted ratio of its pair; the mark is the best level,
    // decided on the unrounded ratio; the diagonal is no pair.
    void cellsAreTheirPairs() {
        const std::vector<Rgba> colors = {kWhiteText, kGrey, kLightGrey, kDarkGrey, kHalfBlack};
        const ContrastGrid grid = ComputeGrid(colors);
        QCOMPARE(grid.cells.size(), colors.size() * colors.size());
        for (std::size_t text = 0; text < colors.size(); ++text) {
            for (std::size_t background = 0; background < colors.size(); ++background) {
                const GridCell& cell = grid.At(text, background);
                const ContrastCheck check = CheckContrast(colors[text], colors[background]);
                QCOMPARE(cell.ratio, check.ratio);
                QCOMPARE(cell.text, check.text);
                QCOMPARE(cell.background, check.background);
                QCOMPARE(cell.shown, text != background);
            }
        }
        QCOMPARE(grid.At(1, 0).mark, GridMark::AA);
        QCOMPARE(grid.At(2, 0).mark, GridMark::LargeAA);
        QCOMPARE(grid.At(3, 0).mark, GridMark::AAA);
        QCOMPARE(grid.At(2, 1).mark, GridMark::Fails);
        QCOMPARE(grid.At(1, 0).Label(), std::string("4.54:1 AA"));
        QCOMPARE(grid.At(4, 0).text, (Rgb{127, 127, 127}));  // black at 128/255 painted on white
    }

    // The filters hide the pairs below their level; a simulation measures the pairs as seen.
    void filtersAndSimulation() {
        const std::vector<Rgba> colors = {kWhiteText, kGrey, kLightGrey, kDarkGrey};
        const ContrastGrid aa = ComputeGrid(colors, Vision::Typical, GridFilter::PassesAA);
        const ContrastGrid large = ComputeGrid(colors, Vision::Typical, GridFilter::PassesLargeAA);
        for (std::size_t i = 0; i < aa.cells.size(); ++i) {
            const bool pair = i % (colors.size() + 1) != 0;
            QCOMPARE(aa.cells[i].shown, pair && aa.cells[i].ratio >= 4.5);
            QCOMPARE(large.cells[i].shown, pair && large.cells[i].ratio >= 3);
        }
        const ContrastGrid red = ComputeGrid({Rgba{{255, 0, 0}}, Rgba{{0, 0, 0}}}, Vision::Protanopia);
        QCOMPARE(red.At(0, 1).text, Simulate(Vision::Protanopia, {255, 0, 0}));
        QCOMPARE(red.At(0, 1).mark, GridMark::LargeAA);  // AA as typically seen
    }

    void readsPaletteFiles_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("colors");  // or the message
        QTest::newRow("GIMP palette, a colour twice")
            << QByteArray("GIMP Palette\nName: p\n# comment\n255 255 255\tWhite\n118 118 118 grey\n255 255 255\n")
            << QStringList{"#FFFFFF", "#767676"};
        QTest::newRow("a style sheet")
            << QByteArray(":root {\n  --red: #ff33ab; /* tan */\n  color: rgb(0 0 0 / 50%);\n}\n"
                          ".white { background: hsl(120 100% 25%), white; }\n")
            << QStringList{"#FF33AB", "#00000080", "#008000", "#FFFFFF"};
        QTest::newRow("a list") << QByteArray("red\r\n#00f\r\nnot a colour 12\r\n")
                                << QStringList{"#FF0000", "#0000FF"};
        QTest::newRow("a damaged palette") << QByteArray("GIMP Palette\n300 0 0\n")
                                           << QStringList{"the GIMP palette cannot be read"};
        QTest::newRow("no colour") << QByteArray("color: ;\n") << QStringList{"the file holds no color"};
        QTest::newRow("not text") << QByteArray("red\0blue", 8)
                                  << QStringList{"the file is not a palette or a text of CSS colors"};
        QByteArray many;
        for (int i = 0; i <= 50; ++i) {
            many += QByteArray::number(i) + " 0 0\n";
        }
        QTest::newRow("51 colours") << "GIMP Palette\n" + many
                                    << QStringList{"the file holds 51 colors; a grid takes at most 50"};
        many.chop(many.size() - many.lastIndexOf("50 0 0"));
        QTest::newRow("50 colours") << "GIMP Palette\n" + many << QStringList{};
    }
    void readsPaletteFiles() {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, colors);
        std::string message;
        const std::optional<std::vector<Rgba>> read = ReadGridColors({file.constData(), std::size_t(file.size())}, message);
        if (!read) {
            QCOMPARE(QStringList{QString::fromStdString(message)}, colors);
            return;
        }
        if (colors.isEmpty()) {
            QCOMPARE(read->size(), kGridColorLimit);
            return;
        }
        QStringList names;
        for (const Rgba& color : *read) {
            names << QString::fromStdString(FormatHexRgba(color));
        }
        QCOMPARE(names, colors);
    }

    void exports() {
        const ContrastGrid grid = ComputeGrid({kWhiteText, kGrey, kLightGrey}, Vision::Typical, GridFilter::PassesLargeAA);
        QCOMPARE(QString::fromStdString(GridMarkdown(grid)),
                 QStringLiteral("Contrast grid: text (rows) on background (columns), only pairs that pass AA for large "
                                "text\n\n"
                                "| Text \\ Background | #FFFFFF | #767676 | #949494 |\n"
                                "|---|---|---|---|\n"
                                "| #FFFFFF | \u2014 | 4.54:1 AA | 3.03:1 AA large |\n"
                                "| #767676 | 4.54:1 AA | \u2014 | |\n"
                                "| #949494 | 3.03:1 AA large | | \u2014 |\n"));
        // Red has the luminance of the grey black at half opacity paints on white: without
        // colour the two are one grey.
        const ContrastGrid seen = ComputeGrid({Rgba{{255, 0, 0}}, kHalfBlack}, Vision::Achromatopsia);
        QCOMPARE(QString::fromStdString(GridCsv(seen)),
                 QStringLiteral("text,background,drawn_text,drawn_background,ratio,result\r\n"
                                "#FF0000,#00000080,#7F7F7F,#7F7F7F,1.00,fails\r\n"
                                "#00000080,#FF0000,#3C3C3C,#7F7F7F,2.75,fails\r\n"));
    }
};

QTEST_APPLESS_MAIN(TestContrastGrid)
#include "tst_contrast_grid.moc"
