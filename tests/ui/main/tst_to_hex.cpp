// To HEX: the three components checked in order, then the hex text, swatch and clipboard.

#include "main_window_fixture.h"

#include <QApplication>
#include <QTest>

using namespace huemint;
using platform::Message;
using platform::MessageIcon;

namespace {
// As pasted with the mouse: no key release follows. The box keeps 4 characters of it.
void Enter(QLineEdit* box, const QString& text) { box->setText(text); }
}  // namespace

class TestToHex : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { app::SetUp(*qApp); }

    void converts_data() {
        QTest::addColumn<QString>("red");
        QTest::addColumn<QString>("green");
        QTest::addColumn<QString>("blue");
        QTest::addColumn<QString>("hex");
        QTest::addColumn<QColor>("swatch");
        QTest::newRow("initial state") << "0" << "0" << "0" << "#000000" << QColor(0, 0, 0);
        QTest::newRow("255, 51, 171") << "255" << "51" << "171" << "#FF33AB" << QColor(255, 51, 171);
        QTest::newRow("padded") << "0" << "10" << "15" << "#000A0F" << QColor(0, 10, 15);
        QTest::newRow("halves to even") << "12.5" << "13.5" << "0" << "#0C0E00" << QColor(12, 14, 0);
        QTest::newRow("letters only read 0") << "abc" << "x" << "0" << "#000000" << QColor(0, 0, 0);
        QTest::newRow("scroll-bar form") << " 255" << " 0" << " 16" << "#FF0010" << QColor(255, 0, 16);
        QTest::newRow("blanks only read 0") << "  " << "0" << "0" << "#000000" << QColor(0, 0, 0);
        QTest::newRow("255 passes") << "255" << "255" << "255" << "#FFFFFF" << QColor(255, 255, 255);
    }
    void converts() {
        QFETCH(QString, red);
        QFETCH(QString, green);
        QFETCH(QString, blue);
        QFETCH(QString, hex);
        QFETCH(QColor, swatch);
        test::MainWindowFixture f;
        Enter(f.red(), red);
        Enter(f.green(), green);
        Enter(f.blue(), blue);
        QTest::mouseClick(f.button("cmdToHEX"), Qt::LeftButton);
        QVERIFY(f.recording.messageBoxes.shown.isEmpty());
        QCOMPARE(f.box("txtHex")->text(), hex);
        QCOMPARE(f.swatch(), swatch);
        QCOMPARE(f.recording.clipboard.written, QStringList{hex});
        // The boxes stay as typed and no bar moves.
        QCOMPARE(f.red()->text(), red);
        QCOMPARE(f.blue()->text(), blue);
        QCOMPARE(f.redBar()->value(), 0);
    }

    void rejects_data() {
        QTest::addColumn<QString>("red");
        QTest::addColumn<QString>("green");
        QTest::addColumn<QString>("blue");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        const QString redMessage = "You must enter a vlalue between 0 and 255 for RED.";
        const QString greenMessage = "You must enter a vlalue between 0 and 255 for GREEN.";
        const QString blueMessage = "You must enter a vlalue between 0 and 255 for BLUE.";
        QTest::newRow("red empty") << "" << "0" << "0" << redMessage << "txtRgbRed";
        QTest::newRow("red 256") << "256" << "0" << "0" << redMessage << "txtRgbRed";
        QTest::newRow("red 255.1") << "2551E-1" << "0" << "0" << redMessage << "txtRgbRed";
        QTest::newRow("red negative") << "-5" << "0" << "0" << redMessage << "txtRgbRed";
        QTest::newRow("only the first: red and blue bad") << "" << "0" << "999" << redMessage << "txtRgbRed";
        QTest::newRow("green empty") << "0" << "" << "" << greenMessage << "txtRgbGreen";
        QTest::newRow("green 1E3") << "0" << "1E3" << "0" << greenMessage << "txtRgbGreen";
        QTest::newRow("blue empty") << "0" << "0" << "" << blueMessage << "txtRgbBlue";
        QTest::newRow("blue 26E1") << "0" << "0" << "26E1" << blueMessage << "txtRgbBlue";
    }
    void rejects() {
        QFETCH(QString, red);
        QFETCH(QString, green);
        QFETCH(QString, blue);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        test::MainWindowFixture f;
        Enter(f.red(), red);
        Enter(f.green(), green);
        Enter(f.blue(), blue);
        f.button("cmdToHEX")->setFocus();
        QTest::keyClick(f.button("cmdToHEX"), Qt::Key_Space);
        QCOMPARE(f.recording.messageBoxes.shown, QList<Message>({{"Huemint", {message}, MessageIcon::None}}));
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        QCOMPARE(f.box("txtHex")->text(), "#000000");
        QCOMPARE(f.swatch(), QColor(0, 0, 0x40));
        QVERIFY(f.recording.clipboard.written.isEmpty());
    }

    // A held clipboard is said so; the hex text and swatch are written already.
    void clipboardRefuses() {
        test::MainWindowFixture f;
        f.recording.clipboard.refuses = true;
        Enter(f.red(), "255");
        QTest::mouseClick(f.button("cmdToHEX"), Qt::LeftButton);
        QCOMPARE(f.box("txtHex")->text(), "#FF0000");
        QCOMPARE(f.swatch(), QColor(255, 0, 0));
        QCOMPARE(f.recording.messageBoxes.shown,
                 QList<Message>({{"Huemint Tip...",
                                  {"Another program is holding the clipboard.", "Click To HEX again to copy the value."},
                                  MessageIcon::Warning}}));
    }
};

QTEST_MAIN(TestToHex)
#include "tst_to_hex.moc"
