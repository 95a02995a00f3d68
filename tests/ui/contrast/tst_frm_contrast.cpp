// Check Contrast driven as a user drives it, on recorded services and a stand-in for the
// screen picker: typing, pasting and picking colours, Swap, a text that is no colour, the
// ratio and results of each row of the rules' table, the suggestions, Copy Result, what a
// screen reader finds, the keyboard alone, and the background remembered. (The real
// program on X11: tests/x11/tst_check_contrast.)

#include "app/app_info.h"
#include "tests/support/gui_test.h"
#include "tests/support/recording_services.h"
#include "tests/ui/history/history_test.h"
#include "ui/contrast/frm_contrast.h"
#include "ui/main/frm_convert.h"
#include "ui/workspace/workspace.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace huemint;

namespace {

const QStringList kResultNames = {"lblResultNormalAA", "lblResultNormalAAA", "lblResultLargeAA", "lblResultLargeAAA",
                                  "lblResultGraphics"};

// A picker that only notes that a pick was asked for, until the test picks.
class StandInPicker final : public ui::Picker {
public:
    void Pick(QWidget*) override { asked = true; }
    bool asked = false;
};

// The window over recorded services and the stand-in picker.
struct ContrastFixture {
    test::RecordingServices recording;
    StandInPicker* picker = new StandInPicker;
    ui::Workspace workspace{recording.services, nullptr, std::unique_ptr<ui::Picker>(picker)};
    ui::ColorMemory& memory = workspace.Memory();
    ui::frmContrast window{workspace, color::Rgb{0x77, 0x77, 0x77}};

    explicit ContrastFixture(QVariantMap saved = {}) : recording(std::move(saved)) { test::ShowActive(&window); }

    QLineEdit* text() const { return test::Control<QLineEdit>(&window, "txtText"); }
    QLineEdit* background() const { return test::Control<QLineEdit>(&window, "txtBackground"); }
    QPushButton* button(const QString& name) const { return test::Control<QPushButton>(&window, name); }
    QString label(const QString& name) const { return test::Control<QLabel>(&window, name)->text(); }
    QString ratio() const { return label("lblRatio"); }
    QStringList results() const {
        QStringList shown;
        for (const QString& name : kResultNames) {
            shown << label(name);
        }
        return shown;
    }
    QColor sample(QPalette::ColorRole role) const {
        return test::Control<QWidget>(&window, "fraSample")->palette().color(role);
    }
};

// Replaces a box's text by keys, as a user selects all, types and presses Enter.
void Type(QLineEdit* box, const QString& text) {
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

QString Spoken(QWidget* widget) { return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name); }

const QString P = QStringLiteral("\u2713 Pass");
const QString F = QStringLiteral("\u2717 Fail");

}  // namespace

class TestFrmContrast : public QObject {
    Q_OBJECT

    std::unique_ptr<ContrastFixture> f;

private slots:
    void initTestCase() { app::SetUp(*qApp); }
    void init() {
        f = std::make_unique<ContrastFixture>();
    }
    void cleanup() {
        test::StopWaiting();
        f.reset();
    }

    void startsWithTheColorOnWhite() {
        QCOMPARE(f->text()->text(), QStringLiteral("#777777"));
        QCOMPARE(f->background()->text(), QStringLiteral("#FFFFFF"));
        QCOMPARE(f->ratio(), QStringLiteral("4.47:1"));
        QCOMPARE(f->sample(QPalette::WindowText), QColor(0x77, 0x77, 0x77));
        QCOMPARE(f->sample(QPalette::Window), QColor(Qt::white));
        QVERIFY(f->text()->hasFocus());
    }

