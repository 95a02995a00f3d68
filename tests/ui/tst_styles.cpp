// Every window under each Qt style a desktop may set, the dark one included: the
// component bars keep their arrow buttons, which step the value by one, and the colours
// the layouts fix stay as they are, text and background alike. A button's caption is
// the exception: it is chosen to read on the face each style draws (tst_readable_texts
// reads it under each style).

#include "app/app_info.h"
#include "tests/support/gui_test.h"
#include "tests/ui/window_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QMap>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

using namespace huemint;
using namespace huemint::test;

namespace {

const QStringList kWindows = {"frmConvert", "frmHow", "frmColor", "frmAbout"};

// Sets the application's style with the palette it brings; false where it is not installed.
bool UseStyle(const QString& name) {
    QStyle* style = QStyleFactory::create(name);
    if (style == nullptr) {
        return false;
    }
    QApplication::setStyle(style);
    return true;
}

bool ShowsText(const QWidget* control) {
    return control->inherits("QLabel") || control->inherits("QLineEdit") || control->inherits("QAbstractButton");
}

// What a control's text is drawn on: text boxes and buttons fill their own face, other
// controls show the nearest filled widget under them.
QColor Background(const QWidget* control) {
    if (control->inherits("QLineEdit") || control->inherits("QAbstractButton")) {
        return control->palette().color(control->backgroundRole());
    }
    const QWidget* under = control;
    while (!under->autoFillBackground() && !under->isWindow()) {
        under = under->parentWidget();
    }
    return under->palette().color(under->backgroundRole());
}

using Colors = QMap<QString, QPair<QColor, QColor>>;  // text and background, by window and control

Colors ColorsOfEveryWindow() {
    AllWindowsFixture fixture;
    Colors colors;
    for (const QString& name : kWindows) {
        const QWidget* window = fixture.Open(name);
        if (window == nullptr) {
            QTest::qFail(qPrintable(name + " did not open"), __FILE__, __LINE__);
            return {};
        }
        for (const QWidget* control : window->findChildren<QWidget*>()) {
            if (control->objectName().startsWith("qt_")) {
                continue;  // the toolkit's own parts, such as the menu bar's overflow button
            }
            if (ShowsText(control)) {
                colors[name + "/" + control->objectName()] = {control->palette().color(control->foregroundRole()),
                                                              Background(control)};
            }
        }
    }
    return colors;
}

// An arrow is a glyph in the middle of its button, clearly apart from the face around
// it; a bare groove is one colour there.
bool ShowsArrow(const QImage& button) {
    const QColor face = button.pixelColor(button.width() / 2, 2);
    int strongest = 0;
    for (int y = button.height() / 4; y < button.height() * 3 / 4; ++y) {
        for (int x = button.width() / 4; x < button.width() * 3 / 4; ++x) {
            const QColor pixel = button.pixelColor(x, y);
            strongest = std::max({strongest, std::abs(pixel.red() - face.red()),
                                  std::abs(pixel.green() - face.green()), std::abs(pixel.blue() - face.blue())});
        }
    }
    return strongest > 64;
}

}  // namespace

class TestStyles : public QObject {
    Q_OBJECT

    Colors light_;  // under the Windows style and its light palette

private slots:
    void initTestCase() {
        app::SetUp(*qApp);
        QVERIFY(UseStyle("Windows"));
        light_ = ColorsOfEveryWindow();
        QVERIFY(light_.size() > 20);
    }

    void cleanupTestCase() { UseStyle("Fusion"); }

