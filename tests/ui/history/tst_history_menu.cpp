// The history in the main window, driven from the keyboard: every result goes in, failures
// add nothing, Recent Colors lists the last colours and does what a pick does, Remember
// Colors off writes nothing, a history file that cannot be read is told of once, and so
// are a history that cannot be saved and saving that works again.

#include "history_test.h"

#include <QAccessible>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QMenu>

#include <memory>

using namespace huemint;

namespace {

QStringList Texts(const QMenu* menu) {
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        texts << action->text();
    }
    return texts;
}

QAction* ItemNamed(const QMenu* menu, const QString& text) {
    for (QAction* action : menu->actions()) {
        if (action->text() == text) {
            return action;
        }
    }
    return nullptr;
}

}  // namespace

class TestHistoryMenu : public QObject {
    Q_OBJECT

    std::unique_ptr<test::MainWindowFixture> f;

    // The swatch's menu from the keyboard: a click into the swatch, then Shift+F10.
    QMenu* OpenSwatchMenu() {
        QLineEdit* swatch = f->box("txtColor");
        QTest::mouseClick(swatch, Qt::LeftButton);
        QTest::keyClick(swatch, Qt::Key_F10, Qt::ShiftModifier);
        QMenu* menu = nullptr;
        (void)QTest::qWaitFor([&menu] { return (menu = qobject_cast<QMenu*>(test::PopupWidget())) != nullptr; });
        return menu;
    }

    // Up from the top reaches the last item, Formats, then Check Contrast and Copy As; the
    // palettes' items and the history's stand above them.
    QMenu* OpenRecentColors() {
        QMenu* menu = OpenSwatchMenu();
        if (menu == nullptr) {
            return nullptr;
        }
        for (int i = 0; i < 8; ++i) {
            QTest::keyClick(menu, Qt::Key_Up);
        }
        if (menu->activeAction() == nullptr || menu->activeAction()->text() != QStringLiteral("Recent Colors")) {
            return nullptr;
        }
        QTest::keyClick(menu, Qt::Key_Right);
        QMenu* submenu = menu->activeAction()->menu();
        return QTest::qWaitFor([submenu] { return submenu->isVisible(); }) ? submenu : nullptr;
    }

    static void CloseMenus() {
        while (QWidget* popup = test::PopupWidget()) {
            popup->close();
        }
    }

private slots:
    void init() {
        f = std::make_unique<test::MainWindowFixture>();
    }
    void cleanup() {
        CloseMenus();
        f.reset();
    }

