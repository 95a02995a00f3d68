// Check Contrast driven as a user drives it, on recorded services and a stand-in for the
// screen picker: typing, pasting and picking colours, Swap, a text that is no colour, the
// ratio and results of each row of the rules' table, the suggestions, Copy Result, what a
// screen reader finds, the keyboard alone, and the background remembered;
// translucent colours painted, what lies under the background, the simulations of colour
// vision, and the Contrast Grid opened. (The real program on X11:
// tests/x11/tst_check_contrast.)

#include "app/app_info.h"
#include "tests/support/gui_test.h"
#include "tests/support/recording_services.h"
#include "tests/ui/history/history_test.h"
#include "ui/contrast/frm_contrast.h"
#include "ui/main/frm_convert.h"
#include "ui/workspace/workspace.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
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
const QStringList kVisions = {"Protanopia", "Deuteranopia", "Tritanopia", "Achromatopsia"};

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
    QLineEdit* under() const { return test::Control<QLineEdit>(&window, "txtUnder"); }
    QComboBox* simulate() const { return test::Control<QComboBox>(&window, "cboSimulate"); }
    // The table under each simulation: each row's ratio and AA result.
    QStringList simulations() const {
        QStringList shown;
        for (const QString& vision : kVisions) {
            shown << label("lblVisionRatio" + vision) + " " + label("lblVisionResult" + vision);
        }
        return shown;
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

    // Translucent colours typed, as a browser paints them: the text over the background,
    // a translucent background over what lies under it, whose box shows only then. The
    // painted pairs and ratios of the rows from "text at 60%" to "just under AA" are
    // culori's (tests/color/compositing_reference.inc); that of "4.49999" is worked out
    // from WCAG 2's formula by hand: #54556F on #CCCCCC, 4.499995:1.
    void translucentColors_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("background");
        QTest::addColumn<QString>("under");  // typed where not empty
        QTest::addColumn<QString>("shownText");
        QTest::addColumn<QString>("painted");
        QTest::addColumn<QString>("ratio");
        QTest::addColumn<QStringList>("results");
        QTest::newRow("text at 60% on white") << "rgb(0 0 0 / 60%)" << "white" << "" << "#00000099"
                                              << "#666666 on #FFFFFF" << "5.74:1" << QStringList{P, F, P, P, P};
        QTest::newRow("white at 50% on black") << "#FFFFFF80" << "#000" << "" << "#FFFFFF80" << "#808080 on #000000"
                                               << "5.31:1" << QStringList{P, F, P, P, P};
        QTest::newRow("background at 20% over white, the default")
            << "black" << "rgb(0 0 255 / 0.2)" << "" << "#000000" << "#000000 on #CCCCFF" << "13.64:1"
            << QStringList{P, P, P, P, P};
        QTest::newRow("background at 20% over black") << "black" << "#FFFFFF33" << "#000000" << "#000000"
                                                      << "#000000 on #333333" << "1.66:1" << QStringList{F, F, F, F, F};
        QTest::newRow("both translucent") << "#00000099" << "#FFFFFF33" << "black" << "#00000099"
                                          << "#141414 on #333333" << "1.45:1" << QStringList{F, F, F, F, F};
        QTest::newRow("just under AA") << "#0C000094" << "#FFFFFFC8" << "#0000FF" << "#0C000094"
                                       << "#5B546B on #C8C8FF" << "4.49:1" << QStringList{F, F, P, F, P};
        QTest::newRow("4.49999") << "#04053199" << "hsl(0 0% 100% / 80%)" << "#000000" << "#04053199"
                                 << "#54556F on #CCCCCC" << "4.49:1" << QStringList{F, F, P, F, P};
    }
    void translucentColors() {
        QFETCH(QString, text);
        QFETCH(QString, background);
        QFETCH(QString, under);
        QFETCH(QString, shownText);
        QFETCH(QString, painted);
        QFETCH(QString, ratio);
        QFETCH(QStringList, results);
        QVERIFY(!f->under()->isVisible());
        Type(f->text(), text);
        Type(f->background(), background);
        const bool translucentBackground = f->background()->text().size() == 9;
        QCOMPARE(f->under()->isVisible(), translucentBackground);
        QCOMPARE(f->under()->text(), QStringLiteral("#FFFFFF"));
        if (!under.isEmpty()) {
            Type(f->under(), under);
        }
        QCOMPARE(f->text()->text(), shownText);
        QCOMPARE(f->label("lblPainted"), painted);
        QCOMPARE(f->ratio(), ratio);
        QCOMPARE(f->results(), results);
        // The sample is drawn in the pair as painted.
        const QStringList pair = painted.split(" on ");
        QCOMPARE(f->sample(QPalette::WindowText), QColor(pair[0]));
        QCOMPARE(f->sample(QPalette::Window), QColor(pair[1]));
        QVERIFY(f->recording.messageBoxes.shown.isEmpty());
    }

    // Copy Result names the pair as given, what lies under it, and as painted.
    void copyResultTranslucent() {
        Type(f->text(), "#00000099");
        Type(f->background(), "#FFFFFF80");
        Type(f->under(), "black");
        f->button("cmdCopy")->click();
        QCOMPARE(f->recording.clipboard.written,
                 QStringList{QString::fromUtf8("#00000099 on #FFFFFF80 over #000000, painted #333333 on #808080: "
                                               "3.19:1 \u2014 AA normal text: fail; AAA: fail; large text AA: pass, "
                                               "AAA: fail; UI: pass")});
    }

    // The nearest passing colour keeps the text's alpha: used, the text painted at 60%
    // passes, as the darker colour painted so.
    void suggestionKeepsAlpha() {
        Type(f->text(), "#77777799");
        QCOMPARE(f->ratio(), QStringLiteral("2.24:1"));
        QPushButton* aa = f->button("cmdNearestAA");
        QCOMPARE(aa->text(), QStringLiteral("AA: #1B1B1B99"));
        aa->click();
        QCOMPARE(f->text()->text(), QStringLiteral("#1B1B1B99"));
        QCOMPARE(aa->text(), QStringLiteral("AA: #1B1B1B99 (this color)"));
        // 0.6 · 27 + 0.4 · 255 = 118.2: #767676, 4.54:1, as an opaque #767676 is.
        QCOMPARE(f->label("lblPainted"), QStringLiteral("#767676 on #FFFFFF"));
        QCOMPARE(f->ratio(), QStringLiteral("4.54:1"));
        QCOMPARE(f->results().first(), P);
    }

    // What lies under the background is remembered, and a translucent one given there is
    // itself painted on white; with an opaque background it stays kept, its box hidden.
    void underRemembered() {
        Type(f->background(), "#FFFFFF33");
        Type(f->under(), "rgb(0 0 0 / 50%)");
        QCOMPARE(f->under()->text(), QStringLiteral("#7F7F7F"));
        QCOMPARE(f->label("lblPainted"), QStringLiteral("#777777 on #999999"));
        f.reset();
        f = std::make_unique<ContrastFixture>(QVariantMap{{"CheckContrast/Background", "#FFFFFF33"},
                                                          {"CheckContrast/Under", "#000000"}});
        QCOMPARE(f->background()->text(), QStringLiteral("#FFFFFF33"));
        QVERIFY(f->under()->isVisible());
        QCOMPARE(f->under()->text(), QStringLiteral("#000000"));
        QCOMPARE(f->label("lblPainted"), QStringLiteral("#777777 on #333333"));
        Type(f->background(), "#FFFFFF");
        QVERIFY(!f->under()->isVisible());
        const QVariantMap saved = f->recording.settings.values;
        QCOMPARE(saved.value("CheckContrast/Under").toString(), QStringLiteral("#000000"));
        f.reset();
        f = std::make_unique<ContrastFixture>(saved);
        Type(f->background(), "#FFFFFF80");
        QCOMPARE(f->under()->text(), QStringLiteral("#000000"));
        QCOMPARE(f->label("lblPainted"), QStringLiteral("#777777 on #808080"));
    }

    // The table gives every simulation's ratio and AA result at once; the ratio and
    // levels above stay WCAG 2's of the pair. Red on black passes AA but not with
    // protanopia (the simulated colours are culori's, tests/color/vision_reference.inc;
    // their ratios worked out by hand).
    void simulationTable() {
        Type(f->text(), "red");
        Type(f->background(), "black");
        QCOMPARE(f->simulations(), (QStringList{"3.28:1 " + F, "6.54:1 " + P, "5.25:1 " + P, "5.24:1 " + P}));
        QCOMPARE(Spoken(test::Control<QLabel>(&f->window, "lblVisionResultProtanopia")),
                 QStringLiteral("Protanopia: normal text AA (4.5:1): fail"));
        QCOMPARE(Spoken(test::Control<QLabel>(&f->window, "lblVisionRatioDeuteranopia")),
                 QStringLiteral("Deuteranopia: contrast ratio 6.54:1"));
        f->simulate()->setCurrentIndex(1);
        QCOMPARE(f->ratio(), QStringLiteral("5.25:1"));
        QCOMPARE(f->results(), (QStringList{P, F, P, P, P}));
        // Translucent: the simulations see the painted pair.
        Type(f->text(), "#FFFFFF80");
        QCOMPARE(f->label("lblPainted"), QStringLiteral("#808080 on #000000"));
        QCOMPARE(f->simulations().last(), "5.31:1 " + P);
    }

    // Alt+M and the arrows choose a simulation: the sample is drawn as it sees the pair,
    // its accessible name says so, and Copy Result copies the pair as seen.
    void simulationChoice_data() {
        QTest::addColumn<int>("downs");
        QTest::addColumn<QString>("seen");
        QTest::addColumn<QString>("spoken");
        QTest::addColumn<QString>("copied");
        // AA for normal text and AAA for large text both ask 4.5:1.
        const auto levels = [](bool passes) {
            return QStringLiteral("AA normal text: %1; AAA: fail; large text AA: pass, AAA: %1; UI: pass")
                .arg(passes ? "pass" : "fail");
        };
        QTest::newRow("none") << 0 << "#FF0000 on #000000" << "Sample: #FF0000 on #000000"
                              << "#FF0000 on #000000: 5.25:1 \u2014 " + levels(true);
        const auto row = [&levels](const char* vision, int downs, const QString& seen, const char* ratio, bool passes) {
            QTest::newRow(vision) << downs << seen << QStringLiteral("Sample as %1 sees it: %2").arg(vision, seen)
                                  << QStringLiteral("#FF0000 on #000000, seen with %1 as %2: %3 \u2014 %4")
                                         .arg(vision, seen, ratio, levels(passes));
        };
        row("protanopia", 1, "#6D5F00 on #000000", "3.28:1", false);
        row("deuteranopia", 2, "#A39000 on #000000", "6.54:1", true);
        row("tritanopia", 3, "#FF000F on #000000", "5.25:1", true);
        row("achromatopsia", 4, "#7F7F7F on #000000", "5.24:1", true);
    }
    void simulationChoice() {
        QFETCH(int, downs);
        QFETCH(QString, seen);
        QFETCH(QString, spoken);
        QFETCH(QString, copied);
        Type(f->text(), "#FF0000");
        Type(f->background(), "#000000");
        QTest::keyClick(&f->window, Qt::Key_M, Qt::AltModifier);
        QVERIFY(f->simulate()->hasFocus());
        for (int i = 0; i < downs; ++i) {
            QTest::keyClick(f->simulate(), Qt::Key_Down);
        }
        QCOMPARE(f->simulate()->currentIndex(), downs);
        const QStringList pair = seen.split(" on ");
        QCOMPARE(f->sample(QPalette::WindowText), QColor(pair[0]));
        QCOMPARE(f->sample(QPalette::Window), QColor(pair[1]));
        QCOMPARE(Spoken(test::Control<QWidget>(&f->window, "fraSample")), spoken);
        QTest::keyClick(&f->window, Qt::Key_C, Qt::AltModifier);
        QTRY_COMPARE(f->recording.clipboard.written, QStringList{copied});
    }

    // The added controls follow the first layout's in the tab order, after Close; the box
    // under the background only while it is shown.
    void addedTabOrder_data() {
        QTest::addColumn<QString>("background");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("opaque") << "white" << QStringList{"cboSimulate", "cmdContrastGrid", "txtText"};
        QTest::newRow("translucent") << "#FFFFFF80"
                                     << QStringList{"txtUnder", "cboSimulate", "cmdContrastGrid", "txtText"};
    }
    void addedTabOrder() {
        QFETCH(QString, background);
        QFETCH(QStringList, order);
        Type(f->background(), background);
        f->button("cmdClose")->setFocus();
        for (const QString& name : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), name);
        }
    }

    // Contrast Grid (Alt+G) opens the grid of the two colours as given.
    void opensTheContrastGrid() {
        Type(f->text(), "#00000099");
        QTest::keyClick(&f->window, Qt::Key_G, Qt::AltModifier);
        QWidget* grid = nullptr;
        QTRY_VERIFY((grid = test::ShownWindow("frmContrastGrid")) != nullptr);
        QCOMPARE(test::Control<QLineEdit>(grid, "txtColors")->text(), QStringLiteral("#00000099 #FFFFFF"));
        delete grid;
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
