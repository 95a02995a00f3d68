// Paste Color on a real X server: another program, xclip, holds a text on the
// clipboard; Ctrl+Shift+V through XTEST, or a click on the item in the swatch's context
// menu, reads it. A colour is written as a pick writes it, and the clipboard then holds
// its #RRGGBB; any other text gets the message, and nothing changes.

#include "tests/x11/main_window_test.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QScrollBar>
#include <QTest>

#include <optional>

using namespace huemint;
using namespace huemint::test::keysym;

class TestPasteFromClipboard : public test::MainWindowTest {
    Q_OBJECT


    // What the window shows and the clipboard holds, as a user sees them.
    struct Seen {
        QString hex, red, green, blue;
        int redBar, greenBar, blueBar;
        QColor swatch;
        QByteArray clipboard;
        friend bool operator==(const Seen&, const Seen&) = default;
    };
    Seen Look() const {
        return {Box("txtHex")->text(),  Box("txtRgbRed")->text(), Box("txtRgbGreen")->text(),
                Box("txtRgbBlue")->text(), Bar("HScroll1")->value(), Bar("HScroll2")->value(),
                Bar("HScroll3")->value(), Box("txtColor")->palette().color(QPalette::Base), Paste()};
    }

    void VerifyPasted(const QString& hex) {
        QTRY_COMPARE(Box("txtHex")->text(), hex);
        const QColor color(hex);
        QCOMPARE(Box("txtRgbRed")->text().trimmed(), QString::number(color.red()));
        QCOMPARE(Box("txtRgbGreen")->text().trimmed(), QString::number(color.green()));
        QCOMPARE(Box("txtRgbBlue")->text().trimmed(), QString::number(color.blue()));
        QCOMPARE(Bar("HScroll1")->value(), color.red());
        QCOMPARE(Bar("HScroll2")->value(), color.green());
        QCOMPARE(Bar("HScroll3")->value(), color.blue());
        QCOMPARE(Box("txtColor")->palette().color(QPalette::Base), color);
        QCOMPARE(Paste(), hex.toLatin1());
        QVERIFY(recording_.messageBoxes.shown.isEmpty());
    }

    // xclip takes the clipboard, once the text is there for any program to read.
    bool Copy(const QByteArray& text) {
        return display_.Copy(text) && QTest::qWaitFor([&text] { return Paste() == text; });
    }

    bool PressPasteShortcut() { return client_.PressKeys({kControl, kShift, kV}); }

public:
    TestPasteFromClipboard(const test::VirtualDisplay& display, test::XClient& client) : MainWindowTest(display, client) {}

private slots:
    void init() {
        window_.emplace(services_);
        QVERIFY(test::ShowActive(&*window_));
        recording_.messageBoxes.shown.clear();
    }

    void cleanup() {
        while (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
        }
        window_.reset();
    }

    // Texts as browsers' developer tools, style sheets and design files give them.
    void shortcutPastes_data() {
        QTest::addColumn<QByteArray>("copied");
        QTest::addColumn<QString>("hex");
        QTest::newRow("rgb() with alpha") << QByteArray("rgb(255 51 171 / 40%)") << "#FF33AB";
        QTest::newRow("hsl()") << QByteArray("hsl(325 100% 60%)") << "#FF33AA";
        QTest::newRow("oklch()") << QByteArray("oklch(67.66% 0.254 350.6)") << "#FF33AB";
        QTest::newRow("short hex") << QByteArray("#f3a") << "#FF33AA";
        QTest::newRow("name") << QByteArray("hotpink") << "#FF69B4";
        QTest::newRow("display-p3, in sRGB") << QByteArray("color(display-p3 0.465377 0.532768 0.317713)")
                                             << "#728949";
        QTest::newRow("display-p3, mapped") << QByteArray("color(display-p3 1 0 0)") << "#FF0B0C";
        QTest::newRow("a line of a style sheet") << QByteArray("  RGB(255,51,171);\n") << "#FF33AB";
        // Translucent colours come into the window opaque.
        QTest::newRow("#rrggbbaa") << QByteArray("#FF33AB80") << "#FF33AB";
        QTest::newRow("alpha 0") << QByteArray("rgb(255 51 171 / 0)") << "#FF33AB";
        QTest::newRow("color-mix()") << QByteArray("color-mix(in srgb, red, blue)") << "#800080";
        QTest::newRow("relative colour") << QByteArray("rgb(from hotpink r g b / 50%)") << "#FF69B4";
    }

