// The Palettes window, from the keyboard alone: F7 opens it; a palette is made, named,
// duplicated, deleted and brought back; colours are added from the main window and the
// history, named, moved (also by a drag), used, copied, removed and brought back. Each
// swatch tells a screen reader its name and colour; the files on disk follow each change.

#include "tests/ui/history/history_test.h"

#include "color/named_palette.h"

#include <QAccessible>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>

using namespace huemint;

namespace {

QString PalettesFolder(const test::MainWindowFixture& f) {
    return QFileInfo(f.recording.history.store.Path()).dir().filePath("palettes");
}

// What the palette's file holds, as "RRGGBB name" lines; its name first.
QStringList OnDisk(const QString& path) {
    const QByteArray bytes = test::FileBytes(path);
    const auto palette = color::ReadNamedPalette(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (!palette) {
        return {"unreadable"};
    }
    QStringList lines{QString::fromStdString(palette->Name())};
    for (const color::PaletteColor& each : palette->Colors()) {
        lines << QString::asprintf("%02X%02X%02X ", each.color.red, each.color.green, each.color.blue) +
                     QString::fromStdString(each.name);
    }
    return lines;
}

QStringList Texts(const QListWidget* list) {
    QStringList texts;
    for (int row = 0; row < list->count(); ++row) {
        texts << list->item(row)->text();
    }
    return texts;
}

// What a screen reader is told of each row, top to bottom; made afresh, since without an
// assistive technology listening the toolkit does not tell the list that its rows changed.
QStringList Read(QListWidget* list) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(list)));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(list);
    QStringList read;
    for (int row = 0; row < list->count(); ++row) {
        read << accessible->child(row)->text(QAccessible::Name);
    }
    return read;
}

}  // namespace

class TestPalettesWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<test::MainWindowFixture> f;

    QWidget* OpenPalettes() {
        QTest::keyClick(f->red(), Qt::Key_F7);
        QWidget* window = nullptr;
        (void)QTest::qWaitFor([&window] {
            window = QApplication::activeWindow();
            return window != nullptr && window->objectName() == QStringLiteral("frmPalettes");
        });
        return window != nullptr && window->objectName() == QStringLiteral("frmPalettes") ? window : nullptr;
    }

    static QListWidget* Palettes(QWidget* window) { return test::Control<QListWidget>(window, "lstPalettes"); }
    static QListWidget* Colors(QWidget* window) { return test::Control<QListWidget>(window, "lstColors"); }
    static QString PathOf(QWidget* window) { return Palettes(window)->currentItem()->data(Qt::UserRole).toString(); }

    // An access key, with the window active as a window manager makes it (the offscreen
    // platform deactivates a window a moment after another opens or closes); a button
    // clicks a moment after its key, as it shows itself pressed.
    static void PressAlt(QWidget* window, Qt::Key key) {
        QTest::qWait(200);
        QVERIFY(test::ShowActive(window));
        QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
        QTest::qWait(200);
    }

    // A new palette with Alt+N, named as it opens for editing.
    static void NewPalette(QWidget* window, const QString& name) {
        PressAlt(window, Qt::Key_N);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, name);
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(Palettes(window)->currentItem() && Palettes(window)->currentItem()->text() == name);
    }

