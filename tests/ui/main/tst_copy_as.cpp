// Copy As in the swatch's context menu, driven as a user: the right mouse button or
// Shift+F10 opens the menu, the submenu lists the swatch's colour, an item copies its
// own text. (The Menu key comes through the platform: tests/x11/tst_pick_from_screen.)

#include "main_window_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTest>

#include <memory>

using namespace huemint;

namespace {

const QStringList kForms = {"#FF33AB",
                            "#ff33ab",
                            "rgb(255 51 171)",
                            "rgb(255, 51, 171)",
                            "hsl(324.7 100% 60%)",
                            "oklch(67.66% 0.25364 350.63)",
                            "hwb(324.7 20% 0%)",
                            "lab(59.06% 80.05 -14.59)",
                            "lch(59.06% 81.37 349.67)",
                            "oklab(67.66% 0.25025 -0.04131)",
                            "color(display-p3 0.9204 0.2832 0.6578)",
                            "color(srgb 1 0.2 0.67)",
                            "color(srgb-linear 1 0.0331 0.4072)",
                            "color(xyz-d65 0.49773 0.26571 0.41037)"};

QMenu* OpenPopup() {
    QMenu* menu = nullptr;
    const bool opened = QTest::qWaitFor([&menu] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr; });
    return opened ? menu : nullptr;
}

QAction* ActionNamed(const QMenu* menu, const QString& text) {
    for (QAction* action : menu->actions()) {
        if (action->text() == text) {
            return action;
        }
    }
    return nullptr;
}

}  // namespace

class TestCopyAs : public QObject {
    Q_OBJECT

    std::unique_ptr<test::MainWindowFixture> f;

    // (255, 51, 171) through To HEX, as a user types it.
    void ShowExampleColor() {
        for (const auto& [box, value] : {std::pair{f->red(), "255"}, {f->green(), "51"}, {f->blue(), "171"}}) {
            box->selectAll();
            QTest::keyClicks(box, QString::fromLatin1(value));
        }
        QTest::mouseClick(f->button("cmdToHEX"), Qt::LeftButton);
        QCOMPARE(f->swatch(), QColor(255, 51, 171));
        f->recording.clipboard.written.clear();
    }

    // Through the window, as the platform delivers a click, so that Qt makes the
    // context menu event out of it.
    QMenu* RightClickSwatch() {
        QLineEdit* swatch = f->box("txtColor");
        QTest::mouseClick(f->window.windowHandle(), Qt::RightButton, {},
                          swatch->mapTo(&f->window, swatch->rect().center()));
        return OpenPopup();
    }

    // The same text on the clipboard service the window reads and on the toolkit's
    // clipboard, which the text box pastes from and its new menus read.
    void SetClipboard(const QString& text) {
        f->recording.clipboard.contents = text;
        QGuiApplication::clipboard()->setText(text);
    }

private slots:
    void init() {
        f = std::make_unique<test::MainWindowFixture>();
        ShowExampleColor();
    }
    void cleanup() {
        while (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
        }
        f.reset();
    }

    void mouse_data() {
        QTest::addColumn<int>("item");
        for (int i = 0; i < kForms.size(); ++i) {
            QTest::newRow(qPrintable(kForms[i])) << i;
        }
    }
    void mouse() {
        QFETCH(int, item);
        QMenu* menu = RightClickSwatch();
        QVERIFY(menu);
        QVERIFY(ActionNamed(menu, "Pick From Screen"));
        QAction* copyAs = ActionNamed(menu, "Copy As");
        QVERIFY(copyAs && copyAs->menu());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(copyAs).center());
        QMenu* submenu = copyAs->menu();
        QTRY_VERIFY(submenu->isVisible());

        // Each item reads as its text, to the eye and to a screen reader.
        const QList<QAction*> items = submenu->actions();
        QCOMPARE(items.size(), kForms.size());
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(submenu);
        QVERIFY(accessible);
        QCOMPARE(accessible->childCount(), kForms.size());
        for (int i = 0; i < kForms.size(); ++i) {
            QCOMPARE(items[i]->text(), kForms[i]);
            QCOMPARE(accessible->child(i)->text(QAccessible::Name), kForms[i]);
        }