    void shortcutPastes() {
        QFETCH(QByteArray, copied);
        QFETCH(QString, hex);
        QVERIFY(Copy(copied));
        QTRY_VERIFY(Box("txtRgbRed")->hasFocus());
        QVERIFY(PressPasteShortcut());
        VerifyPasted(hex);
    }

    // The swatch's context menu has Paste Color right after Pick From Screen.
    void menuItemPastes() {
        QVERIFY(Copy("color(srgb 1 0.2 0.6)"));
        QLineEdit* swatch = Box("txtColor");
        const QPoint onSwatch = swatch->mapToGlobal(swatch->rect().center());
        QVERIFY(client_.MovePointer(onSwatch.x(), onSwatch.y()));
        QVERIFY(client_.Click(3));
        QMenu* menu = nullptr;
        QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr);
        const QList<QAction*> actions = menu->actions();
        const auto pick = std::find_if(actions.begin(), actions.end(),
                                       [](QAction* a) { return a->text() == QStringLiteral("Pick From Screen"); });
        QVERIFY(pick != actions.end() && pick + 1 != actions.end());
        QAction* paste = *(pick + 1);
        QCOMPARE(paste->text(), QStringLiteral("Paste Color"));
        QTRY_VERIFY(menu->isVisible() && !menu->actionGeometry(paste).isEmpty());
        const QPoint onItem = menu->mapToGlobal(menu->actionGeometry(paste).center());
        QVERIFY(client_.MovePointer(onItem.x(), onItem.y()));
        QVERIFY(client_.Click(1));
        VerifyPasted(QStringLiteral("#FF3399"));
    }

    // Any text that is not one colour: the message with the text, cut short and made
    // printable; the boxes, bars, swatch and clipboard stay as they were.
    void otherTextsChangeNothing_data() {
        QTest::addColumn<QByteArray>("copied");
        QTest::addColumn<QString>("shown");
        QTest::newRow("currentcolor") << QByteArray("currentcolor") << "\"currentcolor\"";
        QTest::newRow("two values in color()") << QByteArray("color(srgb 1 0)") << "\"color(srgb 1 0)\"";
        QTest::newRow("missing parenthesis") << QByteArray("rgb(255 51 171") << "\"rgb(255 51 171\"";
        QTest::newRow("five digits") << QByteArray("#12345") << "\"#12345\"";
        QTest::newRow("invalid UTF-8") << QByteArray("red\xff") << QString::fromUtf16(u"\"red\uFFFD\"");
        QTest::newRow("control characters") << QByteArray("hot\tpink\x01") << QString::fromUtf16(u"\"hot\uFFFDpink\uFFFD\"");
        QTest::newRow("long") << QByteArray("rgb(255 51 171)").repeated(1000)
                              << "\"rgb(255 51 171)rgb(255 51 171)rgb(255 51...\"";
    }

    void otherTextsChangeNothing() {
        QFETCH(QByteArray, copied);
        QFETCH(QString, shown);
        QVERIFY(Copy(copied));
        const Seen before = Look();
        QCOMPARE(before.clipboard, copied);
        QVERIFY(PressPasteShortcut());
        QTRY_COMPARE(recording_.messageBoxes.shown.size(), 1);
        const platform::Message message = recording_.messageBoxes.shown.first();
        QCOMPARE(message.title, QStringLiteral("Paste Color"));
        QCOMPARE(message.icon, platform::MessageIcon::None);
        QCOMPARE(message.lines,
                 QStringList({"The clipboard holds no color that Huemint can read:", shown, "",
                              "Huemint reads one CSS color: #rgb, #rrggbb or with alpha, a name such as hotpink,",
                              "rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), color(), color-mix() or rgb(from ...)."}));
        QVERIFY(Look() == before);
    }
};

int main(int argc, char* argv[]) { return test::RunMainWindowTest<TestPasteFromClipboard>(argc, argv); }

#include "tst_paste_from_clipboard.moc"