private slots:
    void initTestCase() { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }
    void init() {
        f = std::make_unique<test::MainWindowFixture>();
        test::ToHex(*f, 1, 2, 3);
        test::ToHex(*f, 236, 72, 153);
    }
    void cleanup() {
        test::StopWaiting();
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == QStringLiteral("frmPalettes")) {
                delete window;
                break;
            }
        }
        f.reset();
    }

    void makeAndFillAPalette() {
        QWidget* window = OpenPalettes();
        QVERIFY(window);
        QVERIFY(Palettes(window)->hasFocus());
        NewPalette(window, "Brand");
        QCOMPARE(Texts(Palettes(window)), QStringList{"Brand"});
        const QString path = PathOf(window);
        QCOMPARE(QFileInfo(path).path(), PalettesFolder(*f));
        QTRY_COMPARE(OnDisk(path), QStringList{"Brand"});  // written once the editor has let go

        // The main window's colour, then one from the history; each named.
        PressAlt(window, Qt::Key_T);
        QCOMPARE(Read(Colors(window)), QStringList{"#EC4899"});
        PressAlt(window, Qt::Key_M);
        QVERIFY(test::Control<QLineEdit>(window, "txtName")->hasFocus());
        QTest::keyClicks(QApplication::focusWidget(), "brand-500");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(Read(Colors(window)), QStringList{"brand-500, #EC4899"});
        test::WhenShown(test::PopupWidget, [](QWidget* shown) {
            auto* menu = qobject_cast<QMenu*>(shown);
            QVERIFY(menu);
            QCOMPARE(menu->actions().size(), 2);  // the history, newest first
            QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        PressAlt(window, Qt::Key_H);
        QTRY_VERIFY(test::Answered());
        QCOMPARE(Read(Colors(window)), (QStringList{"brand-500, #EC4899", "#010203"}));
        QCOMPARE(OnDisk(path), (QStringList{"Brand", "EC4899 brand-500", "010203 "}));

        // Ctrl+Up moves the selected colour; a drag moves one too.
        QListWidget* colors = Colors(window);
        colors->setFocus();
        QCOMPARE(colors->currentRow(), 1);
        QTest::keyClick(colors, Qt::Key_Up, Qt::ControlModifier);
        QCOMPARE(OnDisk(path), (QStringList{"Brand", "010203 ", "EC4899 brand-500"}));
        QVERIFY(colors->model()->moveRow({}, 0, {}, 2));
        QTRY_COMPARE(OnDisk(path), (QStringList{"Brand", "EC4899 brand-500", "010203 "}));
        QTRY_COMPARE(Texts(Colors(window)), (QStringList{"brand-500, #EC4899", "#010203"}));

        // Enter uses the selected colour, as a pick does; Copy As copies a form of it.
        colors = Colors(window);
        colors->setCurrentRow(0);
        QTest::keyClick(colors, Qt::Key_Return);
        QCOMPARE(f->box("txtHex")->text(), QStringLiteral("#EC4899"));
        f->recording.clipboard.written.clear();
        test::WhenShown(test::PopupWidget, [](QWidget* shown) {
            for (int down = 0; down < 3; ++down) {  // To HEX's and To RGB's forms, then the style sheets'
                QTest::keyClick(shown, Qt::Key_Down);
            }
            QTest::keyClick(shown, Qt::Key_Return);
        });
        PressAlt(window, Qt::Key_A);
        QTRY_VERIFY(test::Answered());
        QCOMPARE(f->recording.clipboard.written, QStringList{"#ec4899"});
    }

    // Delete removes a colour and, in the palettes' list, a palette; Ctrl+Z brings each
    // back where it was, the palette's file byte for byte from deleted/.
    void deleteAndUndo() {
        QWidget* window = OpenPalettes();
        QVERIFY(window);
        NewPalette(window, "Brand");
        const QString path = PathOf(window);
        PressAlt(window, Qt::Key_T);
        test::ToHex(*f, 1, 2, 3);
        QVERIFY(test::ShowActive(window));
        PressAlt(window, Qt::Key_T);
        QListWidget* colors = Colors(window);
        colors->setFocus();
        colors->setCurrentRow(0);
        QTest::keyClick(colors, Qt::Key_Delete);
        QCOMPARE(Texts(colors), QStringList{"#010203"});
        QTest::keyClick(colors, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Texts(Colors(window)), (QStringList{"#EC4899", "#010203"}));
        QCOMPARE(OnDisk(path), (QStringList{"Brand", "EC4899 ", "010203 "}));

        const QByteArray bytes = test::FileBytes(path);
        Palettes(window)->setFocus();
        QTest::keyClick(Palettes(window), Qt::Key_Delete);
        QCOMPARE(Texts(Palettes(window)), QStringList{});
        QVERIFY(!QFile::exists(path));
        // The file keeps the name it was made with, "New Palette.gpl"; the palette's name is in it.
        QCOMPARE(test::FileBytes(PalettesFolder(*f) + "/deleted/" + QFileInfo(path).fileName()), bytes);
        PressAlt(window, Qt::Key_O);
        QCOMPARE(Texts(Palettes(window)), QStringList{"Brand"});
        QCOMPARE(test::FileBytes(path), bytes);

        // Duplicated, with every colour, under a name of its own.
        PressAlt(window, Qt::Key_D);
        QCOMPARE(Texts(Palettes(window)), (QStringList{"Brand", "Brand copy"}));
        QCOMPARE(OnDisk(PathOf(window)), (QStringList{"Brand copy", "EC4899 ", "010203 "}));
    }

    // Exported as design tokens and imported again: a palette of the same colours and
    // names; a GIMP palette from elsewhere keeps its names; a text with lines that do not
    // read is taken where the user says so, and only then.
    void exportAndImport() {
        QTemporaryDir files;
        QWidget* window = OpenPalettes();
        QVERIFY(window);
        NewPalette(window, "Brand");
        PressAlt(window, Qt::Key_T);
        PressAlt(window, Qt::Key_M);
        QTest::keyClicks(QApplication::focusWidget(), "brand-500");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        const QString tokens = files.filePath("tokens");
        test::AnswerFileDialog(tokens, QStringLiteral("Design tokens, DTCG (*.json)"));
        PressAlt(window, Qt::Key_X);
        QTRY_VERIFY(test::Answered());
        QTRY_VERIFY(QFile::exists(tokens + ".json"));
        QVERIFY(test::FileBytes(tokens + ".json").contains("\"hex\": \"#ec4899\""));

        test::AnswerFileDialog(tokens + ".json");
        PressAlt(window, Qt::Key_I);
        QTRY_VERIFY(test::Answered());
        QTRY_COMPARE(Texts(Palettes(window)).size(), 2);
        QCOMPARE(OnDisk(PathOf(window)), (QStringList{"Brand", "EC4899 brand-500"}));

        const QString gimp = files.filePath("tango.gpl");
        QFile file(gimp);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("GIMP Palette\nName: Tango\nColumns: 3\n#\n252 233  79\tButter 1\n  0   0   0\tBlack\n");
        file.close();
        test::AnswerFileDialog(gimp);
        PressAlt(window, Qt::Key_I);
        QTRY_VERIFY(test::Answered());
        QTRY_COMPARE(Texts(Palettes(window)).size(), 3);
        QCOMPARE(OnDisk(PathOf(window)), (QStringList{"Tango", "FCE94F Butter 1", "000000 Black"}));

        const QString text = files.filePath("site.css");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QFile css(text);
        QVERIFY(css.open(QIODevice::WriteOnly));
        css.write("a { color: #123456; }\n#12345\nb { color: red; }\n");
        css.close();
        for (const bool take : {false, true}) {
            f->recording.messageBoxes.answersYes = take;
            test::AnswerFileDialog(text);
            PressAlt(window, Qt::Key_I);
            QTRY_VERIFY(test::Answered());
            QTest::qWait(200);
            QCOMPARE(Texts(Palettes(window)).size(), take ? 4 : 3);
        }
        QCOMPARE(OnDisk(PathOf(window)), (QStringList{"site", "123456 ", "FF0000 "}));
    }

    // Contrast Grid (Alt+G) opens the grid of the selected palette's colours, in its order;
    // it is off while the palette has none.
    void contrastGridOfThePalette() {
        QWidget* window = OpenPalettes();
        QVERIFY(window);
        NewPalette(window, "Brand");
        auto* gridButton = test::Control<QPushButton>(window, "cmdContrastGrid");
        QVERIFY(!gridButton->isEnabled());
        PressAlt(window, Qt::Key_T);
        test::ToHex(*f, 1, 2, 3);
        QVERIFY(test::ShowActive(window));
        PressAlt(window, Qt::Key_T);
        QVERIFY(gridButton->isEnabled());
        PressAlt(window, Qt::Key_G);
        QWidget* grid = nullptr;
        QTRY_VERIFY((grid = test::ShownWindow("frmContrastGrid")) != nullptr);
        QCOMPARE(test::Control<QLineEdit>(grid, "txtColors")->text(), QStringLiteral("#EC4899 #010203"));
        QCOMPARE(test::Control<QLabel>(grid, "lblSummary")->text(),
                 QStringLiteral("2 colors: 2 pairs shown, 0 of them fail"));
        delete grid;
    }

    // The swatch's menu adds the main window's colour to the palette chosen.
    void addToPaletteFromTheSwatch() {
        QWidget* window = OpenPalettes();
        QVERIFY(window);
        NewPalette(window, "Brand");
        const QString path = PathOf(window);
        QVERIFY(test::ShowActive(&f->window));
        QLineEdit* swatch = f->box("txtColor");
        QTest::mouseClick(swatch, Qt::LeftButton);
        QTest::keyClick(swatch, Qt::Key_F10, Qt::ShiftModifier);
        QMenu* menu = nullptr;
        QTRY_VERIFY((menu = qobject_cast<QMenu*>(test::PopupWidget())) != nullptr);
        QMenu* add = f->window.findChild<QMenu*>("mnuAddToPalette");
        QVERIFY(add);
        QCOMPARE(add->actions().first()->text(), QStringLiteral("Brand"));
        add->actions().first()->trigger();
        menu->close();
        QCOMPARE(OnDisk(path), (QStringList{"Brand", "EC4899 "}));
        QTRY_COMPARE(Texts(Colors(window)), QStringList{"#EC4899"});
    }
};

QTEST_MAIN(TestPalettesWindow)
#include "tst_palettes_window.moc"
