// The History window, from the keyboard alone: F5 opens it with the list focused; Enter
// uses a colour, P pins, Delete removes, the buttons' access keys copy, clear (after a
// confirmation), export and import. Each swatch tells a screen reader its colour and
// whether it is pinned; the file on disk follows each change.

#include "history_test.h"

#include "color/color_export.h"
#include "color/saved_forms.h"

#include <QAccessible>
#include <QFileDialog>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

#include <memory>

using namespace huemint;
using huemint::test::AnswerFileDialog;

namespace {

const QString kGpl = QStringLiteral("GIMP palette (*.gpl)");
const QString kCss = QStringLiteral("CSS custom properties (*.css)");
const QString kText = QStringLiteral("Plain text (*.txt)");


}  // namespace

class TestHistoryWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<test::MainWindowFixture> f;
    QTemporaryDir files;

    QWidget* OpenHistory() {
        QTest::keyClick(f->red(), Qt::Key_F5);
        QWidget* window = nullptr;
        (void)QTest::qWaitFor([&window] {
            window = QApplication::activeWindow();
            return window != nullptr && window->objectName() == QStringLiteral("frmHistory");
        });
        return window != nullptr && window->objectName() == QStringLiteral("frmHistory") ? window : nullptr;
    }

    // An access key, with the window active again as a window manager makes it once the
    // dialog over it has closed; the offscreen platform leaves no window active.
    static void PressAlt(QWidget* window, Qt::Key key) {
        // The offscreen platform deactivates a closed dialog's window a moment later; after it.
        QTest::qWait(200);
        QVERIFY(test::ShowActive(window));
        QTest::keyClick(List(window), key, Qt::AltModifier);
    }

    static QListWidget* List(QWidget* window) { return test::Control<QListWidget>(window, "lstColors"); }

    // What the eye and a screen reader are told of each swatch, top to bottom.
    static QStringList Shown(QWidget* window) {
        QStringList shown;
        QListWidget* list = List(window);
        // Made afresh: without an assistive technology listening, the toolkit does not
        // tell the list's interface that its rows changed.
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(list)));
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(list);
        for (int row = 0; row < list->count(); ++row) {
            const QString name = accessible->child(row)->text(QAccessible::Name);
            if (name != list->item(row)->text() || list->item(row)->icon().isNull()) {
                return {QStringLiteral("row %1 reads \"%2\" for \"%3\"").arg(row).arg(name, list->item(row)->text())};
            }
            shown << name;
        }
        return shown;
    }

    std::vector<color::HistoryEntry> OnDisk() const { return test::ReadHistoryFile(*f).value_or(std::vector<color::HistoryEntry>{}); }

