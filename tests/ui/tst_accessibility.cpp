// What a screen reader finds in the windows, read through the toolkit's accessibility
// interfaces: a name for every control that takes the focus, and the swatch's colour.

#include "tests/ui/window_fixture.h"

#include "app/app_info.h"
#include "tests/support/gui_test.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace huemint;

namespace {

QAccessibleInterface* Accessible(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    if (accessible == nullptr) {
        QTest::qFail("no accessibility interface", __FILE__, __LINE__);
    }
    return accessible;
}

QString Swatch(const test::AllWindowsFixture& f) {
    return Accessible(test::Control<QLineEdit>(&f.mainWindow, "txtColor"))->text(QAccessible::Description);
}

}  // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { app::SetUp(*qApp); }

    // Names as spoken: the boxes and their bars by what they hold, the buttons by their captions
    // without the access key's ampersand.
    void names_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QAccessible::Role>("role");
        const auto row = [](const char* window, const char* control, const char* name, QAccessible::Role role) {
            QTest::addRow("%s %s", window, control) << QString(window) << QString(control) << QString(name) << role;
        };
        row("frmConvert", "txtRgbRed", "Red", QAccessible::EditableText);
        row("frmConvert", "txtRgbGreen", "Green", QAccessible::EditableText);
        row("frmConvert", "txtRgbBlue", "Blue", QAccessible::EditableText);
        row("frmConvert", "HScroll1", "Red", QAccessible::ScrollBar);
        row("frmConvert", "HScroll2", "Green", QAccessible::ScrollBar);
        row("frmConvert", "HScroll3", "Blue", QAccessible::ScrollBar);
        row("frmConvert", "txtHex", "Hex", QAccessible::EditableText);
        row("frmConvert", "txtColor", "Color", QAccessible::EditableText);
        row("frmConvert", "cmdToHEX", "To HEX", QAccessible::Button);
        row("frmConvert", "cmdClip", "Clip N Quit", QAccessible::Button);
        row("frmConvert", "cmdToRGB", "To RGB", QAccessible::Button);
        row("frmHow", "cmdClose", "Close", QAccessible::Button);
        row("frmColor", "cmdClose", "Close", QAccessible::Button);
        row("frmAbout", "cmdOK", "OK", QAccessible::Button);
        row("frmAbout", "cmdSysInfo", "System Info...", QAccessible::Button);
    }
    void names() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QAccessible::Role, role);
        test::AllWindowsFixture f;
        QWidget* opened = f.Open(window);
        QVERIFY(opened);
        QAccessibleInterface* accessible = Accessible(test::Control<QWidget>(opened, control));
        QCOMPARE(accessible->text(QAccessible::Name), name);
        QCOMPARE(accessible->role(), role);
    }

    // No control that takes the focus is left without a name, whatever is added later.
    void everyFocusableControlIsNamed_data() {
        QTest::addColumn<QString>("window");
        for (const char* window : {"frmConvert", "frmHow", "frmColor", "frmAbout"}) {
            QTest::newRow(window) << QString(window);
        }
    }
    void everyFocusableControlIsNamed() {
        QFETCH(QString, window);
        test::AllWindowsFixture f;
        QWidget* opened = f.Open(window);
        QVERIFY(opened);
        int focusable = 0;
        for (QWidget* control : opened->findChildren<QWidget*>()) {
            if (control->focusPolicy() == Qt::NoFocus || !control->isVisibleTo(opened)) {
                continue;
            }
            ++focusable;
            QVERIFY2(!Accessible(control)->text(QAccessible::Name).trimmed().isEmpty(),
                     qPrintable(control->objectName()));
        }
        QVERIFY(focusable > 0);
    }

    // The swatch describes the colour it shows: dark blue at the start, and after each
    // conversion the colour that conversion painted.
    void swatchDescription() {
        test::AllWindowsFixture f;
        QCOMPARE(Swatch(f), "#000040");

        test::Control<QLineEdit>(&f.mainWindow, "txtRgbRed")->setText("255");
        test::Control<QLineEdit>(&f.mainWindow, "txtRgbGreen")->setText("51");
        test::Control<QLineEdit>(&f.mainWindow, "txtRgbBlue")->setText("171");
        test::Control<QPushButton>(&f.mainWindow, "cmdToHEX")->click();
        QCOMPARE(Swatch(f), "#FF33AB");

        test::Control<QLineEdit>(&f.mainWindow, "txtHex")->setText("#00ff0a");
        test::Control<QPushButton>(&f.mainWindow, "cmdToRGB")->click();
        QCOMPARE(Swatch(f), "#00FF0A");

        // A rejected entry paints nothing, and the description stays with the colour.
        test::Control<QLineEdit>(&f.mainWindow, "txtHex")->setText("#00ff0");
        test::Control<QPushButton>(&f.mainWindow, "cmdToRGB")->click();
        QCOMPARE(f.recording.messageBoxes.shown.size(), 1);
        QCOMPARE(Swatch(f), "#00FF0A");
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
