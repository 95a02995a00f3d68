// Every text readable on any desktop colour: each window opened on a table of desktop
// colours, and each text's drawn ink measured against its background in a grab of the
// real control. The desktop colour follows the user's while the windows are open.

#include "app/app_info.h"
#include "color/contrast.h"
#include "ui/classic/system_colors.h"
#include "tests/support/gui_test.h"
#include "tests/ui/window_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

using namespace huemint;
using namespace huemint::test;

namespace {

const QStringList kWindows = {"frmConvert", "frmHow", "frmColor", "frmAbout", "frmHistory"};

color::Rgb ToRgb(QRgb pixel) {
    return {std::uint8_t(qRed(pixel)), std::uint8_t(qGreen(pixel)), std::uint8_t(qBlue(pixel))};
}

struct Ink {
    QColor background;  // the commonest colour where the text goes
    QColor ink;         // the pixel that stands out most from it
    double contrast = 1.0;
};

// A text's ink and background as drawn. A button's caption is read inside its face, away
// from the frame and focus ring the style draws around it.
Ink MeasureInk(QWidget* control) {
    QImage image = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (qobject_cast<QAbstractButton*>(control) != nullptr || qobject_cast<QLineEdit*>(control) != nullptr) {
        image = image.copy(image.rect().adjusted(5, 4, -5, -4));
    }
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ++counts[image.pixel(x, y)];
        }
    }
    QRgb background = 0;
    for (auto count = counts.cbegin(); count != counts.cend(); ++count) {
        if (count.value() > counts.value(background)) {
            background = count.key();
        }
    }
    Ink measured{QColor(background), QColor(background), 1.0};
    for (auto count = counts.cbegin(); count != counts.cend(); ++count) {
        const double contrast = color::ContrastRatio(ToRgb(count.key()), ToRgb(background));
        if (contrast > measured.contrast) {
            measured = {QColor(background), QColor(count.key()), contrast};
        }
    }
    return measured;
}

QString TextOf(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) return label->text();
    if (const auto* box = qobject_cast<const QLineEdit*>(control)) return box->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
    return {};
}

// The controls of a window that show a text, by name.
QList<QWidget*> TextControls(const QWidget* window) {
    QList<QWidget*> controls;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!control->objectName().startsWith("qt_") && control->isVisible() && !TextOf(control).isEmpty()) {
            controls.append(control);
        }
    }
    return controls;
}

// Every text of the window reads at 4.5:1 or more; the failures, one a line.
QStringList Unreadable(const QWidget* window) {
    QStringList failures;
    for (QWidget* control : TextControls(window)) {
        const Ink ink = MeasureInk(control);
        if (ink.contrast < color::kTextContrast) {
            failures << QStringLiteral("%1/%2: ink %3 on %4, %5:1")
                            .arg(window->objectName(), control->objectName(), ink.ink.name(), ink.background.name())
                            .arg(ink.contrast, 0, 'f', 2);
        }
    }
    return failures;
}

// Opens every window; the texts that do not read, and the windows that did not open.
QStringList UnreadableInEveryWindow(AllWindowsFixture& fixture) {
    QStringList failures;
    for (const QString& name : kWindows) {
        const QWidget* window = fixture.Open(name);
        failures << (window != nullptr ? Unreadable(window) : QStringList{name + " did not open"});
    }
    return failures;
}

void SetDesktop(const QColor& color) { classic::OverrideSystemColor(classic::system_color::Desktop, color); }

QColor InkOf(const QWidget* window, const QString& name) { return MeasureInk(Control<QWidget>(window, name)).ink; }
QColor BackgroundOf(const QWidget* window, const QString& name) {
    return MeasureInk(Control<QWidget>(window, name)).background;
}

}  // namespace

