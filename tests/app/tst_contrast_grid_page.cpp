// The contrast grid's HTML page as a browser reads it: the real program writes the page
// of a palette, headless Chromium (Debian's chromium) loads it, and each cell's computed
// colours and text must be those of the same grid in the program's CSV. Skips where
// Chromium is missing.

#include "tests/support/program_run.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using huemint::test::ProgramRun;
using huemint::test::RunHuemintWithoutDisplay;
using huemint::test::WrittenFile;

namespace {

// Loads the page in a frame and writes, as JSON, what the browser made of each cell.
const char kReader[] = R"(<!DOCTYPE html>
<html><body><pre id="out"></pre>
<iframe id="page" src="grid.html"></iframe>
<script>
document.getElementById('page').addEventListener('load', () => {
    const page = document.getElementById('page').contentDocument;
    const rows = [...page.querySelectorAll('tbody tr')].map((row) => ({
        text: row.querySelector('th').textContent,
        cells: [...row.querySelectorAll('td')].map((cell) => {
            const style = page.defaultView.getComputedStyle(cell);
            return {text: cell.textContent, color: style.color, background: style.backgroundColor};
        }),
    }));
    const columns = [...page.querySelectorAll('thead th')].slice(1).map((th) => th.textContent);
    document.getElementById('out').textContent = JSON.stringify({columns, rows});
});
</script></body></html>
)";

// "rgb(118, 118, 118)" as "#767676".
QString HexOf(const QString& computed) {
    // A computed colour that is not fully opaque reads "rgba(...)" and does not match. It is
    // returned as it stands, so the comparison fails and shows what the browser had.
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral(R"(^rgb\((\d+), (\d+), (\d+)\)$)")).match(computed);
    if (!match.hasMatch()) {
        return computed;
    }
    // Two digits with a leading zero keep the length fixed: 0, 78, 253 becomes #004EFD.
    return QString::asprintf("#%02X%02X%02X", match.captured(1).toInt(), match.captured(2).toInt(),
                             match.captured(3).toInt());
}

// Undoes the escaping of text in the dumped page. The ampersand comes last: done first, it would
// turn "&amp;lt;" into "&lt;" and then wrongly into "<".
QString Unescaped(QString text) {
    return text.replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&amp;"), QLatin1String("&"));
}

}  // namespace