private slots:
    void initTestCase() {
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    }
    void init() {
        f = std::make_unique<test::MainWindowFixture>();
        test::ToHex(*f, 1, 2, 3);
        test::ToHex(*f, 255, 51, 171);
        test::ToHex(*f, 0, 128, 0);
    }
    void cleanup() {
        test::StopWaiting();
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == QStringLiteral("frmHistory")) {
                delete window;  // its menus with it, which the list holds too
                break;
            }
        }
        f.reset();
    }

    void pinRemoveUseFromTheKeyboard() {
        QWidget* window = OpenHistory();
        QVERIFY(window);
        QListWidget* list = List(window);
        QVERIFY(list->hasFocus());
        QCOMPARE(Shown(window), (QStringList{"#008000", "#FF33AB", "#010203"}));

        // P pins the selected colour: pinned ones first, the selection stays on it.
        QTest::keyClick(list, Qt::Key_End);
        QTest::keyClick(list, Qt::Key_P);
        QCOMPARE(Shown(window), (QStringList{"#010203, pinned", "#008000", "#FF33AB"}));
        QCOMPARE(list->currentItem()->text(), QStringLiteral("#010203, pinned"));
        QCOMPARE(test::Control<QPushButton>(window, "cmdPin")->text(), QStringLiteral("Un&pin"));
        QCOMPARE(OnDisk().back(), (color::HistoryEntry{{1, 2, 3}, true}));

        // Delete removes; the next colour is selected.
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Delete);
        QCOMPARE(Shown(window), (QStringList{"#010203, pinned", "#FF33AB"}));
        QCOMPARE(list->currentItem()->text(), QStringLiteral("#FF33AB"));
        QCOMPARE(OnDisk().size(), 2U);

        // Enter uses it as a pick does; the window stays, and shows it on top.
        f->recording.clipboard.written.clear();
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(f->box("txtHex")->text(), QStringLiteral("#FF33AB"));
        QCOMPARE(f->swatch(), QColor(255, 51, 171));
        QCOMPARE(f->recording.clipboard.written, QStringList{"#FF33AB"});

        // A result in the main window shows in the open window at once.
        test::ToHex(*f, 9, 9, 9);
        QCOMPARE(Shown(window), (QStringList{"#010203, pinned", "#090909", "#FF33AB"}));

        // P again unpins.
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Home);
        QTest::keyClick(list, Qt::Key_P);
        QCOMPARE(Shown(window), (QStringList{"#090909", "#FF33AB", "#010203"}));
        QVERIFY(f->recording.messageBoxes.shown.isEmpty());
    }

    // Alt+L asks first; No keeps everything, Yes clears all but the pinned colours.
    void clearAfterConfirmation() {
        QWidget* window = OpenHistory();
        QVERIFY(window);
        QListWidget* list = List(window);
        QTest::keyClick(list, Qt::Key_P);  // #008000
        const platform::Message asked{QStringLiteral("Clear History"),
                                      {QStringLiteral("Remove every color that is not pinned from the history?"),
                                       QStringLiteral("Pinned colors stay.")},
                                      platform::MessageIcon::Question};
        for (const bool yes : {false, true}) {
            f->recording.messageBoxes.answersYes = yes;
            PressAlt(window, Qt::Key_L);
            QTRY_COMPARE(f->recording.messageBoxes.shown, QList<platform::Message>{asked});
            f->recording.messageBoxes.shown.clear();
            if (!yes) {
                QCOMPARE(Shown(window), (QStringList{"#008000, pinned", "#FF33AB", "#010203"}));
            }
        }
        QCOMPARE(Shown(window), QStringList{"#008000, pinned"});
        QCOMPARE(OnDisk(), (std::vector<color::HistoryEntry>{{{0, 128, 0}, true}}));
        QVERIFY(!test::Control<QPushButton>(window, "cmdClear")->isEnabled());  // nothing left to clear
    }

    // Alt+A opens Copy As for the selected colour; each form is its own item, every form of
    // the command line's that has a text for it.
    void copyAsFromTheKeyboard_data() {
        QTest::addColumn<int>("downs");
        QTest::addColumn<QString>("copied");
        QTest::newRow("first") << 0 << "#FF33AB";
        QTest::newRow("hsl") << 5 << "hsl(324.7 100% 60%)";
        QTest::newRow("cmyk, not in the swatch's Copy As") << 16 << "cmyk(0% 80% 32.9% 0%)";
    }
    void copyAsFromTheKeyboard() {
        QFETCH(int, downs);
        QFETCH(QString, copied);
        QWidget* window = OpenHistory();
        QVERIFY(window);
        QListWidget* list = List(window);
        QTest::keyClick(list, Qt::Key_Down);  // #FF33AB
        f->recording.clipboard.written.clear();
        test::WhenShown(test::PopupWidget, [downs](QWidget* shown) {
            auto* menu = qobject_cast<QMenu*>(shown);
            QVERIFY(menu);
            QTest::keyClick(menu, Qt::Key_Down);  // the first item
            for (int i = 0; i < downs; ++i) {
                QTest::keyClick(menu, Qt::Key_Down);
            }
            QTest::keyClick(menu, Qt::Key_Return);
        });
        PressAlt(window, Qt::Key_A);
        QTRY_VERIFY(!test::PopupWidget());
        QCOMPARE(f->recording.clipboard.written, QStringList{copied});
        QCOMPARE(Shown(window), (QStringList{"#FF33AB", "#008000", "#010203"}));  // copied: to the top
    }

    // What is exported comes back in by import, in each form: a fresh history gets the
    // same colours, all pinned. Pinned only exports the pinned colours alone.
    void exportImportRoundTrip_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("GIMP palette") << kGpl << "gpl";
        QTest::newRow("CSS") << kCss << "css";
        QTest::newRow("plain text") << kText << "txt";
        QTest::newRow("plain text in oklch") << QStringLiteral("Plain text in oklch (*.txt)") << "txt";
        QTest::newRow("plain text in color(xyz-d65)") << QStringLiteral("Plain text in xyz (*.txt)") << "txt";
    }
    void exportImportRoundTrip() {
        QFETCH(QString, filter);
        QFETCH(QString, suffix);
        QWidget* window = OpenHistory();
        QVERIFY(window);
        QTest::keyClick(List(window), Qt::Key_P);  // #008000
        const QString all = files.filePath(QStringLiteral("all-") + QTest::currentDataTag());
        const QString pinned = files.filePath(QStringLiteral("pinned-") + QTest::currentDataTag());
        for (const auto& [path, item] : {std::pair{all, Qt::Key_A}, {pinned, Qt::Key_P}}) {
            AnswerFileDialog(path, filter);  // without a suffix: the form's is added
            const auto key = item;
            test::WhenShown(test::PopupWidget, [key](QWidget* menu) { QTest::keyClick(menu, key); });
            PressAlt(window, Qt::Key_E);
            QTRY_VERIFY(test::Answered());
            QTRY_VERIFY(!test::ModalWidget());
            QVERIFY(QFile::exists(path + '.' + suffix));
        }
        QVERIFY(f->recording.messageBoxes.shown.isEmpty());

        // Started again with an empty history of its own.
        delete window;
        f = std::make_unique<test::MainWindowFixture>();
        window = OpenHistory();
        QVERIFY(window);
        for (const QString& path : {pinned, all}) {
            AnswerFileDialog(path + '.' + suffix);
            PressAlt(window, Qt::Key_I);
            QTRY_VERIFY(test::Answered());
            QTRY_VERIFY(!test::ModalWidget());
            if (path == pinned) {
                QCOMPARE(Shown(window), QStringList{"#008000, pinned"});
            }
        }
        // New colours go on top in the file's order; one kept already is pinned where it stands.
        QCOMPARE(Shown(window), (QStringList{"#FF33AB, pinned", "#010203, pinned", "#008000, pinned"}));
        QCOMPARE(OnDisk().size(), 3U);
        QVERIFY(f->recording.messageBoxes.shown.isEmpty());
    }

    // A saved form is an export too: its template, one line a colour.
    void exportAsASavedForm() {
        const QString forms = QFileInfo(f->recording.history.store.Path()).dir().filePath("forms.txt");
        {
            QFile file(forms);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray::fromStdString(color::WriteSavedForms({{"csv", "{r},{g},{b}", true}})));
        }
        QWidget* window = OpenHistory();
        QVERIFY(window);
        const QString path = files.filePath(QStringLiteral("as-csv"));
        AnswerFileDialog(path, QStringLiteral("Plain text as csv (*.txt)"));
        test::WhenShown(test::PopupWidget, [](QWidget* menu) { QTest::keyClick(menu, Qt::Key_A); });
        PressAlt(window, Qt::Key_E);
        QTRY_VERIFY(test::Answered());
        QTRY_VERIFY(!test::ModalWidget());
        QCOMPARE(test::FileBytes(path + ".txt"), QByteArray("0,128,0\n255,51,171\n1,2,3\n"));
        QFile::remove(forms);
    }

    // Lines that do not read are skipped and counted in one message; a file too large or
    // not text is refused with a message, and the history stays as it was.
    void badImports_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<bool>("warning");
        QTest::newRow("bad lines") << QByteArray("#123456\n#12345\nrgb(1 2)\nred, #0000ff\nzzz\n")
                                   << QStringList{"#123456, pinned", "#FF0000, pinned", "#0000FF, pinned"} << false;
        QTest::newRow("larger than 1 MiB") << QByteArray(1024 * 1024 + 1, '\n') << QStringList{} << true;
        QTest::newRow("binary") << QByteArray("#123456\n\0\x01\x02", 11) << QStringList{} << true;
        QTest::newRow("bad UTF-8") << QByteArray("#123456 \xff\xfe\n") << QStringList{} << true;
    }
    void badImports() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, added);
        QFETCH(bool, warning);
        const QString path = files.filePath(QStringLiteral("import.txt"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(bytes);
        }
        QWidget* window = OpenHistory();
        QVERIFY(window);
        const QStringList before = Shown(window);
        const QByteArray onDisk = test::FileBytes(f->recording.history.store.Path());
        AnswerFileDialog(path);
        PressAlt(window, Qt::Key_I);
        QTRY_COMPARE(f->recording.messageBoxes.shown.size(), 1);
        const platform::Message& told = f->recording.messageBoxes.shown.first();
        QCOMPARE(told.icon == platform::MessageIcon::Warning, warning);
        if (added.isEmpty()) {
            QCOMPARE(Shown(window), before);
            QCOMPARE(test::FileBytes(f->recording.history.store.Path()), onDisk);
        } else {
            QCOMPARE(told.lines.join("\r\n"), QString::fromStdString(color::SkippedLinesMessage({2, 3, 5})));
            QCOMPARE(Shown(window).mid(0, added.size()), added);
        }
    }
};

QTEST_MAIN(TestHistoryWindow)
#include "tst_history_window.moc"
