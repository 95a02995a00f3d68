// How the help windows open from the main window's menu, close, and outlive it.

#include "help_fixture.h"

#include "app/app_info.h"
#include "tests/support/gui_test.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace huemint;

namespace {

void AddWindowRows() {
    QTest::addColumn<QString>("window");
    QTest::newRow("frmHow") << "frmHow";
    QTest::newRow("frmColor") << "frmColor";
}

}  // namespace

class TestHelpWindows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { app::SetUp(*qApp); }

    // Pressing the shortcut again shows the same window, never a second one, and makes
    // it the active window again.
    void opensOnce_data() { AddWindowRows(); }
    void opensOnce() {
        QFETCH(QString, window);
        test::HelpWindowsFixture f;
        QPointer<QWidget> first = f.Open(window);
        QTRY_COMPARE(QApplication::activeWindow(), first.data());
        QVERIFY(!first->isModal());

        f.PressShortcutFor(window);
        QCOMPARE(test::WindowsNamed(window), QList<QWidget*>{first.data()});
        QVERIFY(first->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), first.data());
        QVERIFY(f.mainWindow.isVisible());
    }

    // Close is the only control that takes the focus: Tab stays on it.
    void focusStaysOnClose_data() { AddWindowRows(); }
    void focusStaysOnClose() {
        QFETCH(QString, window);
        test::HelpWindowsFixture f;
        QWidget* help = f.Open(window);
        auto* close = test::Control<QPushButton>(help, "cmdClose");
        QTRY_COMPARE(QApplication::focusWidget(), close);
        QTest::keyClick(close, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), close);
        QTest::keyClick(close, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), close);
        for (const QWidget* control : help->findChildren<QWidget*>()) {
            QVERIFY2(control == close || control->focusPolicy() == Qt::NoFocus, qPrintable(control->objectName()));
        }
    }

    // Each way of closing unloads that window only; the other help window and the main
    // window stay open.
    void closes_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("other");
        QTest::addColumn<QString>("way");
        for (const QString way : {"click Close", "Esc", "Enter on Close", "close box"}) {
            QTest::addRow("frmHow, %s", qPrintable(way)) << "frmHow" << "frmColor" << way;
            QTest::addRow("frmColor, %s", qPrintable(way)) << "frmColor" << "frmHow" << way;
        }
    }
    void closes() {
        QFETCH(QString, window);
        QFETCH(QString, other);
        QFETCH(QString, way);
        test::HelpWindowsFixture f;
        QPointer<QWidget> otherWindow = f.Open(other);
        QPointer<QWidget> help = f.Open(window);
        auto* close = test::Control<QPushButton>(help, "cmdClose");
        QTRY_COMPARE(QApplication::focusWidget(), close);

        if (way == "click Close") {
            QTest::mouseClick(close, Qt::LeftButton);
        } else if (way == "Esc") {
            QTest::keyClick(close, Qt::Key_Escape);
        } else if (way == "Enter on Close") {
            QTest::keyClick(close, Qt::Key_Return);
        } else {
            help->close();
        }
        QTRY_VERIFY(help.isNull());
        QVERIFY(otherWindow && otherWindow->isVisible());
        QVERIFY(f.mainWindow.isVisible());
    }

    // Nothing survives between openings: a reopened window has its first size again.
    void reopensAfresh_data() { AddWindowRows(); }
    void reopensAfresh() {
        QFETCH(QString, window);
        test::HelpWindowsFixture f;
        QPointer<QWidget> first = f.Open(window);
        const QSize loadedSize = first->size();
        first->resize(loadedSize / 2);
        QTest::keyClick(test::Control<QPushButton>(first, "cmdClose"), Qt::Key_Escape);
        QTRY_VERIFY(first.isNull());

        QWidget* second = f.Open(window);
        QCOMPARE(second->size(), loadedSize);
        QTRY_COMPARE(QApplication::activeWindow(), second);
    }

    // The program runs on while a help window is open after Clip N Quit has closed the
    // main window, and ends when that window closes too.
    void outlivesMainWindow_data() { AddWindowRows(); }
    void outlivesMainWindow() {
        QFETCH(QString, window);
        test::HelpWindowsFixture f;
        QPointer<QWidget> help = f.Open(window);
        bool helpOpenAtLastClose = true;
        QObject receiver;  // ends the connections below with this test
        connect(qApp, &QGuiApplication::lastWindowClosed, &receiver,
                [&] { helpOpenAtLastClose = help && help->isVisible(); });

        QTimer::singleShot(0, &receiver, [&] {
            test::ShowActive(&f.mainWindow);
            QTest::mouseClick(test::Control<QPushButton>(&f.mainWindow, "cmdClip"), Qt::LeftButton);
            QVERIFY(!f.mainWindow.isVisible());
            QVERIFY(help && help->isVisible());
            // Closing the help window later, from the running event loop, as a user would.
            QTimer::singleShot(50, help, [&] { QTest::mouseClick(test::Control<QPushButton>(help, "cmdClose"),
                                                                 Qt::LeftButton); });
        });
        QTimer::singleShot(5000, &receiver, [] { QCoreApplication::exit(1); });  // should it never end
        QCOMPARE(QApplication::exec(), 0);  // returns once the last window has closed
        QVERIFY(!helpOpenAtLastClose);
        QTRY_VERIFY(help.isNull());
    }
};

QTEST_MAIN(TestHelpWindows)
#include "tst_help_windows.moc"