        QTest::mouseClick(submenu, Qt::LeftButton, {}, submenu->actionGeometry(items[item]).center());
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(f->recording.clipboard.written, QStringList{kForms[item]});
        QVERIFY(f->recording.messageBoxes.shown.isEmpty());
    }

    // Shift+F10 in the swatch once clicked into, then the arrows and Enter: Up reaches
    // Copy As from the bottom, Right opens it at its first form.
    void keyboard_data() {
        QTest::addColumn<int>("item");
        QTest::newRow("first") << 0;
        QTest::newRow("last") << int(kForms.size() - 1);
    }
    void keyboard() {
        QFETCH(int, item);
        QLineEdit* swatch = f->box("txtColor");
        QTest::mouseClick(swatch, Qt::LeftButton);
        QTRY_VERIFY(swatch->hasFocus());
        QTest::keyClick(swatch, Qt::Key_F10, Qt::ShiftModifier);
        QMenu* menu = OpenPopup();
        QVERIFY(menu);
        // Up from the top wraps to the items below Copy As, then reaches it.
        for (int up = 0; up < menu->actions().size() && !(menu->activeAction() &&
                                                          menu->activeAction()->text() == QStringLiteral("Copy As"));
             ++up) {
            QTest::keyClick(menu, Qt::Key_Up);
        }
        QCOMPARE(menu->activeAction()->text(), QStringLiteral("Copy As"));
        QTest::keyClick(menu, Qt::Key_Right);
        QMenu* submenu = menu->activeAction()->menu();
        QTRY_VERIFY(submenu->isVisible() && submenu->activeAction());
        for (int i = 0; i < item; ++i) {
            QTest::keyClick(submenu, Qt::Key_Down);
        }
        QCOMPARE(submenu->activeAction()->text(), kForms[item]);
        QTest::keyClick(submenu, Qt::Key_Return);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(f->recording.clipboard.written, QStringList{kForms[item]});
    }

    // The menu is kept from one open to the next; each open lists the colour shown then.
    void listsTheColorShownNow() {
        QMenu* menu = RightClickSwatch();
        QVERIFY(menu);
        menu->close();
        QTest::mouseClick(f->button("cmdToRGB"), Qt::LeftButton);  // #FF33AB back: unchanged
        f->box("txtHex")->selectAll();
        QTest::keyClicks(f->box("txtHex"), "#000000");
        QTest::mouseClick(f->button("cmdToRGB"), Qt::LeftButton);
        QCOMPARE(RightClickSwatch(), menu);
        QStringList texts;
        for (const QAction* action : ActionNamed(menu, "Copy As")->menu()->actions()) {
            texts << action->text();
        }
        QCOMPARE(texts, (QStringList{"#000000", "#000000", "rgb(0 0 0)", "rgb(0, 0, 0)", "hsl(0 0% 0%)",
                                     "oklch(0% 0 0)", "hwb(0 0% 100%)", "lab(0% 0 0)", "lch(0% 0 0)", "oklab(0% 0 0)",
                                     "color(display-p3 0 0 0)", "color(srgb 0 0 0)", "color(srgb-linear 0 0 0)",
                                     "color(xyz-d65 0 0 0)"}));
    }

    // The text box's own items of the kept menu, at an open after one in another state,
    // are those of the menu QLineEdit makes at that moment: texts, icons, states.
    void editItemsAsTheTextBoxMakesThem_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("undone");
        QTest::addColumn<int>("selectionStart");
        QTest::addColumn<int>("selectionLength");
        QTest::addColumn<QString>("clipboard");
        QTest::newRow("empty, empty clipboard") << "" << "" << false << 0 << 0 << "";
        QTest::newRow("text, nothing selected") << "abc" << "" << false << 0 << 0 << "x";
        QTest::newRow("part selected") << "abc" << "" << false << 1 << 1 << "";
        QTest::newRow("typed, all selected") << "" << "ab" << false << 0 << 2 << "x";
        QTest::newRow("typed, then undone") << "a" << "b" << true << 0 << 0 << "x";
    }
    void editItemsAsTheTextBoxMakesThem() {
        QFETCH(QString, text);
        QFETCH(QString, typed);
        QFETCH(bool, undone);
        QFETCH(int, selectionStart);
        QFETCH(int, selectionLength);
        QFETCH(QString, clipboard);
        QLineEdit* swatch = f->box("txtColor");
        // Before: undo, cut, copy, paste and delete on; redo and select all off.
        swatch->setText("before");
        QTest::keyClicks(swatch, "!");
        swatch->selectAll();
        SetClipboard("before");
        QMenu* menu = RightClickSwatch();
        QVERIFY(menu);
        menu->close();

        swatch->setText(text);
        QTest::keyClicks(swatch, typed);
        if (undone) {
            QTest::keyClick(swatch, Qt::Key_Z, Qt::ControlModifier);
        }
        swatch->setSelection(selectionStart, selectionLength);
        SetClipboard(clipboard);
        QCOMPARE(RightClickSwatch(), menu);
        const std::unique_ptr<QMenu> fresh(swatch->createStandardContextMenu());
        const QList<QAction*> made = fresh->actions();
        const QList<QAction*> kept = menu->actions();
        QVERIFY(kept.size() > made.size());
        for (qsizetype i = 0; i < made.size(); ++i) {
            const QString item = made[i]->text();
            QCOMPARE(kept[i]->text(), item);
            QCOMPARE(kept[i]->isSeparator(), made[i]->isSeparator());
            QCOMPARE(kept[i]->icon().isNull(), made[i]->icon().isNull());
            QVERIFY2(kept[i]->isEnabled() == made[i]->isEnabled(), qPrintable(item));
        }
    }

    // Another program holding the clipboard: a message, and the menu can be used again.
    void refusedClipboard() {
        f->recording.clipboard.refuses = true;
        QMenu* menu = RightClickSwatch();
        QVERIFY(menu);
        ActionNamed(ActionNamed(menu, "Copy As")->menu(), "#ff33ab")->trigger();
        QCOMPARE(f->recording.messageBoxes.shown.size(), 1);
        const platform::Message& shown = f->recording.messageBoxes.shown.first();
        QCOMPARE(shown.title, QStringLiteral("Huemint Tip..."));
        QCOMPARE(shown.lines, (QStringList{"Another program is holding the clipboard.",
                                           "Choose the color in Copy As again to copy it."}));
        QCOMPARE(shown.icon, platform::MessageIcon::Warning);
    }
};

QTEST_MAIN(TestCopyAs)
#include "tst_copy_as.moc"
