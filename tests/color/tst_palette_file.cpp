// The history's file: written as a GIMP palette and read back, strictly, so that a file
// damaged or not ours is never taken for an empty history; a named palette's file is read
// as strictly.

#include "color/named_palette.h"
#include "color/palette_file.h"

#include <QTest>

using namespace huemint::color;

Q_DECLARE_METATYPE(std::vector<HistoryEntry>)

namespace {

std::string_view View(const QByteArray& bytes) { return {bytes.constData(), std::size_t(bytes.size())}; }

}  // namespace

class TestPaletteFile : public QObject {
    Q_OBJECT

private slots:
    void written() {
        const std::string text = WritePalette({{{255, 51, 171}, true}, {{0, 128, 0}, false}});
        QCOMPARE(QByteArray::fromStdString(text),
                 "GIMP Palette\n"
                 "Name: Huemint history\n"
                 "Columns: 8\n"
                 "# Huemint's colour history, newest first; \"pinned\" after a colour's hex marks it pinned.\n"
                 "255  51 171\t#FF33AB pinned\n"
                 "  0 128   0\t#008000\n");
    }

    void readBack_data() {
        QTest::addColumn<std::vector<HistoryEntry>>("entries");
        QTest::newRow("empty") << std::vector<HistoryEntry>{};
        QTest::newRow("black and white, pinned and not")
            << std::vector<HistoryEntry>{{{0, 0, 0}, false}, {{255, 255, 255}, true}};
        std::vector<HistoryEntry> full;
        for (int n = 0; n < 130; ++n) {
            full.push_back({{std::uint8_t(n * 7), std::uint8_t(255 - n), std::uint8_t(n * 31)}, n % 4 == 0});
        }
        QTest::newRow("a full history with pinned colours") << full;
    }
    void readBack() {
        QFETCH(std::vector<HistoryEntry>, entries);
        const std::optional<std::vector<HistoryEntry>> read = ReadPalette(WritePalette(entries));
        QVERIFY(read);
        QCOMPARE(*read, entries);
    }

    // Palettes as other programs and people write them.
    void readable_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("colors");  // hex, "p" after a pinned one
        QTest::newRow("header only") << QByteArray("GIMP Palette\n") << "";
        QTest::newRow("padded, names with spaces")
            << QByteArray("GIMP Palette\nName: Web\nColumns: 16\n#\n  0   0   0\tBlack\n255 255 255 Pure white\n")
            << "000000 FFFFFF";
        QTest::newRow("no name, tabs, blank lines") << QByteArray("GIMP Palette\n\n1\t2\t3\n\n") << "010203";
        QTest::newRow("CR LF line ends") << QByteArray("GIMP Palette\r\n10 20 30\tx pinned\r\n") << "0A141Ep";
        QTest::newRow("UTF-8 names") << QByteArray("GIMP Palette\n200 100 50\tRos\xC3\xA9 \xF0\x9F\x8E\xA8\n")
                                     << "C86432";
        QTest::newRow("only the last word pins")
            << QByteArray("GIMP Palette\n1 1 1\tpinned no\n2 2 2\tunpinned\n3 3 3\tpinned\n") << "010101 020202 030303p";
    }
    void readable() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, colors);
        const std::optional<std::vector<HistoryEntry>> read = ReadPalette(View(bytes));
        QVERIFY(read);
        QStringList shown;
        for (const HistoryEntry& e : *read) {
            shown << QString::asprintf("%02X%02X%02X", e.color.red, e.color.green, e.color.blue) + (e.pinned ? "p" : "");
        }
        QCOMPARE(shown.join(' '), colors);
    }

    void unreadable_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not a palette") << QByteArray("red\ngreen\n");
        QTest::newRow("header in other case") << QByteArray("gimp palette\n1 2 3\n");
        QTest::newRow("cut short in a line") << QByteArray("GIMP Palette\n255 51 171\t#FF33AB\n0 12");
        QTest::newRow("cut short after a number") << QByteArray("GIMP Palette\n255 51\n");
        QTest::newRow("a value over 255") << QByteArray("GIMP Palette\n256 0 0\n");
        QTest::newRow("a negative value") << QByteArray("GIMP Palette\n0 -1 0\n");
        QTest::newRow("four digits") << QByteArray("GIMP Palette\n0255 0 0\n");
        QTest::newRow("letters in a number") << QByteArray("GIMP Palette\n12a 0 0\n");
        QTest::newRow("a number run into the name") << QByteArray("GIMP Palette\n1 2 3x\n");
        QTest::newRow("NUL") << QByteArray("GIMP Palette\n1 2 3\tab") + '\0' + "c\n";
        QTest::newRow("a control character") << QByteArray("GIMP Palette\n1 2 3\t\x1B[0m\n");
        QTest::newRow("binary") << QByteArray::fromHex("89504e470d0a1a0a0000000d49484452");
        QTest::newRow("invalid UTF-8") << QByteArray("GIMP Palette\n1 2 3\t\xC3\x28\n");
        QTest::newRow("overlong UTF-8") << QByteArray("GIMP Palette\n1 2 3\t\xC0\xAF\n");
        QTest::newRow("a UTF-8 surrogate") << QByteArray("GIMP Palette\n1 2 3\t\xED\xA0\x80\n");
        QTest::newRow("UTF-8 cut short") << QByteArray("GIMP Palette\n1 2 3\t\xE2\x82\n");
        QTest::newRow("UTF-16") << QByteArray("\xFF\xFEG\0I\0M\0P\0\n\0", 12);
        QByteArray large = "GIMP Palette\n";
        while (large.size() <= qsizetype(kLargestPaletteFile)) {
            large += "255 255 255\t#FFFFFF\n";
        }
        QTest::newRow("over 1 MiB") << large;
    }
    void unreadable() {
        QFETCH(QByteArray, bytes);
        QCOMPARE(ReadPalette(View(bytes)), std::nullopt);
        QCOMPARE(ReadNamedPalette(View(bytes)), std::nullopt);
    }
};

QTEST_APPLESS_MAIN(TestPaletteFile)
#include "tst_palette_file.moc"
