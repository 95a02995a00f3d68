// The main window as laid out: every control's name, kind, place, text and look.

#include "main_window_fixture.h"

#include "ui/classic/graphics.h"

#include <QLabel>
#include <QMenuBar>
#include <QTest>

#ifdef _WIN32
#include <windows.h>
#endif

using namespace huemint;
using huemint::test::Control;

namespace {

QString KindOf(QWidget* widget) {
    if (qobject_cast<QLabel*>(widget) != nullptr) return "label";
    if (qobject_cast<QLineEdit*>(widget) != nullptr) return "text box";
    if (qobject_cast<QScrollBar*>(widget) != nullptr) return "scroll bar";
    if (qobject_cast<QPushButton*>(widget) != nullptr) return "button";
    if (dynamic_cast<classic::ShapeOutline*>(widget) != nullptr) return "shape";
    return widget->metaObject()->className();
}

QString TextOf(QWidget* widget) {
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
    if (auto* box = qobject_cast<QLineEdit*>(widget)) return box->text();
    if (auto* button = qobject_cast<QPushButton*>(widget)) return button->text();
    return {};
}

// The desktop colour: on Windows the user's own, as Windows reports it; elsewhere the
// Windows default that stands in for it.
#ifdef _WIN32
const QColor kDesktop = [] {
    const COLORREF rgb = GetSysColor(COLOR_BACKGROUND);
    return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}();
#else
const QColor kDesktop(0x3A, 0x6E, 0xA5);
#endif

}  // namespace

