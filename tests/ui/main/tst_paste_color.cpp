// Paste Color with the clipboard's edge cases, on recorded services: a clipboard with no
// text gets the message and changes nothing; when another program holds the clipboard
// as the colour is written back, the colour is shown and To HEX's message says so.
// (The real clipboard, the shortcut and the menu item: tests/x11/tst_paste_from_clipboard.)

#include "main_window_fixture.h"

#include "color/hex_color.h"

#include <QTest>

#include <memory>

using namespace huemint;

class TestPasteColor : public QObject {
    Q_OBJECT

    std::unique_ptr<test::MainWindowFixture> f;

    void PressPaste() { QTest::keyClick(f->red(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier); }

private slots:
    void init() { f = std::make_unique<test::MainWindowFixture>(); }
    void cleanup() { f.reset(); }

    void emptyClipboardChangesNothing() {
        PressPaste();
        QCOMPARE(f->recording.messageBoxes.shown.size(), 1);
        const platform::Message message = f->recording.messageBoxes.shown.first();
        QCOMPARE(message.title, QStringLiteral("Paste Color"));
        QCOMPARE(message.lines, QStringList({"The clipboard holds no text.", "",
                                             "Huemint reads one CSS color: #rgb, #rrggbb or with alpha, a name such as hotpink,",
                                             "rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), color(), color-mix() or rgb(from ...)."}));
        QCOMPARE(f->box("txtHex")->text(), QStringLiteral("#000000"));
        QCOMPARE(f->red()->text(), QStringLiteral("0"));
        QCOMPARE(f->swatch(), QColor(0x00, 0x00, 0x40));
        QVERIFY(f->recording.clipboard.written.isEmpty());
    }

    void clipboardHeldAsTheColorIsWritten() {
        f->recording.clipboard.contents = QStringLiteral("hotpink");
        f->recording.clipboard.refuses = true;
        PressPaste();
        QCOMPARE(f->box("txtHex")->text(), QStringLiteral("#FF69B4"));
        QCOMPARE(f->red()->text().trimmed(), QStringLiteral("255"));
        QCOMPARE(f->greenBar()->value(), 105);
        QCOMPARE(f->swatch(), QColor(255, 105, 180));
        QCOMPARE(f->recording.clipboard.written, QStringList{"#FF69B4"});
        QCOMPARE(f->recording.messageBoxes.shown.size(), 1);
        QCOMPARE(f->recording.messageBoxes.shown.first().lines.join("\r\n"),
                 QString::fromLatin1(color::ClipboardBusyMessage.data(), color::ClipboardBusyMessage.size()));
        QCOMPARE(f->recording.clipboard.contents, QStringLiteral("hotpink"));
    }
};

QTEST_MAIN(TestPasteColor)
#include "tst_paste_color.moc"
