// The main window's keyboard: focus at start, Tab order, Enter and Esc, shortcuts,
// and how the program ends.

#include "main_window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace huemint;

class TestFrmConvertKeys : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { app::SetUp(*qApp); }

    void focusAndCaretAtStart() {
        test::MainWindowFixture f;
        QCOMPARE(QApplication::focusWidget(), f.red());
        QCOMPARE(f.red()->cursorPosition(), 1);
        QTest::keyClick(f.red(), Qt::Key_5);  // "05" reads 5 and is rewritten by the bar
        QCOMPARE(f.red()->text(), " 5");
    }

    void tabOrder() {
        test::MainWindowFixture f;
        const QStringList order = {"txtRgbGreen", "txtRgbBlue", "cmdToHEX", "txtHex", "cmdToRGB", "cmdClip",
                                   "txtRgbRed"};
        for (const QString& name : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), name);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), "cmdClip");
        for (const QString name : {"txtColor", "HScroll1", "HScroll2", "HScroll3"}) {
            QVERIFY2(!(f.window.findChild<QWidget*>(name)->focusPolicy() & Qt::TabFocus), qPrintable(name));
        }
    }

    // Enter chooses the focused button, or Clip N Quit from anywhere else; Esc always
    // chooses Clip N Quit. Both close the window.
    void enterAndEscape_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Enter in a component box") << "txtRgbGreen" << int(Qt::Key_Return) << true;
        QTest::newRow("keypad Enter in the hex box") << "txtHex" << int(Qt::Key_Enter) << true;
        QTest::newRow("Enter in the swatch") << "txtColor" << int(Qt::Key_Return) << true;
        QTest::newRow("Enter on Clip N Quit") << "cmdClip" << int(Qt::Key_Return) << true;
        QTest::newRow("Enter on To HEX") << "cmdToHEX" << int(Qt::Key_Return) << false;
        QTest::newRow("Enter on To RGB") << "cmdToRGB" << int(Qt::Key_Return) << false;
        QTest::newRow("Esc in a component box") << "txtRgbRed" << int(Qt::Key_Escape) << true;
        QTest::newRow("Esc on To HEX") << "cmdToHEX" << int(Qt::Key_Escape) << true;
        QTest::newRow("Esc in the swatch") << "txtColor" << int(Qt::Key_Escape) << true;
    }
    void enterAndEscape() {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(bool, closes);
        test::MainWindowFixture f;
        auto* target = f.window.findChild<QWidget*>(focus);
        target->setFocus();
        QTest::keyClick(target, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(f.window.isVisible(), !closes);
        if (!closes) {
            // The focused conversion button ran instead: it put a colour on the clipboard.
            QCOMPARE(f.recording.clipboard.written.size(), 1);
        }
    }

    void shortcutsReachMenuItems_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("item");
        QTest::newRow("F1") << int(Qt::Key_F1) << "mnuHelpHow";
        QTest::newRow("F2") << int(Qt::Key_F2) << "mnuHelpColor";
        QTest::newRow("F4") << int(Qt::Key_F4) << "mnuAboutHuemint";
    }
    void shortcutsReachMenuItems() {
        QFETCH(int, key);
        QFETCH(QString, item);
        test::MainWindowFixture f;
        QSignalSpy triggered(f.window.findChild<QAction*>(item), &QAction::triggered);
        QTest::keyClick(f.red(), Qt::Key(key));
        QCOMPARE(triggered.size(), 1);
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window != &f.window) {
                window->close();
            }
        }
    }

    // Clip N Quit closes the window, and the program's event loop ends with it. Last,
    // since it ends the application's event loop.
    void clipNQuitEndsTheProgram() {
        test::MainWindowFixture f;
        QTimer::singleShot(0, [&] { QTest::mouseClick(f.button("cmdClip"), Qt::LeftButton); });
        QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });  // still running: failed
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!f.window.isVisible());
        QVERIFY(f.recording.clipboard.written.isEmpty());  // it hands on what is there
    }
};

QTEST_MAIN(TestFrmConvertKeys)
#include "tst_frm_convert_keys.moc"
