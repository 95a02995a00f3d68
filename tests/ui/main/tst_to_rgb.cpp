// To RGB: the hex entry checked, then the boxes, bars, swatch and clipboard written.

#include "main_window_fixture.h"

#include <QTest>

using namespace huemint;
using platform::Message;
using platform::MessageIcon;

namespace {

const Message kFormatPrompt{"Huemint Tip...",
                            {"Hex value should be 6 characters long, unless you prepend the value with a \"#\".",
                             "In other words, enter in the format of...", "xxxxxx", "OR", "#xxxxxx"},
                            MessageIcon::None};
const Message kInvalidCharacter{"Huemint",
                                {"You may have entered an invalid character.",
                                 "Hex character values range [0-9] and [a-f] or [A-F]", "",
                                 "Try again with a value such as #FF33ab."},
                                MessageIcon::None};

// Typed when the keyboard can type it, pasted otherwise.
void TypeHex(test::MainWindowFixture& f, const QString& entry) {
    QLineEdit* hex = f.box("txtHex");
    hex->selectAll();
    QTest::keyClick(hex, Qt::Key_Delete);
    if (entry.toLatin1() == entry.toUtf8()) {
        QTest::keyClicks(hex, entry);
    } else {
        hex->insert(entry);
    }
}

}  // namespace

class TestToRgb : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { app::SetUp(*qApp); }

    void rejects_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<Message>("message");
        QTest::newRow("empty") << "" << kFormatPrompt;
        QTest::newRow("1 character") << "F" << kFormatPrompt;
        QTest::newRow("2 characters") << "FF" << kFormatPrompt;
        QTest::newRow("3 characters") << "FF3" << kFormatPrompt;
        QTest::newRow("4 characters") << "#FF3" << kFormatPrompt;
        QTest::newRow("5 characters") << "FF33A" << kFormatPrompt;
        QTest::newRow("7 without hash") << "1234567" << kFormatPrompt;
        QTest::newRow("hash inside 6") << "12#456" << kFormatPrompt;
        QTest::newRow("second hash") << "#12#456" << kInvalidCharacter;
        QTest::newRow("blank in body") << "#12 456" << kInvalidCharacter;
        QTest::newRow("G at the end") << "#12345G" << kInvalidCharacter;
        QTest::newRow("non-ASCII") << QString::fromUtf8("#12345\xc3\xa9") << kInvalidCharacter;
    }
    void rejects() {
        QFETCH(QString, entry);
        QFETCH(Message, message);
        test::MainWindowFixture f;
        TypeHex(f, entry);
        QTest::mouseClick(f.button("cmdToRGB"), Qt::LeftButton);
        QCOMPARE(f.recording.messageBoxes.shown, QList<Message>{message});
        QCOMPARE(f.box("txtHex")->text(), entry);
        QCOMPARE(f.red()->text(), "0");
        QCOMPARE(f.swatch(), QColor(0, 0, 0x40));
        QVERIFY(f.recording.clipboard.written.isEmpty());
    }

    // Boxes whose bar moves show the bar's form with a blank; the others keep the plain
    // decimal that was written just before.
    void converts_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QList<int>>("bars");
        QTest::addColumn<QString>("clipboard");
        QTest::newRow("initial entry") << "#000000" << QStringList{"0", "0", "0"} << QList<int>{0, 0, 0}
                                       << "RGB(0,0,0)";
        QTest::newRow("#FF0000") << "#FF0000" << QStringList{" 255", "0", "0"} << QList<int>{255, 0, 0}
                                 << "RGB(255,0,0)";
        QTest::newRow("no hash, mixed case") << "ff33AB" << QStringList{" 255", " 51", " 171"}
                                             << QList<int>{255, 51, 171} << "RGB(255,51,171)";
        QTest::newRow("lower case with hash") << "#0a0b0c" << QStringList{" 10", " 11", " 12"}
                                              << QList<int>{10, 11, 12} << "RGB(10,11,12)";
    }
    void converts() {
        QFETCH(QString, entry);
        QFETCH(QStringList, boxes);
        QFETCH(QList<int>, bars);
        QFETCH(QString, clipboard);
        test::MainWindowFixture f;
        TypeHex(f, entry);
        QTest::mouseClick(f.button("cmdToRGB"), Qt::LeftButton);
        QVERIFY(f.recording.messageBoxes.shown.isEmpty());
        QCOMPARE((QStringList{f.red()->text(), f.green()->text(), f.blue()->text()}), boxes);
        QCOMPARE((QList<int>{f.redBar()->value(), f.greenBar()->value(), f.blueBar()->value()}), bars);
        QCOMPARE(f.red()->cursorPosition(), f.red()->text().size());
        QCOMPARE(f.swatch(), QColor(bars[0], bars[1], bars[2]));
        QCOMPARE(f.recording.clipboard.written, QStringList{clipboard});
        QCOMPARE(f.box("txtHex")->text(), entry);  // left as typed
    }

    // The second run moves no bar, so the boxes keep the plain decimals.
    void twiceInARow() {
        test::MainWindowFixture f;
        TypeHex(f, "#FF33AB");
        QTest::mouseClick(f.button("cmdToRGB"), Qt::LeftButton);
        QTest::mouseClick(f.button("cmdToRGB"), Qt::LeftButton);
        QCOMPARE((QStringList{f.red()->text(), f.green()->text(), f.blue()->text()}),
                 (QStringList{"255", "51", "171"}));
        QCOMPARE(f.recording.clipboard.written, (QStringList{"RGB(255,51,171)", "RGB(255,51,171)"}));
    }

    // A refusing clipboard gives the conversion-problem warning; what was written stays.
    void clipboardRefuses() {
        test::MainWindowFixture f;
        f.recording.clipboard.refuses = true;
        TypeHex(f, "#FF33AB");
        QTest::mouseClick(f.button("cmdToRGB"), Qt::LeftButton);
        QCOMPARE(f.recording.messageBoxes.shown,
                 QList<Message>({{"Huemint Tip...",
                                  {"There is a conversion problem...", "Could you check if your HEX entry is correct?"},
                                  MessageIcon::Warning}}));
        QCOMPARE(f.blueBar()->value(), 171);
        QCOMPARE(f.blue()->text(), " 171");
        QCOMPARE(f.swatch(), QColor(255, 51, 171));
    }
};

QTEST_MAIN(TestToRgb)
#include "tst_to_rgb.moc"