class TestReadableTexts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        app::SetUp(*qApp);
        style_ = QApplication::style()->name();
    }
    void cleanup() {
        SetDesktop(QColor());
        if (QApplication::style()->name() != style_) {
            QApplication::setStyle(style_);
        }
    }

    void everyTextReads_data() {
        QTest::addColumn<QColor>("desktop");
        QTest::newRow("black (Windows 10 and 11)") << QColor(Qt::black);
        QTest::newRow("white (Windows 2000)") << QColor(Qt::white);
        QTest::newRow("#3A6EA5 (the stand-in)") << QColor(0x3A, 0x6E, 0xA5);
        QTest::newRow("#767676 (black and white closest)") << QColor(0x76, 0x76, 0x76);
        QTest::newRow("red") << QColor(Qt::red);
        QTest::newRow("green") << QColor(Qt::green);
        QTest::newRow("blue") << QColor(Qt::blue);
        QTest::newRow("yellow") << QColor(Qt::yellow);
        QTest::newRow("teal") << QColor(0x00, 0x80, 0x80);
    }
    void everyTextReads() {
        QFETCH(QColor, desktop);
        SetDesktop(desktop);
        AllWindowsFixture fixture;
        const QStringList failures = UnreadableInEveryWindow(fixture);
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
        // Backgrounds stay the desktop colour.
        const QWidget* how = fixture.Open("frmHow");
        for (const QString name : {"Label1", "Label2"}) {
            QCOMPARE(BackgroundOf(&fixture.mainWindow, name), desktop);
            QCOMPARE(BackgroundOf(how, name), desktop);
        }
    }

    // Each style draws the buttons' faces its own way: Fusion shades them and lightens the
    // default button, Windows fills them flat, Adwaita-Dark draws its own dark face.
    void everyStyle_data() {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QColor>("desktop");
        for (const char* style : {"Windows", "Fusion", "Adwaita", "Adwaita-Dark"}) {
            QTest::addRow("%s, black", style) << QString::fromLatin1(style) << QColor(Qt::black);
            QTest::addRow("%s, white", style) << QString::fromLatin1(style) << QColor(Qt::white);
            QTest::addRow("%s, #3A6EA5", style) << QString::fromLatin1(style) << QColor(0x3A, 0x6E, 0xA5);
        }
    }
    void everyStyle() {
        QFETCH(QString, style);
        QFETCH(QColor, desktop);
        QStyle* made = QStyleFactory::create(style);
        if (made == nullptr) {
            QSKIP(qPrintable(style + " is not installed"));
        }
        QApplication::setStyle(made);
        SetDesktop(desktop);
        AllWindowsFixture fixture;
        const QStringList failures = UnreadableInEveryWindow(fixture);
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
    }

    // A colour that reads keeps the layout's: black and white both do on #767676, and the
    // white headings do on the stand-in desktop colour, where the black labels do not.
    void readableColorsStay_data() {
        QTest::addColumn<QColor>("desktop");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QColor>("ink");
        const QColor grey(0x76, 0x76, 0x76);
        const QColor standIn(0x3A, 0x6E, 0xA5);
        QTest::newRow("RED, black on grey") << grey << "frmConvert" << "Label1" << QColor(Qt::black);
        QTest::newRow("To HEX, black on grey") << grey << "frmConvert" << "cmdToHEX" << QColor(Qt::black);
        QTest::newRow("RGB, white on grey") << grey << "frmConvert" << "lblRGB" << QColor(Qt::white);
        QTest::newRow("Enter values, white on grey") << grey << "frmConvert" << "Label6" << QColor(Qt::white);
        QTest::newRow("a heading, white on grey") << grey << "frmHow" << "Label2" << QColor(Qt::white);
        QTest::newRow("HEX, white on the stand-in") << standIn << "frmConvert" << "Label4" << QColor(Qt::white);
        QTest::newRow("RED, white on the stand-in") << standIn << "frmConvert" << "Label1" << QColor(Qt::white);
        QTest::newRow("navy title on the face") << standIn << "frmColor" << "Label3" << QColor(0, 0, 0x80);
    }
    void readableColorsStay() {
        QFETCH(QColor, desktop);
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QColor, ink);
        SetDesktop(desktop);
        AllWindowsFixture fixture;
        const QWidget* opened = fixture.Open(window);
        QVERIFY(opened != nullptr);
        QCOMPARE(InkOf(opened, control), ink);
    }

    // The user changes the desktop colour from white to black while the main window and a
    // help window are open. Qt reports a new palette, or (on Windows, where the desktop
    // colour has no part in the palette) a theme change to each window.
    void followsTheDesktop_data() {
        QTest::addColumn<bool>("newPalette");
        QTest::newRow("a new palette") << true;
        QTest::newRow("a theme change") << false;
    }
    void followsTheDesktop() {
        QFETCH(bool, newPalette);
        SetDesktop(Qt::white);
        AllWindowsFixture fixture;
        QWidget* main = fixture.Open("frmConvert");
        QWidget* how = fixture.Open("frmHow");
        QVERIFY(how != nullptr);
        QCOMPARE(InkOf(main, "lblRGB"), QColor(Qt::black));
        QCOMPARE(InkOf(how, "Label1"), QColor(Qt::black));

        SetDesktop(Qt::black);
        const QPalette before = QApplication::palette();
        if (newPalette) {
            QPalette changed = before;
            changed.setColor(QPalette::ToolTipBase, QColor(0x12, 0x34, 0x56));
            QApplication::setPalette(changed);
        } else {
            for (QWidget* window : {main, how}) {
                QEvent themeChange(QEvent::ThemeChange);
                QApplication::sendEvent(window, &themeChange);
            }
        }
        const QStringList failures = Unreadable(main) + Unreadable(how);
        const QColor mainBackground = BackgroundOf(main, "Label1");
        const QColor howBackground = BackgroundOf(how, "Label1");
        const QColor red = InkOf(main, "Label1");
        QApplication::setPalette(before);
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
        QCOMPARE(mainBackground, QColor(Qt::black));
        QCOMPARE(howBackground, QColor(Qt::black));
        QCOMPARE(red, QColor(Qt::white));
    }

private:
    QString style_;  // the platform's own
};

QTEST_MAIN(TestReadableTexts)
#include "tst_readable_texts.moc"