    // Each row of the rules' table, typed into the two boxes: any CSS colour reads.
    void typedColors_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("background");
        QTest::addColumn<QString>("ratio");
        QTest::addColumn<QStringList>("results");
        QTest::newRow("black on white") << "black" << "#fff" << "21.00:1" << QStringList{P, P, P, P, P};
        QTest::newRow("#767676 on white") << "#767676" << "white" << "4.54:1" << QStringList{P, F, P, P, P};
        QTest::newRow("#777777 on white") << "rgb(119 119 119)" << "#FFFFFF" << "4.47:1" << QStringList{F, F, P, F, P};
        QTest::newRow("#595959 on black") << "#595959" << "#000000" << "2.99:1" << QStringList{F, F, F, F, F};
        QTest::newRow("#070707 on #777777") << "#070707" << "#777" << "4.49:1" << QStringList{F, F, P, F, P};
        QTest::newRow("a colour on itself") << "hsl(211 48% 44%)" << "hsl(211 48% 44%)" << "1.00:1"
                                            << QStringList{F, F, F, F, F};
    }
    void typedColors() {
        QFETCH(QString, text);
        QFETCH(QString, background);
        QFETCH(QString, ratio);
        QFETCH(QStringList, results);
        Type(f->text(), text);
        Type(f->background(), background);
        QCOMPARE(f->ratio(), ratio);
        QCOMPARE(f->results(), results);
        QVERIFY(f->recording.messageBoxes.shown.isEmpty());
    }

    // Enter on a text that is no colour: the reader's message, and every colour as it was.
    void badTextChangesNothing_data() {
        QTest::addColumn<QString>("box");
        QTest::newRow("text") << "txtText";
        QTest::newRow("background") << "txtBackground";
    }
    void badTextChangesNothing() {
        QFETCH(QString, box);
        Type(test::Control<QLineEdit>(&f->window, box), "#12345g");
        QCOMPARE(f->recording.messageBoxes.shown.size(), 1);
        const platform::Message message = f->recording.messageBoxes.shown.first();
        QCOMPARE(message.title, QStringLiteral("Check Contrast"));
        QCOMPARE(message.lines,
                 QStringList({"This is no color that Huemint can read:", "\"#12345g\"", "",
                              "Huemint reads one CSS color: #rgb, #rrggbb or with alpha, a name such as hotpink,",
                              "rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), color(), color-mix() or rgb(from ...)."}));
        QCOMPARE(f->ratio(), QStringLiteral("4.47:1"));
        QCOMPARE(f->sample(QPalette::WindowText), QColor(0x77, 0x77, 0x77));
        QCOMPARE(f->sample(QPalette::Window), QColor(Qt::white));
        QVERIFY(f->recording.settings.values.isEmpty());
    }

    void pastedColors() {
        f->recording.clipboard.contents = QStringLiteral("oklch(0% 0 0)");
        f->button("cmdPasteBackground")->click();
        QCOMPARE(f->background()->text(), QStringLiteral("#000000"));
        f->recording.clipboard.contents = QStringLiteral("  #595959; ");
        f->button("cmdPasteText")->click();
        QCOMPARE(f->text()->text(), QStringLiteral("#595959"));
        QCOMPARE(f->ratio(), QStringLiteral("2.99:1"));
        QVERIFY(f->recording.messageBoxes.shown.isEmpty());

        // Paste Color's message, and nothing changes.
        f->recording.clipboard.contents = QStringLiteral("currentcolor");
        f->button("cmdPasteText")->click();
        QCOMPARE(f->recording.messageBoxes.shown.size(), 1);
        QCOMPARE(f->recording.messageBoxes.shown.first().title, QStringLiteral("Paste Color"));
        QCOMPARE(f->recording.messageBoxes.shown.first().lines.first(),
                 QStringLiteral("The clipboard holds no color that Huemint can read:"));
        QCOMPARE(f->text()->text(), QStringLiteral("#595959"));
        QCOMPARE(f->ratio(), QStringLiteral("2.99:1"));
    }

    void pickedColors() {
        f->button("cmdPickBackground")->click();
        QVERIFY(f->picker->asked);
        emit f->picker->Picked({0x12, 0x34, 0x56});
        QCOMPARE(f->background()->text(), QStringLiteral("#123456"));
        QCOMPARE(f->sample(QPalette::Window), QColor(0x12, 0x34, 0x56));
        f->button("cmdPickText")->click();
        emit f->picker->Picked({0xFF, 0xFF, 0xFF});
        QCOMPARE(f->text()->text(), QStringLiteral("#FFFFFF"));
        QCOMPARE(f->sample(QPalette::WindowText), QColor(Qt::white));
    }

    // A pick asked for by a window closed meanwhile goes to no window, not to the one
    // that asked before; where the desktop cannot pick, the workspace says so.
    void pickForAClosedWindow() {
        const QString text = f->text()->text();
        const QString background = f->background()->text();
        f->button("cmdPickBackground")->click();
        auto* other = new ui::frmContrast(f->workspace, color::Rgb{0x10, 0x20, 0x30});
        test::Control<QPushButton>(other, "cmdPickText")->click();
        delete other;
        emit f->picker->Picked({0xFF, 0x00, 0x00});
        QCOMPARE(f->text()->text(), text);
        QCOMPARE(f->background()->text(), background);

        emit f->picker->Unavailable(QStringLiteral("no desktop portal answers"));
        QCOMPARE(f->recording.messageBoxes.shown.size(), 1);
        QCOMPARE(f->recording.messageBoxes.shown.first().lines,
                 QStringList({QStringLiteral("Picking a color from the screen is not available on this desktop:"),
                              QStringLiteral("no desktop portal answers.")}));
    }

    // Recent Colors is off while the history is empty; then Space on the background's
    // Recent opens the history's last colours, newest first, and the one chosen by keys
    // becomes the background.
    void recentColors() {
        QPushButton* recent = f->button("cmdRecentBackground");
        QVERIFY(!recent->isEnabled());
        f->memory.Remember({0x00, 0x00, 0x80});
        f->memory.Remember({0x12, 0x34, 0x56});
        QVERIFY(recent->isEnabled());
        QStringList listed;
        test::WhenShown(test::PopupWidget, [&listed](QWidget* popup) {
            for (QAction* item : popup->actions()) {
                listed << item->text();
            }
            QTest::keyClick(popup, Qt::Key_Down);
            QTest::keyClick(popup, Qt::Key_Down);
            QTest::keyClick(popup, Qt::Key_Return);
        });
        recent->setFocus();
        QTest::keyClick(recent, Qt::Key_Space);
        QTRY_VERIFY(test::Answered());
        QCOMPARE(listed, (QStringList{"#123456", "#000080"}));
        QCOMPARE(f->background()->text(), QStringLiteral("#000080"));
        QCOMPARE(f->sample(QPalette::Window), QColor(0x00, 0x00, 0x80));
        QCOMPARE(f->ratio(), QStringLiteral("3.57:1"));
        QCOMPARE(f->text()->text(), QStringLiteral("#777777"));
    }

    void swap() {
        Type(f->text(), "#595959");
        Type(f->background(), "black");
        QTest::keyClick(&f->window, Qt::Key_W, Qt::AltModifier);
        QTRY_COMPARE(f->text()->text(), QStringLiteral("#000000"));  // an access key clicks a moment later
        QCOMPARE(f->background()->text(), QStringLiteral("#595959"));
        QCOMPARE(f->sample(QPalette::WindowText), QColor(Qt::black));
        QCOMPARE(f->sample(QPalette::Window), QColor(0x59, 0x59, 0x59));
        QCOMPARE(f->ratio(), QStringLiteral("2.99:1"));
    }

    // #777777 fails AA on white: the nearest that passes is one step darker; used, it
    // becomes the text colour and its own suggestion.
    void suggestions() {
        QPushButton* aa = f->button("cmdNearestAA");
        QPushButton* aaa = f->button("cmdNearestAAA");
        QCOMPARE(aa->text(), QStringLiteral("AA: #767676"));
        QCOMPARE(aaa->text(), QStringLiteral("AAA: #595959"));
        aa->setFocus();
        QTest::keyClick(aa, Qt::Key_Space);
        QCOMPARE(f->text()->text(), QStringLiteral("#767676"));
        QCOMPARE(f->ratio(), QStringLiteral("4.54:1"));
        QCOMPARE(f->results(), (QStringList{P, F, P, P, P}));
        QCOMPARE(aa->text(), QStringLiteral("AA: #767676 (this color)"));
        QTest::mouseClick(aaa, Qt::LeftButton);
        QCOMPARE(f->text()->text(), QStringLiteral("#595959"));
        QCOMPARE(f->ratio(), QStringLiteral("7.00:1"));

        // On a middle grey no lightness reaches AAA.
        Type(f->background(), "#777777");
        QCOMPARE(aaa->text(), QStringLiteral("AAA: none of this hue"));
        QVERIFY(!aaa->isEnabled());
        QCOMPARE(aa->text(), QStringLiteral("AA: #060606"));
    }

    void copyResult() {
        Type(f->text(), "#767676");
        QTest::keyClick(&f->window, Qt::Key_C, Qt::AltModifier);
        QTRY_COMPARE(f->recording.clipboard.written,
                 QStringList{QString::fromUtf8("#767676 on #FFFFFF: 4.54:1 \u2014 AA normal text: pass; AAA: fail; "
                                               "large text AA: pass, AAA: pass; UI: pass")});
        f->recording.clipboard.refuses = true;
        f->button("cmdCopy")->click();
        QCOMPARE(f->recording.messageBoxes.shown.size(), 1);
        QCOMPARE(f->recording.messageBoxes.shown.first().lines.last(),
                 QStringLiteral("Click Copy Result again to copy it."));
    }

    // Every control that takes the focus has a name; the ratio and results are spoken
    // with what they show, and follow the colours.
    void screenReaders() {
        for (QWidget* control : f->window.findChildren<QWidget*>()) {
            if (control->focusPolicy() != Qt::NoFocus && control->isVisible()) {
                QVERIFY2(!Spoken(control).trimmed().isEmpty(), qPrintable(control->objectName()));
            }
        }
        QCOMPARE(Spoken(f->text()), QStringLiteral("Text color"));
        QCOMPARE(Spoken(f->button("cmdNearestAA")), QStringLiteral("Use #767676 as text color for AA"));
        auto* ratio = test::Control<QLabel>(&f->window, "lblRatio");
        QCOMPARE(Spoken(ratio), QStringLiteral("Contrast ratio 4.47:1"));
        QCOMPARE(Spoken(test::Control<QLabel>(&f->window, "lblResultNormalAA")),
                 QStringLiteral("Normal text AA (4.5:1): fail"));
        Type(f->text(), "#767676");
        QCOMPARE(Spoken(ratio), QStringLiteral("Contrast ratio 4.54:1"));
        QCOMPARE(Spoken(test::Control<QLabel>(&f->window, "lblResultNormalAA")),
                 QStringLiteral("Normal text AA (4.5:1): pass"));
        QCOMPARE(Spoken(test::Control<QLabel>(&f->window, "lblResultLargeAAA")),
                 QStringLiteral("Large text AAA (4.5:1): pass"));
    }

    // Alt+B to the background, a colour typed, Tab on to the AA suggestion (leaving the box
    // takes its colour), Space, and Esc: no mouse.
    void keyboardAlone() {
        QWidget* window = &f->window;
        QTest::keyClick(window, Qt::Key_B, Qt::AltModifier);
        QVERIFY(f->background()->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), "navy");
        const QStringList order = {"cmdPickBackground", "cmdPasteBackground", "cmdSwap", "cmdNearestAA"};
        for (const QString& name : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), name);
        }
        QCOMPARE(f->background()->text(), QStringLiteral("#000080"));
        QCOMPARE(f->ratio(), QStringLiteral("3.57:1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(f->text()->text() != QStringLiteral("#777777"));
        QCOMPARE(f->results().first(), P);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!window->isVisible());
    }

    // The last background used comes back in the next window.
    void backgroundRemembered() {
        Type(f->background(), "#223344");
        const QVariantMap saved = f->recording.settings.values;
        f.reset();
        f = std::make_unique<ContrastFixture>(saved);
        QCOMPARE(f->background()->text(), QStringLiteral("#223344"));
        QCOMPARE(f->sample(QPalette::Window), QColor(0x22, 0x33, 0x44));
    }

    // F6 in the main window opens one window, its text colour the swatch's.
    void f6OpensOneWindow() {
        test::RecordingServices recording;
        ui::frmConvert main(recording.services);
        QVERIFY(test::ShowActive(&main));
        QTest::keyClick(&main, Qt::Key_F6);
        ui::frmContrast* opened = nullptr;
        QTRY_VERIFY((opened = dynamic_cast<ui::frmContrast*>(QApplication::activeWindow())) != nullptr);
        QCOMPARE(test::Control<QLineEdit>(opened, "txtText")->text(), QStringLiteral("#000040"));
        QVERIFY(test::ShowActive(&main));
        QTest::keyClick(&main, Qt::Key_F6);
        QTRY_COMPARE(QApplication::activeWindow(), opened);
        int windows = 0;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            windows += dynamic_cast<ui::frmContrast*>(window) != nullptr && window != &f->window ? 1 : 0;
        }
        QCOMPARE(windows, 1);
        delete opened;
    }
};

QTEST_MAIN(TestFrmContrast)
#include "tst_frm_contrast.moc"