    // To HEX, Paste Color, To RGB and Copy As each put their colour on top, once; a
    // conversion with a message, a paste that is no colour and a refused clipboard add
    // nothing. Recent Colors lists them, newest first, each with its swatch.
    void everyResultGoesIn() {
        test::ToHex(*f, 255, 51, 171);
        f->recording.clipboard.contents = QStringLiteral("rgb(1 2 3)");
        QTest::keyClick(f->red(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        f->box("txtHex")->selectAll();
        QTest::keyClicks(f->box("txtHex"), "#00ff00");
        QTest::mouseClick(f->button("cmdToRGB"), Qt::LeftButton);
        test::ToHex(*f, 255, 51, 171);  // again: to the top, not twice
        QVERIFY(f->recording.messageBoxes.shown.isEmpty());

        f->red()->clear();  // To HEX with a box left empty
        QTest::mouseClick(f->button("cmdToHEX"), Qt::LeftButton);
        f->recording.clipboard.contents = QStringLiteral("no colour");  // not a colour
        QTest::keyClick(f->red(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        f->recording.clipboard.refuses = true;  // To HEX's message: another program holds it
        test::ToHex(*f, 9, 9, 9);
        QCOMPARE(f->recording.messageBoxes.shown.size(), 3);
        f->recording.clipboard.refuses = false;

        const QStringList expected = {"#FF33AB", "#00FF00", "#010203"};
        QMenu* recent = OpenRecentColors();
        QVERIFY(recent);
        QCOMPARE(Texts(recent), expected);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(recent);
        for (int i = 0; i < expected.size(); ++i) {
            QVERIFY(!recent->actions()[i]->icon().isNull());
            QCOMPARE(accessible->child(i)->text(QAccessible::Name), expected[i]);
        }
        CloseMenus();

        // Copy As of the swatch's colour (#090909, shown though not copied) adds it.
        QMenu* menu = OpenSwatchMenu();
        QVERIFY(menu);
        ItemNamed(ItemNamed(menu, "Copy As")->menu(), "rgb(9 9 9)")->trigger();
        CloseMenus();
        const auto file = test::ReadHistoryFile(*f);
        QVERIFY(file);
        QCOMPARE(file->size(), 4U);
        QCOMPARE(file->front(), (color::HistoryEntry{{9, 9, 9}, false}));
    }

    // Choosing one, from the keyboard, does what a pick does, and moves it to the top.
    void recentColorIsUsedAsAPick() {
        test::ToHex(*f, 1, 2, 3);
        test::ToHex(*f, 255, 51, 171);
        test::ToHex(*f, 0, 0, 0);
        f->recording.clipboard.written.clear();
        QMenu* recent = OpenRecentColors();
        QVERIFY(recent);
        QCOMPARE(Texts(recent), (QStringList{"#000000", "#FF33AB", "#010203"}));
        QTest::keyClick(recent, Qt::Key_Down);
        QCOMPARE(recent->activeAction()->text(), QStringLiteral("#FF33AB"));
        QTest::keyClick(recent, Qt::Key_Return);
        QTRY_VERIFY(!test::PopupWidget());

        QCOMPARE(f->box("txtHex")->text(), QStringLiteral("#FF33AB"));
        QCOMPARE(f->red()->text().trimmed(), QStringLiteral("255"));
        QCOMPARE(f->greenBar()->value(), 51);
        QCOMPARE(f->blue()->text().trimmed(), QStringLiteral("171"));
        QCOMPARE(f->swatch(), QColor(255, 51, 171));
        QCOMPARE(f->recording.clipboard.written, QStringList{"#FF33AB"});
        QVERIFY(f->recording.messageBoxes.shown.isEmpty());
        QCOMPARE(Texts(OpenRecentColors()), (QStringList{"#FF33AB", "#000000", "#010203"}));
    }

    // An empty history has nothing to choose: the item is there, and off.
    void emptyHistory() {
        QMenu* menu = OpenSwatchMenu();
        QVERIFY(menu);
        QAction* recent = ItemNamed(menu, "Recent Colors");
        QVERIFY(recent);
        QVERIFY(!recent->isEnabled());
        // The history's items, then the palettes', stand between Paste Color and Copy As.
        const QStringList texts = Texts(menu);
        const qsizetype paste = texts.indexOf("Paste Color");
        QCOMPARE(texts.mid(paste, 7), (QStringList{"Paste Color", "Recent Colors", "History...", "Remember Colors",
                                                   "Palettes...", "Add to Palette", "Copy As"}));
    }

    // Off: nothing added, the file left byte for byte; the setting outlives the window.
    void rememberColorsOff() {
        test::ToHex(*f, 1, 2, 3);
        const QByteArray before = test::FileBytes(f->recording.history.store.Path());
        QVERIFY(!before.isEmpty());

        QMenu* menu = OpenSwatchMenu();
        QVERIFY(menu);
        QAction* remember = ItemNamed(menu, "Remember Colors");
        QVERIFY(remember && remember->isCheckable());
        QVERIFY(remember->isChecked());  // on by default
        menu->setActiveAction(remember);
        QTest::keyClick(menu, Qt::Key_Return);
        QTRY_VERIFY(!test::PopupWidget());

        test::ToHex(*f, 255, 51, 171);
        f->recording.clipboard.contents = QStringLiteral("red");
        QTest::keyClick(f->red(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f->box("txtHex")->text(), QStringLiteral("#FF0000"));
        QCOMPARE(test::FileBytes(f->recording.history.store.Path()), before);
        QCOMPARE(Texts(OpenRecentColors()), QStringList{"#010203"});
        CloseMenus();

        const QVariantMap saved = f->recording.settings.values;
        f = std::make_unique<test::MainWindowFixture>(saved);  // started again
        menu = OpenSwatchMenu();
        QVERIFY(menu);
        QVERIFY(!ItemNamed(menu, "Remember Colors")->isChecked());
    }

    // A history file that does not read is set aside, unchanged, and the user is told
    // once, in one box that names the file kept; the history starts anew.
    void unreadableFileToldOnce() {
        const QString path = f->recording.history.store.Path();
        const QByteArray damaged = "GIMP Palette\nName: Huemint history\n255 51 999\t#FFxxAB\n";
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(damaged);
        }
        test::ToHex(*f, 1, 2, 3);
        QCOMPARE(f->recording.messageBoxes.shown.size(), 1);
        const QString told = f->recording.messageBoxes.shown.first().lines.join(' ');
        const QStringList aside = QDir(QFileInfo(path).path()).entryList({"history*"}, QDir::Files);
        QCOMPARE(aside.size(), 2);  // the new history and the one set aside
        const QString setAside = aside.first() == "history.gpl" ? aside.last() : aside.first();
        QVERIFY2(told.contains(setAside), qPrintable(told));
        QCOMPARE(test::FileBytes(QFileInfo(path).dir().filePath(setAside)), damaged);

        test::ToHex(*f, 4, 5, 6);
        QCOMPARE(f->recording.messageBoxes.shown.size(), 1);
        QCOMPARE(test::ReadHistoryFile(*f)->size(), 2U);
    }

    // Another Huemint that hangs with the lock: one warning, the colours kept, and once
    // the lock is free, every one of them written and one box without a warning that says so.
    void cannotSaveToldOnceThenSavedAgain() {
        const QString path = f->recording.history.store.Path();
        auto held = std::make_unique<QLockFile>(path + ".lock");
        QVERIFY(held->tryLock());
        test::ToHex(*f, 1, 2, 3);
        test::ToHex(*f, 4, 5, 6);
        QCOMPARE(f->recording.messageBoxes.shown.size(), 1);
        const platform::Message cannot = f->recording.messageBoxes.shown.first();
        QCOMPARE(cannot.icon, platform::MessageIcon::Warning);
        QCOMPARE(cannot.lines, (QStringList{"Huemint cannot save its color history to:", QDir::toNativeSeparators(path),
                                            "Colors are remembered, and saved with the next color once it can."}));
        QVERIFY(!QFile::exists(path));
        QCOMPARE(Texts(OpenRecentColors()), (QStringList{"#040506", "#010203"}));
        CloseMenus();

        held.reset();
        test::ToHex(*f, 7, 8, 9);
        QCOMPARE(f->recording.messageBoxes.shown.size(), 2);
        const platform::Message saved = f->recording.messageBoxes.shown.last();
        QCOMPARE(saved.icon, platform::MessageIcon::None);
        QCOMPARE(saved.lines, (QStringList{"Huemint has saved its color history again, with every color since it "
                                           "could not, to:",
                                           QDir::toNativeSeparators(path)}));
        QCOMPARE(test::ReadHistoryFile(*f)->size(), 3U);
        test::ToHex(*f, 1, 1, 1);
        QCOMPARE(f->recording.messageBoxes.shown.size(), 2);
    }
};

QTEST_MAIN(TestHistoryMenu)
#include "tst_history_menu.moc"
