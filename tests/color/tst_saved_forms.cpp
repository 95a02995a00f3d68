// The saved forms' file: what it reads, what it refuses as a whole (so that the store sets
// it aside rather than write over it), and forms with every character escaping touches
// written and read back as they were.

#include "color/saved_forms.h"

#include <QTest>

using namespace huemint::color;

// Gives ReadSavedForms and WriteSavedForms small files held in memory. A file is a header line and
// then one form a line: name, flag and text, separated by tabs, with backslash escapes for
// characters that would break that layout. Reading is all or nothing, so one bad line gives
// nullopt instead of the forms that did read.
class TestSavedForms : public QObject {
    Q_OBJECT

private slots:
    void reads() {
        // C++ escaping lies on top of the file's own: the file holds a backslash and "t", read as
        // a tab, then two backslashes, read as one. The lines also mix CR LF and LF.
        const auto forms = ReadSavedForms("# Huemint forms 1\r\nSwift\t1\tColor({rf})\r\nraw\t0\t{r}\\t{g}\\\\\n");
        QVERIFY(forms.has_value());
        QCOMPARE(forms->size(), std::size_t{2});
        QCOMPARE(forms->at(0), (SavedForm{"Swift", "Color({rf})", true}));
        QCOMPARE(QString::fromStdString(forms->at(1).text), QStringLiteral("{r}\t{g}\\"));
        QVERIFY(!forms->at(1).copyAs);
        // The header alone is a valid file without forms, unlike the empty file refused below.
        QCOMPARE(ReadSavedForms("# Huemint forms 1\n"), std::optional<SavedForms>(SavedForms{}));
    }

    void refuses_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("no header") << QByteArray("Swift\t1\t{r}\n");
        QTest::newRow("another header") << QByteArray("# Huemint forms 2\n");
        QTest::newRow("one field") << QByteArray("# Huemint forms 1\nSwift\n");
        QTest::newRow("two fields") << QByteArray("# Huemint forms 1\nSwift\t1\n");
        QTest::newRow("flag 2") << QByteArray("# Huemint forms 1\nSwift\t2\t{r}\n");
        // Starts with a valid 1, so the whole field has to be compared, not just its first
        // character.
        QTest::newRow("long flag") << QByteArray("# Huemint forms 1\nSwift\t10\t{r}\n");
        QTest::newRow("empty name") << QByteArray("# Huemint forms 1\n\t1\t{r}\n");
        QTest::newRow("unknown escape") << QByteArray("# Huemint forms 1\nSwift\t1\t\\q\n");
        QTest::newRow("lone backslash") << QByteArray("# Huemint forms 1\nSwift\t1\t{r}\\\n");
        // Blank lines are not skipped here, as they are in a palette file.
        QTest::newRow("blank line") << QByteArray("# Huemint forms 1\n\nSwift\t1\t{r}\n");
    }
    void refuses() {
        QFETCH(QByteArray, bytes);
        QVERIFY(!ReadSavedForms(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))));
    }

    void writesWhatReadsBack() {
        // The hard cases: a tab in a name, both line end characters, a backslash before "t" that
        // must not turn into a tab, and a backslash right before the separator. The last text is
        // empty, which is allowed; an empty name is not.
        const SavedForms forms = {{"Tab\tname", "line\nbreak\r{r}\\t", true},
                                  {"ç plain", "{{{HEX}}}", false},
                                  {"trailing\\", "", true}};
        const std::string text = WriteSavedForms(forms);
        QVERIFY(text.starts_with(std::string(kSavedFormsHeader) + "\n"));
        QCOMPARE(ReadSavedForms(text), std::optional<SavedForms>(forms));
        // The result points into the vector passed in, so it is valid only while that vector lives
        // unchanged. Names match by exact case.
        QCOMPARE(FindSavedForm(forms, "ç plain"), &forms[1]);
        QCOMPARE(FindSavedForm(forms, "Ç plain"), nullptr);
    }
};

QTEST_APPLESS_MAIN(TestSavedForms)
#include "tst_saved_forms.moc"