class TestFrmConvertLayout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { app::SetUp(*qApp); }

    void window() {
        test::MainWindowFixture f;
        QCOMPARE(f.window.objectName(), "frmConvert");
        QCOMPARE(f.window.windowTitle(), "Huemint");
        QCOMPARE(f.window.centralWidget()->size(), QSize(277, 311));
        QCOMPARE(f.window.minimumSize(), f.window.maximumSize());
        const Qt::WindowFlags flags = f.window.windowFlags();
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Window);  // a main window: shown in the task bar
        const QIcon icon = f.window.windowIcon();
        QCOMPARE(icon.availableSizes(), QList<QSize>({QSize(32, 32), QSize(16, 16)}));
        QCOMPARE(f.window.centralWidget()->palette().color(QPalette::Window), kDesktop);
    }

    void controls_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QRect>("geometry");  // pixels: twips / 15
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("maxLength");   // text boxes only
        const int centred = Qt::AlignHCenter;
        QTest::newRow("lblRGB") << "lblRGB" << "label" << QRect(40, 24, 57, 25) << "RGB" << centred << 0;
        QTest::newRow("Label1") << "Label1" << "label" << QRect(48, 72, 41, 17) << "RED" << centred << 0;
        QTest::newRow("txtRgbRed") << "txtRgbRed" << "text box" << QRect(48, 88, 41, 19) << "0" << centred << 4;
        QTest::newRow("HScroll1") << "HScroll1" << "scroll bar" << QRect(32, 88, 73, 17) << "" << 0 << 0;
        QTest::newRow("Label2") << "Label2" << "label" << QRect(48, 120, 41, 17) << "GREEN" << centred << 0;
        QTest::newRow("txtRgbGreen") << "txtRgbGreen" << "text box" << QRect(48, 136, 41, 19) << "0" << centred << 4;
        QTest::newRow("HScroll2") << "HScroll2" << "scroll bar" << QRect(32, 136, 73, 17) << "" << 0 << 0;
        QTest::newRow("Label3") << "Label3" << "label" << QRect(48, 168, 41, 17) << "BLUE" << centred << 0;
        QTest::newRow("txtRgbBlue") << "txtRgbBlue" << "text box" << QRect(48, 184, 41, 19) << "0" << centred << 4;
        QTest::newRow("HScroll3") << "HScroll3" << "scroll bar" << QRect(32, 184, 73, 17) << "" << 0 << 0;
        QTest::newRow("Shape1") << "Shape1" << "shape" << QRect(16, 16, 105, 201) << "" << 0 << 0;
        QTest::newRow("Label4") << "Label4" << "label" << QRect(168, 24, 65, 25) << "HEX" << centred << 0;
        QTest::newRow("txtHex") << "txtHex" << "text box" << QRect(160, 56, 81, 19) << "#000000" << centred << 7;
        QTest::newRow("Label5") << "Label5" << "label" << QRect(160, 88, 81, 25) << "COLOR" << centred << 0;
        QTest::newRow("txtColor") << "txtColor" << "text box" << QRect(160, 112, 81, 89) << "" << int(Qt::AlignLeft)
                                  << 32767;
        QTest::newRow("Shape2") << "Shape2" << "shape" << QRect(144, 16, 113, 201) << "" << 0 << 0;
        QTest::newRow("Label6") << "Label6" << "label" << QRect(24, 232, 225, 17)
                                << "Enter values: Click toRGB or toHEX to convert" << int(Qt::AlignLeft) << 0;
        QTest::newRow("Shape3") << "Shape3" << "shape" << QRect(16, 256, 241, 41) << "" << 0 << 0;
        QTest::newRow("cmdToHEX") << "cmdToHEX" << "button" << QRect(32, 264, 57, 25) << "To HEX" << 0 << 0;
        QTest::newRow("cmdClip") << "cmdClip" << "button" << QRect(104, 264, 65, 25) << "Clip N Quit" << 0 << 0;
        QTest::newRow("cmdToRGB") << "cmdToRGB" << "button" << QRect(184, 264, 57, 25) << "To RGB" << 0 << 0;
    }
    void controls() {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(int, alignment);
        QFETCH(int, maxLength);
        test::MainWindowFixture f;
        auto* widget = Control<QWidget>(&f.window, name);
        QVERIFY(widget);
        QCOMPARE(widget->parentWidget(), f.window.centralWidget());
        QCOMPARE(KindOf(widget), kind);
        QCOMPARE(widget->geometry(), geometry);
        QVERIFY(widget->isVisible());
        QCOMPARE(TextOf(widget), text);
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            QCOMPARE(int(label->alignment() & Qt::AlignHorizontal_Mask), alignment);
            // The whole caption fits on one line in the label's width.
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(), qPrintable(name));
        }
        if (auto* box = qobject_cast<QLineEdit*>(widget)) {
            QCOMPARE(int(box->alignment() & Qt::AlignHorizontal_Mask), alignment);
            QCOMPARE(box->maxLength(), maxLength);
        }
        if (auto* bar = qobject_cast<QScrollBar*>(widget)) {
            QCOMPARE(bar->orientation(), Qt::Horizontal);
            QCOMPARE(bar->minimum(), 0);
            QCOMPARE(bar->maximum(), 255);
            QCOMPARE(bar->singleStep(), 1);
            QCOMPARE(bar->pageStep(), 1);
            QCOMPARE(bar->value(), 0);
        }
    }

    void colorsAndFonts() {
        test::MainWindowFixture f;
        for (const QString name : {"lblRGB", "Label4", "Label5"}) {
            auto* label = Control<QLabel>(&f.window, name);
            QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::white));
            QCOMPARE(label->palette().color(QPalette::Window), kDesktop);
            QVERIFY(label->autoFillBackground());
            QCOMPARE(label->font().pointSizeF(), 14.25);
            QCOMPARE(QFontInfo(label->font()).family(), "Liberation Sans");
        }
        for (const QString name : {"Label1", "Label2", "Label3", "Label6"}) {
            QCOMPARE(Control<QLabel>(&f.window, name)->palette().color(QPalette::Window), kDesktop);
        }
        QCOMPARE(Control<QLabel>(&f.window, "Label6")->palette().color(QPalette::WindowText), QColor(Qt::white));
        for (const QString name : {"txtRgbRed", "txtRgbGreen", "txtRgbBlue", "txtHex"}) {
            QCOMPARE(f.box(name)->palette().color(QPalette::Base), QColor(Qt::white));
        }
        QCOMPARE(f.swatch(), QColor(0, 0, 0x40));  // dark blue until the first conversion
        for (const QString name : {"cmdToHEX", "cmdClip", "cmdToRGB"}) {
            QCOMPARE(f.button(name)->palette().color(QPalette::Button), kDesktop);
        }
        for (const QString name : {"Shape1", "Shape2", "Shape3"}) {
            auto* shape = dynamic_cast<classic::ShapeOutline*>(Control<QWidget>(&f.window, name));
            QCOMPARE(shape->borderColor(), QColor(Qt::white));
        }
    }

    // Boxes lie over their bars, and every labelled or drawn control lies under the rest.
    void stackingOrder() {
        test::MainWindowFixture f;
        const QObjectList stack = f.window.centralWidget()->children();  // bottom first
        const auto position = [&](const QString& name) { return stack.indexOf(f.window.findChild<QWidget*>(name)); };
        for (const auto& [boxName, barName] : {std::pair{"txtRgbRed", "HScroll1"}, {"txtRgbGreen", "HScroll2"},
                                               {"txtRgbBlue", "HScroll3"}}) {
            QVERIFY(position(boxName) > position(barName));
            QVERIFY(position(barName) > position("Label1"));
            QVERIFY(position(barName) > position("Shape3"));
        }
        QVERIFY(position("txtColor") > position("Label5"));
        // The row where COLOR overlaps the swatch belongs to the swatch.
        QCOMPARE(f.window.centralWidget()->childAt(200, 112), f.box("txtColor"));
        // Only the bars' arrows show beside each box.
        QCOMPARE(f.window.centralWidget()->childAt(40, 96), f.redBar());
        QCOMPARE(f.window.centralWidget()->childAt(68, 96), f.red());
        QCOMPARE(f.window.centralWidget()->childAt(97, 96), f.redBar());
    }

    void menus() {
        test::MainWindowFixture f;
        const QList<QAction*> menus = f.window.menuBar()->actions();
        QCOMPARE(menus.size(), 2);
        QCOMPARE(menus[0]->text(), "Help");
        QCOMPARE(menus[0]->menu()->objectName(), "mnuHelp");
        QCOMPARE(menus[1]->text(), "About");
        QCOMPARE(menus[1]->menu()->objectName(), "mnuAbout");
        const QList<QAction*> help = menus[0]->menu()->actions();
        QCOMPARE(help.size(), 2);
        QCOMPARE(help[0]->objectName(), "mnuHelpHow");
        QCOMPARE(help[0]->text(), "How to Use");
        QCOMPARE(help[0]->shortcut(), QKeySequence(Qt::Key_F1));
        QCOMPARE(help[1]->objectName(), "mnuHelpColor");
        QCOMPARE(help[1]->text(), "About Color");
        QCOMPARE(help[1]->shortcut(), QKeySequence(Qt::Key_F2));
        const QList<QAction*> about = menus[1]->menu()->actions();
        QCOMPARE(about.size(), 1);
        QCOMPARE(about[0]->objectName(), "mnuAboutHuemint");
        QCOMPARE(about[0]->text(), "Huemint");
        QCOMPARE(about[0]->shortcut(), QKeySequence(Qt::Key_F4));
    }

    // The frame along the client area's edges in RGB(0, 0, 153), drawn again after
    // the window was covered.
    void frame() {
        test::MainWindowFixture f;
        QWidget* client = f.window.centralWidget();
        const QColor frame(0, 0, 153);
        const auto check = [&] {
            const QImage image = client->grab().toImage();
            for (const QPoint p : {QPoint(0, 0), QPoint(1, 150), QPoint(138, 1), QPoint(276, 310), QPoint(275, 40),
                                   QPoint(100, 309)}) {
                QCOMPARE(image.pixelColor(p), frame);
            }
            for (const QPoint p : {QPoint(2, 150), QPoint(138, 2), QPoint(274, 40), QPoint(100, 308)}) {
                QCOMPARE(image.pixelColor(p), kDesktop);
            }
        };
        check();
        QWidget cover;
        cover.setGeometry(f.window.geometry());
        test::ShowActive(&cover);
        cover.close();
        f.window.repaint();
        check();
    }
};

QTEST_MAIN(TestFrmConvertLayout)
#include "tst_frm_convert_layout.moc"
