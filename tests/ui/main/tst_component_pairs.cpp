// Each component box and its scroll bar kept in step by real key releases and real
// scroll-bar steps.

#include "main_window_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

using namespace huemint;

namespace {

// A key action as the test table writes it: a character to type, or one of a few named
// keys and actions.
void Act(test::MainWindowFixture& f, QLineEdit* box, const QString& action) {
    if (action == "<paste>") {  // Ctrl+V: the paste happens on the press, the release follows
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    } else if (action == "<backspace>") {
        QTest::keyClick(box, Qt::Key_Backspace);
    } else if (action == "<select all>") {  // with the mouse: a key release would drop it
        box->selectAll();
    } else if (action == "<home>") {
        QTest::keyClick(box, Qt::Key_Home);
    } else if (action == "<right arrow>") {
        QTest::mouseClick(f.redBar(), Qt::LeftButton, {}, QPoint(f.redBar()->width() - 3, 8));
    } else if (action == "<left arrow>") {
        QTest::mouseClick(f.redBar(), Qt::LeftButton, {}, QPoint(3, 8));
    } else {
        QTest::keyClicks(box, action);
    }
}

}  // namespace

class TestComponentPairs : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { app::SetUp(*qApp); }

    // Key sequences in the red box, starting from the window's initial state with the
    // caret after the 0 and the clipboard holding `clipboard`; the bar may be set first.
    void keySequences_data() {
        QTest::addColumn<int>("barAtStart");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QStringList>("texts");  // the box after each action
        QTest::addColumn<int>("bar");            // the bar at the end
        QTest::newRow("typing 3, 0, 0") << 0 << "" << QStringList{"3", "0", "0"}
                                        << QStringList{" 3", " 30", " 255"} << 255;
        QTest::newRow("999") << 0 << "" << QStringList{"<backspace>", "9", "9", "9"}
                             << QStringList{"", " 9", " 99", " 255"} << 255;
        QTest::newRow("-5 pasted, bar elsewhere") << 128 << "-5" << QStringList{"<select all>", "<paste>"}
                                                  << QStringList{" 128", " 0"} << 0;
        QTest::newRow("-5 pasted, bar at 0") << 0 << "-5" << QStringList{"<select all>", "<paste>"}
                                             << QStringList{"0", "0"} << 0;
        QTest::newRow("300 pasted, bar at 255") << 255 << "300" << QStringList{"<select all>", "<paste>"}
                                                << QStringList{" 255", "255"} << 255;
        QTest::newRow("deleting all, bar at 0") << 0 << "" << QStringList{"<backspace>"} << QStringList{""} << 0;
        QTest::newRow("12.5 pasted, bar at 12") << 12 << "12.5" << QStringList{"<select all>", "<paste>"}
                                                << QStringList{" 12", "12.5"} << 12;
        QTest::newRow("12.5 pasted, bar elsewhere") << 100 << "12.5" << QStringList{"<select all>", "<paste>"}
                                                    << QStringList{" 100", " 12"} << 12;
        QTest::newRow("minus over a selection, then 5")
            << 128 << "" << QStringList{"<select all>", "-", "5"} << QStringList{" 128", " 0", " 5"} << 5;
        QTest::newRow("a full box takes no more") << 255 << "" << QStringList{"7"} << QStringList{" 255"} << 255;
        QTest::newRow("letters read 0") << 7 << "" << QStringList{"<select all>", "x"} << QStringList{" 7", " 0"}
                                        << 0;
        QTest::newRow("right arrow at 254") << 254 << "" << QStringList{"<right arrow>"} << QStringList{" 255"}
                                            << 255;
        QTest::newRow("right arrow at 255") << 255 << "" << QStringList{"<right arrow>"} << QStringList{" 255"}
                                            << 255;
        QTest::newRow("left arrow at 0") << 0 << "" << QStringList{"<left arrow>"} << QStringList{"0"} << 0;
        QTest::newRow("left arrow at 1") << 1 << "" << QStringList{"<left arrow>"} << QStringList{" 0"} << 0;
    }
    void keySequences() {
        QFETCH(int, barAtStart);
        QFETCH(QString, clipboard);
        QFETCH(QStringList, actions);
        QFETCH(QStringList, texts);
        QFETCH(int, bar);
        test::MainWindowFixture f;
        f.redBar()->setValue(barAtStart);
        QGuiApplication::clipboard()->setText(clipboard);
        for (qsizetype i = 0; i < actions.size(); ++i) {
            Act(f, f.red(), actions[i]);
            QCOMPARE(f.red()->text(), texts[i]);
            QVERIFY(f.redBar()->value() >= 0 && f.redBar()->value() <= 255);
        }
        QCOMPARE(f.redBar()->value(), bar);
        QCOMPARE(f.green()->text(), "0");  // the pairs share nothing
        QCOMPARE(f.greenBar()->value(), 0);
    }

    // After any key release the caret is at the end, with nothing selected, whatever the
    // key did while it was down.
    void releaseDropsSelection_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Left") << int(Qt::Key_Left) << int(Qt::NoModifier);
        QTest::newRow("Home") << int(Qt::Key_Home) << int(Qt::NoModifier);
        QTest::newRow("Shift+Left") << int(Qt::Key_Left) << int(Qt::ShiftModifier);
        QTest::newRow("Shift+Home") << int(Qt::Key_Home) << int(Qt::ShiftModifier);
        QTest::newRow("Ctrl+A") << int(Qt::Key_A) << int(Qt::ControlModifier);
    }
    void releaseDropsSelection() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        test::MainWindowFixture f;
        f.redBar()->setValue(128);
        QLineEdit* box = f.red();
        QTest::keyPress(box, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(box->cursorPosition() < 4 || box->hasSelectedText());  // the key did move or select
        QTest::keyRelease(box, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(box->cursorPosition(), 4);
        QVERIFY(!box->hasSelectedText());
        QCOMPARE(box->text(), " 128");
    }

    // Tab moves the focus on its press; its release lands in the next box and runs there.
    void tabIntoABox() {
        test::MainWindowFixture f;
        f.green()->setText("300");  // pasted with the mouse: no key release yet
        QTest::keyPress(f.red(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.green());
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(f.green()->text(), " 255");
        QCOMPARE(f.greenBar()->value(), 255);
        f.red()->setText("-5");
        f.green()->setFocus();
        QTest::keyPress(f.green(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), f.red());
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(f.red()->text(), "0");
    }

    // A held key repeats; only its final release runs the handling.
    void autoRepeatRunsOnceAtTheEnd() {
        test::MainWindowFixture f;
        QLineEdit* box = f.red();
        box->setText("300");
        QTest::sendKeyEvent(QTest::Release, box, Qt::Key_Right, QString(), Qt::NoModifier);
        QCOMPARE(box->text(), " 255");
        box->setText("400");
        QKeyEvent repeated(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(box, &repeated);
        QCOMPARE(box->text(), "400");
    }

    // A bar's change rewrites its box at once, and setting the value it holds runs nothing.
    void barChanges() {
        test::MainWindowFixture f;
        f.blue()->setText("abc");
        f.blueBar()->setValue(0);
        QCOMPARE(f.blue()->text(), "abc");
        f.blueBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(f.blue()->text(), " 1");
        QCOMPARE(f.blue()->cursorPosition(), 2);
        f.blueBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);  // a click on the track
        QCOMPARE(f.blue()->text(), " 2");
    }
};

QTEST_MAIN(TestComponentPairs)
#include "tst_component_pairs.moc"
