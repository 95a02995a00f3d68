// Exporting the history's colours, and finding the colours of a file to import.

#include "color/color_export.h"
#include "color/palette_file.h"

#include <QTest>

using namespace huemint::color;

namespace {

const std::vector<HistoryEntry> kEntries = {{{255, 51, 171}, true}, {{0, 128, 0}, false}};

std::string_view View(const QByteArray& bytes) { return {bytes.constData(), std::size_t(bytes.size())}; }

QString Show(const std::vector<Rgb>& colors) {
    QStringList shown;
    for (const Rgb c : colors) {
        shown << QString::asprintf("%02X%02X%02X", c.red, c.green, c.blue);
    }
    return shown.join(' ');
}

}  // namespace

class TestHistoryExport : public QObject {
    Q_OBJECT

private slots:
    void exported_data() {
        QTest::addColumn<int>("form");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("GIMP palette") << int(ExportForm::GimpPalette)
                                      << QByteArray::fromStdString(WritePalette(kEntries));
        QTest::newRow("CSS custom properties")
            << int(ExportForm::CssCustomProperties) << QByteArray(":root {\n  --color-1: #ff33ab;\n  --color-2: #008000;\n}\n");
        QTest::newRow("plain text") << int(ExportForm::PlainText) << QByteArray("#FF33AB\n#008000\n");
    }
    void exported() {
        QFETCH(int, form);
        QFETCH(QByteArray, text);
        QCOMPARE(QByteArray::fromStdString(ExportColors(kEntries, ExportForm(form))), text);
    }

    // What Huemint exports it imports again, in the same order.
    void exportedImported_data() {
        QTest::addColumn<int>("form");
        QTest::newRow("GIMP palette") << int(ExportForm::GimpPalette);
        QTest::newRow("CSS custom properties") << int(ExportForm::CssCustomProperties);
        QTest::newRow("plain text") << int(ExportForm::PlainText);
    }
    void exportedImported() {
        QFETCH(int, form);
        const ImportResult result = ImportColors(ExportColors(kEntries, ExportForm(form)));
        QCOMPARE(Show(result.colors), "FF33AB 008000");
        QCOMPARE(result.badLines, std::vector<int>{});
    }

    // Plain text in each form that style sheets read imports as the same colours.
    void eachFormImported() {
        for (const ColorForm& form : ColorForms()) {
            if (form.css && form.name != "name") {
                const ImportResult result = ImportColors(ExportColors(kEntries, ExportForm::PlainText, form));
                QVERIFY2(Show(result.colors) == "FF33AB 008000" && result.badLines.empty(), form.name.data());
            }
        }
        QCOMPARE(QByteArray::fromStdString(ExportColors(kEntries, ExportForm::PlainText, *FindColorForm("cmyk"))),
                 QByteArray("cmyk(0% 80% 32.9% 0%)\ncmyk(100% 0% 100% 49.8%)\n"));
    }

    void imported_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("colors");
        QTest::addColumn<QList<int>>("badLines");
        QTest::newRow("one a line, any form Paste Color reads")
            << QByteArray("#f3a\nrgb(0, 128, 0)\nhsl(240 100% 50%)\nHotPink\noklch(62.8% 0.2577 29.23)\n")
            << "FF33AA 008000 0000FF FF69B4 FF0000" << QList<int>{};
        QTest::newRow("several on a line, in order")
            << QByteArray("a { color: #ff33ab; background: rgb(0 128 0 / 50%); border: 1px solid navy }\n")
            << "FF33AB 008000 000080" << QList<int>{};
        QTest::newRow("inside other functions") << QByteArray("background: linear-gradient(90deg, red, #00f 40%);\n")
                                                << "FF0000 0000FF" << QList<int>{};
        QTest::newRow("words and selectors are no colours")
            << QByteArray("body {\n  margin: 0; transparent\n}\n#header .title { color: white }\n")
            << "FFFFFF" << QList<int>{};
        QTest::newRow("lines that do not read")
            << QByteArray("#ff33ab\n#ff33a\nrgb(1 2)\nhotpnk\n  ok: #008000, rgb(300\n\n#FF33AG\n")
            << "FF33AB 008000" << QList<int>{2, 3, 4, 5, 7};
        QTest::newRow("CR LF and a byte order mark") << QByteArray("\xEF\xBB\xBF#010203\r\n#040506\r\n")
                                                     << "010203 040506" << QList<int>{};
        QTest::newRow("a GIMP palette by its lines")
            << QByteArray("GIMP Palette\nName: x\n# red\n1 2 3\tcyan\n300 0 0\n4 5 6\n") << "010203 040506"
            << QList<int>{5};
        QTest::newRow("empty") << QByteArray() << "" << QList<int>{};
    }
    void imported() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, colors);
        QFETCH(QList<int>, badLines);
        const ImportResult result = ImportColors(View(bytes));
        QCOMPARE(result.refused, std::nullopt);
        QCOMPARE(Show(result.colors), colors);
        QCOMPARE(QList<int>(result.badLines.begin(), result.badLines.end()), badLines);
    }

    void refused_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("refusal");
        QTest::newRow("over 1 MiB") << QByteArray(qsizetype(kLargestPaletteFile) + 1, '\n')
                                    << int(ImportRefusal::TooLarge);
        QTest::newRow("NUL") << QByteArray("#ff33ab\n") + '\0' << int(ImportRefusal::NotText);
        QTest::newRow("binary") << QByteArray::fromHex("89504e470d0a1a0a") << int(ImportRefusal::NotText);
        QTest::newRow("invalid UTF-8") << QByteArray("#ff33ab \xFF\n") << int(ImportRefusal::NotText);
    }
    void refused() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, refusal);
        const ImportResult result = ImportColors(View(bytes));
        QCOMPARE(result.refused, std::optional(ImportRefusal(refusal)));
        QVERIFY(result.colors.empty());
    }

    void skippedLinesNamedFirstFew_data() {
        QTest::addColumn<QList<int>>("lines");
        QTest::addColumn<QString>("message");
        QTest::newRow("one") << QList<int>{4} << "1 line was skipped, as Huemint could not read a color there: line 4.";
        QTest::newRow("seven")
            << QList<int>{2, 3, 5, 8, 13, 21, 34}
            << "7 lines were skipped, as Huemint could not read a color there: lines 2, 3, 5, 8, 13 and 2 more.";
    }
    void skippedLinesNamedFirstFew() {
        QFETCH(QList<int>, lines);
        QFETCH(QString, message);
        QCOMPARE(QString::fromStdString(SkippedLinesMessage({lines.begin(), lines.end()})), message);
    }
};

QTEST_APPLESS_MAIN(TestHistoryExport)
#include "tst_history_export.moc"