    void arrowButtonsStepByOne_data() { Styles(); }
    void arrowButtonsStepByOne() {
        QFETCH(QString, style);
        if (!UseStyle(style)) {
            QSKIP(qPrintable(style + " is not installed"));
        }
        AllWindowsFixture fixture;
        QWidget* client = ClientArea(&fixture.mainWindow);
        for (const auto& [boxName, barName] : {std::pair{"txtRgbRed", "HScroll1"}, {"txtRgbGreen", "HScroll2"},
                                                {"txtRgbBlue", "HScroll3"}}) {
            auto* box = Control<QLineEdit>(client, boxName);
            auto* bar = Control<QScrollBar>(client, barName);
            bar->setValue(128);
            // The parts of the bar left and right of its box, in the bar's own coordinates.
            const int boxLeft = box->x() - bar->x();
            const int boxRight = box->geometry().right() - bar->x();
            const QRect sub(0, 0, boxLeft, bar->height());
            const QRect add(boxRight + 1, 0, bar->width() - boxRight - 1, bar->height());
            const QImage picture = client->grab().toImage();
            QVERIFY2(ShowsArrow(picture.copy(sub.translated(bar->pos()))), barName);
            QVERIFY2(ShowsArrow(picture.copy(add.translated(bar->pos()))), barName);

            QTest::mouseClick(bar, Qt::LeftButton, {}, sub.center());
            QCOMPARE(bar->value(), 127);
            QCOMPARE(box->text().trimmed(), QStringLiteral("127"));
            QTest::mouseClick(bar, Qt::LeftButton, {}, add.center());
            QTest::mouseClick(bar, Qt::LeftButton, {}, add.center());
            QCOMPARE(bar->value(), 129);
            QCOMPARE(box->text().trimmed(), QStringLiteral("129"));
        }
    }

    void fixedColorsStay_data() { Styles(); }
    void fixedColorsStay() {
        QFETCH(QString, style);
        if (!UseStyle(style)) {
            QSKIP(qPrintable(style + " is not installed"));
        }
        const Colors colors = ColorsOfEveryWindow();
        QCOMPARE(colors.keys(), light_.keys());
        for (auto control = colors.begin(); control != colors.end(); ++control) {
            const auto& [text, background] = control.value();
            QVERIFY2(text != background, qPrintable(control.key()));
            const auto& [lightText, lightBackground] = light_[control.key()];
            const bool caption = control.key().contains("/cmd");  // command buttons are named cmd...
            QVERIFY2((caption || text == lightText) && background == lightBackground,
                     qPrintable(QStringLiteral("%1: %2 on %3, %4 on %5 in the light palette")
                                    .arg(control.key(), text.name(), background.name(), lightText.name(),
                                         lightBackground.name())));
        }
    }

    // The arrow buttons keep the system's colours, not the window's background (the
    // user's desktop colour), which can be as dark as the arrows, and follow the system's
    // colours when they change.
    void barsKeepSystemColors() {
        UseStyle("Fusion");
        AllWindowsFixture fixture;
        QWidget* client = ClientArea(&fixture.mainWindow);
        QPalette black = client->palette();
        black.setColor(client->backgroundRole(), Qt::black);
        black.setColor(QPalette::Button, Qt::black);
        client->setPalette(black);
        auto* bar = Control<QScrollBar>(client, "HScroll1");
        QCOMPARE(bar->palette().color(QPalette::Button), QApplication::palette().color(QPalette::Button));

        QPalette changed = QApplication::palette();
        changed.setColor(QPalette::Button, QColor(0x20, 0x40, 0x60));
        changed.setColor(QPalette::ButtonText, QColor(0xF0, 0xF0, 0xF0));
        QApplication::setPalette(changed);
        const QColor face = bar->palette().color(QPalette::Button);
        const QImage arrow = client->grab().toImage().copy(QRect(bar->pos(), QSize(bar->height(), bar->height())));
        QApplication::setPalette(QApplication::style()->standardPalette());
        QCOMPARE(face, QColor(0x20, 0x40, 0x60));
        QVERIFY(ShowsArrow(arrow));
    }

private:
    static void Styles() {
        QTest::addColumn<QString>("style");
        for (const char* style : {"Fusion", "Windows", "Adwaita", "Adwaita-Dark"}) {
            QTest::newRow(style) << QString::fromLatin1(style);
        }
    }
};

QTEST_MAIN(TestStyles)
#include "tst_styles.moc"