// The program writes one grid twice, as HTML and as CSV. Chromium loads the HTML in the frame of
// kReader's page, whose script puts the computed cells as JSON into its own document; the dump of
// that document is parsed and walked beside the CSV lines. The CSV serves as the reference, so
// this test shows that the two exports agree, not that the ratios are right.
class TestContrastGridPage : public QObject {
    Q_OBJECT

private slots:
    void readsAsTheGrid_data() {
        QTest::addColumn<QStringList>("options");
        QTest::newRow("as most see it") << QStringList{};
        QTest::newRow("deuteranopia") << QStringList{"--simulate", "deuteranopia"};
    }
    void readsAsTheGrid() {
        QFETCH(QStringList, options);
        const QString chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
        if (chromium.isEmpty()) {
            QSKIP("chromium is not installed");
        }
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // The list mixes opaque and translucent colours, so the cells must show painted colours
        // and not merely those written. The two opacities become the last digits of the names
        // below: 60% is 99 and 50% is 80 in hex.
        const QString palette = WrittenFile(folder.filePath(QStringLiteral("palette.css")),
                                            "white #767676 rgb(0 0 0 / 60%) #ff33ab rgb(0 78 253 / 50%)\n");
        QVERIFY(!palette.isEmpty());
        // Both exports start from these arguments, so they describe the same palette with the same
        // simulation.
        const QStringList grid = QStringList{"--contrast-grid", palette} + options;

        const ProgramRun html = RunHuemintWithoutDisplay(grid + QStringList{"--as", "html"});
        QCOMPARE(html.exitCode, 0);
        // Standalone: nothing loaded from elsewhere.
        QVERIFY(!html.out.contains("src=") && !html.out.contains("href=") && !html.out.contains("url("));
        // The name and folder matter: kReader's frame loads "grid.html" relative to its own page.
        QVERIFY(!WrittenFile(folder.filePath(QStringLiteral("grid.html")), html.out).isEmpty());
        const QString reader = WrittenFile(folder.filePath(QStringLiteral("reader.html")), kReader);
        QVERIFY(!reader.isEmpty());

        // Chromium treats local files as strangers to each other, so without
        // --allow-file-access-from-files the script could not look into the frame. The profile
        // lies in the temporary folder, apart from any the user has. --dump-dom prints the
        // document as the script left it.
        QStringList arguments{"--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                              "--disable-component-update", "--disable-sync", "--allow-file-access-from-files",
                              "--user-data-dir=" + folder.filePath(QStringLiteral("profile")), "--dump-dom",
                              QUrl::fromLocalFile(reader).toString()};
        if (geteuid() == 0) {
            arguments.prepend(QStringLiteral("--no-sandbox"));  // Chromium refuses its sandbox to root
        }
        QProcess browser;
        browser.start(chromium, arguments);
        const ProgramRun dumped = huemint::test::Finish(browser, std::chrono::seconds(60));
        QCOMPARE(dumped.exitCode, 0);
        // The dot does not match a newline, which is enough because JSON.stringify writes
        // everything on one line. If the script wrote nothing, the empty element still matches,
        // and the comparison of the columns fails instead.
        const QRegularExpressionMatch json =
            QRegularExpression(QStringLiteral("<pre id=\"out\">(.*)</pre>")).match(QString::fromUtf8(dumped.out));
        QVERIFY2(json.hasMatch(), dumped.out.constData());
        const QJsonObject read = QJsonDocument::fromJson(Unescaped(json.captured(1)).toUtf8()).object();

        // The grid as the program's CSV gives it: a line for each pair.
        const ProgramRun csv = RunHuemintWithoutDisplay(grid + QStringList{"--as", "csv"});
        QCOMPARE(csv.exitCode, 0);
        QList<QByteArray> pairs = csv.out.split('\n');
        // The header goes first, then the empty piece after the last newline. The CR at the end of
        // each line stays until the line is trimmed below.
        pairs.removeFirst();
        pairs.removeAll(QByteArray());
        // The palette's colours in file order, as the program names them. Five colours give 5 × 4
        // = 20 pairs, the diagonal left out.
        const QStringList colors{"#FFFFFF", "#767676", "#00000099", "#FF33AB", "#004EFD80"};
        QCOMPARE(pairs.size(), colors.size() * (colors.size() - 1));

        QStringList columns;
        for (const QJsonValue column : read[QStringLiteral("columns")].toArray()) {
            columns << column.toString();
        }
        QCOMPARE(columns, colors);
        const QJsonArray rows = read[QStringLiteral("rows")].toArray();
        QCOMPARE(rows.size(), colors.size());
        int pair = 0;
        for (int text = 0; text < rows.size(); ++text) {
            const QJsonObject row = rows[text].toObject();
            QCOMPARE(row[QStringLiteral("text")].toString(), colors[text]);
            const QJsonArray cells = row[QStringLiteral("cells")].toArray();
            QCOMPARE(cells.size(), colors.size());
            for (int background = 0; background < cells.size(); ++background) {
                const QJsonObject cell = cells[background].toObject();
                if (text == background) {
                    QCOMPARE(cell[QStringLiteral("text")].toString(), QStringLiteral("\u2014"));
                    continue;
                }
                // text,background,drawn_text,drawn_background,ratio,result
                const QStringList expected = QString::fromUtf8(pairs[pair++].trimmed()).split(u',');
                // Checks that the line is for this very cell before its other fields are used, so
                // a different order in the CSV shows as such and not as wrong colours.
                QCOMPARE(expected.mid(0, 2), (QStringList{colors[text], colors[background]}));
                QCOMPARE(HexOf(cell[QStringLiteral("color")].toString()), expected[2]);
                QCOMPARE(HexOf(cell[QStringLiteral("background")].toString()), expected[3]);
                // The page joins what the CSV keeps in two fields: 4.54 and AA read "4.54:1 AA" in
                // the cell.
                QCOMPARE(cell[QStringLiteral("text")].toString(), expected[4] + QStringLiteral(":1 ") + expected[5]);
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestContrastGridPage)
#include "tst_contrast_grid_page.moc"
