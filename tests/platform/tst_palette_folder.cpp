// The palettes' folder: a file for each palette, named after it and made safe, never
// another palette's; listed by the names in the files; deleted into deleted/ and brought
// back from there, bytes unchanged.

#include "platform/palette_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using huemint::platform::PaletteFolder;
using huemint::platform::PaletteStore;

namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList Names(const PaletteFolder& folder) {
    QStringList names;
    for (const PaletteFolder::Listed& each : folder.List()) {
        names << each.name;
    }
    return names;
}

}  // namespace

class TestPaletteFolder : public QObject {
    Q_OBJECT

private slots:
    void safeFileNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::newRow("plain") << "Brand" << "Brand.gpl";
        QTest::newRow("letters of any script") << "Marca Ñandú 色" << "Marca Ñandú 色.gpl";
        QTest::newRow("path separators and ..") << "../../etc/passwd" << "-..-etc-passwd.gpl";
        QTest::newRow("a backslash path") << "..\\..\\Windows\\x" << "-..-Windows-x.gpl";
        QTest::newRow("only dots") << ".." << "palette.gpl";
        QTest::newRow("hidden") << ".brand" << "brand.gpl";
        QTest::newRow("control characters") << "a\tb\nc\x7f" << "a-b-c-.gpl";
        QTest::newRow("characters Windows refuses") << "a:b*c?d\"e<f>g|h" << "a-b-c-d-e-f-g-h.gpl";
        QTest::newRow("blanks and dots at the end") << "  brand. . " << "brand.gpl";
        QTest::newRow("a device name") << "con" << "con-.gpl";
        QTest::newRow("a device name with a suffix") << "LPT1.txt" << "LPT1.txt-.gpl";
        QTest::newRow("empty") << "" << "palette.gpl";
        QTest::newRow("long") << QString(100, u'x') << QString(64, u'x') + ".gpl";
        QTest::newRow("long, cut before a pair") << QString(63, u'x') + QString::fromUtf8("😀") << QString(63, u'x') + ".gpl";
    }
    void safeFileNames() {
        QFETCH(QString, name);
        QFETCH(QString, file);
        QTemporaryDir dir;
        const PaletteFolder folder(dir.path());
        QCOMPARE(QFileInfo(folder.FreePath(name)).fileName(), file);
        QCOMPARE(QFileInfo(folder.FreePath(name)).path(), dir.path());
    }

    // Names that are one file name once made safe, or that differ by case only, each get
    // a file of their own; each keeps its own name in its file.
    void namesMadeAlikeKeepTheirFiles() {
        QTemporaryDir dir;
        const PaletteFolder folder(dir.filePath("palettes"));
        const QStringList names = {"a/b", "a\\b", "A-B", "a-b"};
        QStringList files;
        for (const QString& name : names) {
            const std::optional<QString> path = folder.Create(name);
            QVERIFY(path);
            files << QFileInfo(*path).fileName();
            PaletteStore(*path).Change([&name](huemint::color::NamedPalette& p) { p.Add({1, 2, 3}, name.toStdString()); });
        }
        QCOMPARE(files, (QStringList{"a-b.gpl", "a-b-2.gpl", "A-B-3.gpl", "a-b-4.gpl"}));
        QCOMPARE(Names(folder), (QStringList{"A-B", "a-b", "a/b", "a\\b"}));  // by name, case aside
        for (const QString& name : names) {
            const std::optional<QString> found = folder.Find(name);
            QVERIFY(found);
            QCOMPARE(QString::fromStdString(PaletteStore(*found).Palette().Colors().front().name), name);
        }
        QCOMPARE(folder.Find("a-b-2"), std::optional(dir.filePath("palettes/a-b-2.gpl")));  // by its file, too
        QCOMPARE(folder.Find("brand"), std::nullopt);
    }

    // A deleted palette leaves the list, its file kept in deleted/ byte for byte, and
    // comes back where it was, or beside a palette that took its name meanwhile.
    void deletedKeptAndRestored() {
        QTemporaryDir dir;
        const PaletteFolder folder(dir.path());
        const QString path = *folder.Create("Brand");
        PaletteStore(path).Change([](huemint::color::NamedPalette& p) { p.Add({236, 72, 153}, "brand-500"); });
        const QByteArray bytes = ReadAll(path);
        const std::optional<QString> deleted = folder.Delete(path);
        QVERIFY(deleted);
        QCOMPARE(*deleted, dir.filePath("deleted/Brand.gpl"));
        QCOMPARE(ReadAll(*deleted), bytes);
        QVERIFY(!QFile::exists(path));
        QCOMPARE(Names(folder), QStringList{});

        QCOMPARE(folder.Restore(*deleted, path), std::optional(path));
        QCOMPARE(ReadAll(path), bytes);
        QCOMPARE(Names(folder), QStringList{"Brand"});

        // Deleted again, twice over: each file kept; one restored beside its new namesake.
        const QString first = *folder.Delete(path);
        QVERIFY(folder.Create("Brand"));
        const QString second = *folder.Delete(path);
        QCOMPARE(second, dir.filePath("deleted/Brand-2.gpl"));
        QVERIFY(folder.Create("Brand"));
        QCOMPARE(folder.Restore(first, path), std::optional(dir.filePath("Brand-2.gpl")));
        QCOMPARE(ReadAll(dir.filePath("Brand-2.gpl")), bytes);
        QCOMPARE(Names(folder), (QStringList{"Brand", "Brand"}));
    }
};

QTEST_GUILESS_MAIN(TestPaletteFolder)
#include "tst_palette_folder.moc"
