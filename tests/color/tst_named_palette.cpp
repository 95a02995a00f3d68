// A named palette: its file, as GIMP reads it and as other programs write it, and the
// changes a user makes, each found by colour and name, so that a change made again to
// what another Huemint wrote meanwhile changes the same colour.

#include "color/named_palette.h"

#include <QTest>

using namespace huemint::color;

namespace {

std::string_view View(const QByteArray& bytes) { return {bytes.constData(), std::size_t(bytes.size())}; }

QStringList Shown(const NamedPalette& palette) {
    QStringList shown;
    for (const PaletteColor& each : palette.Colors()) {
        shown << QString::asprintf("%02X%02X%02X", each.color.red, each.color.green, each.color.blue) + " " +
                     QString::fromStdString(each.name);
    }
    return shown;
}

}  // namespace

class TestNamedPalette : public QObject {
    Q_OBJECT

private slots:
    void written() {
        NamedPalette palette("Brand");
        palette.Add({236, 72, 153}, "brand-500");
        palette.Add({0, 0, 0});
        palette.Add({253, 242, 248}, "Rosé 🎨 light");
        QCOMPARE(QByteArray::fromStdString(WriteNamedPalette(palette)),
                 "GIMP Palette\n"
                 "Name: Brand\n"
                 "Columns: 8\n"
                 "# A Huemint palette.\n"
                 "236  72 153\tbrand-500\n"
                 "  0   0   0\n"
                 "253 242 248\tRosé 🎨 light\n");
        QCOMPARE(ReadNamedPalette(WriteNamedPalette(palette)), std::optional(palette));
    }

    // As GIMP, Inkscape and people write them: kept as they stand, whatever their names.
    void readable_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("colors");
        QTest::newRow("no name line") << QByteArray("GIMP Palette\n1 2 3\n") << "" << QStringList{"010203 "};
        QTest::newRow("names with blanks, columns, comments")
            << QByteArray("GIMP Palette\nName:  Tango Icons \nColumns: 3\n#\n252 233  79\tButter 1\n  0   0   0 Black\n")
            << "Tango Icons" << QStringList{"FCE94F Butter 1", "000000 Black"};
        QTest::newRow("the first name line names it")
            << QByteArray("GIMP Palette\nName: One\nName: Two\n") << "One" << QStringList{};
        QTest::newRow("the same colour twice, a name longer than a user may give")
            << QByteArray("GIMP Palette\n1 1 1\tx\n1 1 1\tx\n2 2 2\t" + QByteArray(100, 'n') + "\n") << ""
            << QStringList{"010101 x", "010101 x", "020202 " + QString(100, u'n')};
    }
    void readable() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        QFETCH(QStringList, colors);
        const std::optional<NamedPalette> read = ReadNamedPalette(View(bytes));
        QVERIFY(read);
        QCOMPARE(QString::fromStdString(read->Name()), name);
        QCOMPARE(Shown(*read), colors);
    }

    void cleanNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("clean");
        QTest::newRow("as it is") << "brand-500" << "brand-500";
        QTest::newRow("line ends and tabs") << "Link\tcolor\r\nhover" << "Link color  hover";
        QTest::newRow("blanks around") << "  Link  " << "Link";
        QTest::newRow("an escape") << "\x1b[31mred" << " [31mred";
        QTest::newRow("cut at 64 bytes") << QString(70, u'a') << QString(64, u'a');
        QTest::newRow("cut before a character of two bytes") << QString(63, u'a') + "é" << QString(63, u'a');
        QTest::newRow("cut before a character of four bytes") << QString(62, u'a') + "🎨" << QString(62, u'a');
    }
    void cleanNames() {
        QFETCH(QString, name);
        QFETCH(QString, clean);
        QCOMPARE(QString::fromStdString(CleanName(name.toStdString())), clean.trimmed());
    }

    // The changes find their colour by colour and name: made again to a palette another
    // program added to meanwhile, they change the same colour.
    void changesFindTheirColour() {
        NamedPalette mine("Brand");
        mine.Add({1, 1, 1}, "a");
        mine.Add({2, 2, 2}, "b");
        NamedPalette theirs = mine;
        theirs.Move({{2, 2, 2}, "b"}, 0);
        theirs.Add({3, 3, 3}, "c");
        for (NamedPalette* palette : {&mine, &theirs}) {
            palette->Rename({{1, 1, 1}, "a"}, "first");
            palette->Remove({{2, 2, 2}, "b"});
            palette->Move({{1, 1, 1}, "first"}, 99);
        }
        QCOMPARE(Shown(mine), QStringList{"010101 first"});
        QCOMPARE(Shown(theirs), (QStringList{"030303 c", "010101 first"}));

        QVERIFY(mine.Add({1, 1, 1}, "again"));  // the same colour under another name
        QVERIFY(!mine.Add({1, 1, 1}, "first"));
        QCOMPARE(mine.Colors().size(), 2u);
    }

    // Full, each colour with the longest name a user may give: still far below the 1 MiB
    // a reader takes.
    void fullPaletteTakesNoMore() {
        NamedPalette palette;
        const std::string longest(NamedPalette::kNameLimit, 'n');
        for (std::size_t n = 0; n < NamedPalette::kColorLimit; ++n) {
            QVERIFY(palette.Add({std::uint8_t(n >> 16), std::uint8_t(n >> 8), std::uint8_t(n)}, longest));
        }
        QVERIFY(!palette.Add({255, 255, 255}));
        QVERIFY(WriteNamedPalette(palette).size() < 1024 * 1024);
    }
};

QTEST_APPLESS_MAIN(TestNamedPalette)
#include "tst_named_palette.moc"
