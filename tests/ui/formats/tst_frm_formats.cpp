// The Formats window from the keyboard alone, offscreen: each action by its key, what the
// preview and the error under the field show while typing, and the saved forms' file as
// an independent reader sees it after each change, and in a new window.

#include "tests/support/recording_services.h"
#include "ui/formats/copy_as_forms.h"
#include "ui/formats/frm_formats.h"
#include "ui/formats/readout_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using huemint::ui::frmFormats;

namespace {

constexpr huemint::color::Rgb kPink{255, 51, 171};

struct Window {
    explicit Window(const QString& path) : form(recording.services, kPink, path) {
        form.show();
        QApplication::setActiveWindow(&form);
        QVERIFY(QTest::qWaitForWindowActive(&form));
    }
    template <typename T>
    T* Find(const char* name) {
        return form.findChild<T*>(QString::fromLatin1(name));
    }
    QString Text(const char* label) { return Find<QLabel>(label)->text(); }
    // The key to the widget with the focus, as a user's key press goes.
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
    }
    void Type(const QString& text) {
        Key(Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), text);
    }
    huemint::test::RecordingServices recording;
    frmFormats form;
};

QByteArray FileOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

// The saved forms file in `folder`, holding `forms` under its heading; its path.
QString FormsFile(const QTemporaryDir& folder, const QByteArray& forms) {
    const QString path = folder.filePath("forms.txt");
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("# Huemint forms 1\n" + forms) > 0 ? path : QString();
}

}  // namespace

class TestFrmFormats : public QObject {
    Q_OBJECT

private slots:
    void builtInFormsAreShownNotChanged() {
        QTemporaryDir folder;
        Window w(folder.filePath("forms.txt"));
        auto* list = w.Find<QListWidget>("lstForms");
        QCOMPARE(list->currentItem()->text(), QStringLiteral("SwiftUI (built in)"));
        QCOMPARE(w.Text("lblPreview"), QStringLiteral("Color(red: 1, green: 0.2, blue: 0.67, opacity: 1)"));
        QCOMPARE(w.Text("lblTranslucent"), QStringLiteral("Color(red: 1, green: 0.2, blue: 0.67, opacity: 0.5)"));
        QVERIFY(w.Find<QLineEdit>("txtTemplate")->isReadOnly());
        QVERIFY(!w.Find<QPushButton>("cmdRemove")->isEnabled());
        list->setFocus();
        w.Key(Qt::Key_Delete);
        QCOMPARE(list->count(), 12);
        QVERIFY(!QFile::exists(folder.filePath("forms.txt")));
    }

    void everyActionFromTheKeyboard() {
        QTemporaryDir folder;
        const QString path = folder.filePath("forms.txt");
        Window w(path);
        auto* list = w.Find<QListWidget>("lstForms");
        list->setFocus();

        w.Key(Qt::Key_Insert);  // Add: the new form's template has the focus
        QCOMPARE(QApplication::focusWidget(), w.Find<QLineEdit>("txtTemplate"));
        QCOMPARE(FileOf(path), QByteArray("# Huemint forms 1\nMy form\t1\t{r}, {g}, {b}\n"));
        w.Type("{r}-{green}");
        QCOMPARE(w.Text("lblError"), QStringLiteral("an unknown placeholder {green} at column 5"));
        QVERIFY(!w.Find<QPushButton>("cmdSave")->isEnabled());
        w.Key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(FileOf(path), QByteArray("# Huemint forms 1\nMy form\t1\t{r}, {g}, {b}\n"));
        w.Type("{r}-{g}/{a}");
        QCOMPARE(w.Text("lblError"), QString());
        QCOMPARE(w.Text("lblPreview"), QStringLiteral("255-51/1"));
        QCOMPARE(w.Text("lblTranslucent"), QStringLiteral("255-51/0.5"));
        w.Key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(FileOf(path), QByteArray("# Huemint forms 1\nMy form\t1\t{r}-{g}/{a}\n"));

        w.Key(Qt::Key_D, Qt::ControlModifier);  // Duplicate, then rename it with F2
        QCOMPARE(list->currentItem()->text(), QStringLiteral("My form copy"));
        w.Key(Qt::Key_F2);
        QCOMPARE(QApplication::focusWidget(), w.Find<QLineEdit>("txtName"));
        w.Type("swiftui");
        QCOMPARE(w.Text("lblError"), QStringLiteral("A form named \"swiftui\" exists already."));
        w.Type("Mine");
        w.Key(Qt::Key_Tab);
        w.Key(Qt::Key_Tab);  // past the template to Show in Copy As
        QCOMPARE(QApplication::focusWidget(), w.Find<QCheckBox>("chkCopyAs"));
        w.Key(Qt::Key_Space);
        w.Key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(FileOf(path), QByteArray("# Huemint forms 1\nMy form\t1\t{r}-{g}/{a}\nMine\t0\t{r}-{g}/{a}\n"));

        list->setFocus();
        w.Key(Qt::Key_Up, Qt::AltModifier);  // reorder
        QCOMPARE(FileOf(path), QByteArray("# Huemint forms 1\nMine\t0\t{r}-{g}/{a}\nMy form\t1\t{r}-{g}/{a}\n"));
        QCOMPARE(list->currentItem()->text(), QStringLiteral("Mine"));

        w.Key(Qt::Key_Delete);  // remove, and undo while the window is open
        QCOMPARE(FileOf(path), QByteArray("# Huemint forms 1\nMy form\t1\t{r}-{g}/{a}\n"));
        w.Key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(FileOf(path), QByteArray("# Huemint forms 1\nMine\t0\t{r}-{g}/{a}\nMy form\t1\t{r}-{g}/{a}\n"));
        QVERIFY(!w.Find<QPushButton>("cmdUndoRemove")->isEnabled());

        // A new window reads the same forms back.
        Window again(path);
        auto* listed = again.Find<QListWidget>("lstForms");
        QCOMPARE(listed->count(), 14);
        QCOMPARE(listed->item(12)->text(), QStringLiteral("Mine"));
        QCOMPARE(listed->currentRow(), 12);
        QVERIFY(!again.Find<QCheckBox>("chkCopyAs")->isChecked());
    }

    void errorsUnderTheField_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        QTest::newRow("unclosed") << "rgb({r" << "an unclosed brace \"{\" at column 5";
        QTest::newRow("lone brace") << "a}" << "a lone \"}\" (write \"}}\" for a brace) at column 2";
        QTest::newRow("bad spec") << "{hex:.2f}" << "a bad spec \".2f\" in {hex:.2f} at column 1 (invalid type specifier)";
        QTest::newRow("too long") << QString(1025, 'x')
                                  << "the template is 1025 bytes long, more than the 1024 (1 KiB) a template may have";
    }
    void errorsUnderTheField() {
        QFETCH(QString, text);
        QFETCH(QString, error);
        QTemporaryDir folder;
        const QString path = folder.filePath("forms.txt");
        Window w(path);
        w.Find<QListWidget>("lstForms")->setFocus();
        w.Key(Qt::Key_Insert);
        const QByteArray before = FileOf(path);
        w.Find<QLineEdit>("txtTemplate")->selectAll();
        w.Find<QLineEdit>("txtTemplate")->insert(text);  // as typed, but without a key for each of 1,025
        w.Find<QLineEdit>("txtTemplate")->textEdited(w.Find<QLineEdit>("txtTemplate")->text());
        QCOMPARE(w.Text("lblError"), error);
        QCOMPARE(w.Text("lblPreview"), QString());
        QVERIFY(!w.Find<QPushButton>("cmdSave")->isEnabled());
        w.Key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(FileOf(path), before);
    }

    // Copy As: the forms it shows, in order, their texts for the colour; an ampersand shown
    // as itself and copied as itself; a form with an error left out.
    void savedFormsInCopyAs() {
        QTemporaryDir folder;
        const QString path = FormsFile(folder, "b\t1\t{r}&{g}\nhidden\t0\t{b}\nbroken\t1\t{x}\na\t1\t\xc3\xa7{HEX}\n");
        QVERIFY(!path.isEmpty());
        QMenu menu;
        QStringList copied;
        huemint::test::RecordingServices recording;
        QCOMPARE(huemint::ui::AddSavedFormItems(&menu, kPink, [&copied](const QString& text) { copied << text; }, path,
                                                recording.settings),
                 2);
        const QList<QAction*> items = menu.actions();
        QCOMPARE(items.size(), 2);
        QCOMPARE(items[0]->text(), QStringLiteral("255&&51"));
        QCOMPARE(items[1]->text(), QStringLiteral("çFF33AB"));
        items[0]->trigger();
        items[1]->trigger();
        QCOMPARE(copied, (QStringList{"255&51", "çFF33AB"}));
    }

    // A form for code chosen for Copy As in the window, from the keyboard, shows there
    // before the user's: at once, as it has nothing else to save; and goes again.
    void codeFormInCopyAs() {
        QTemporaryDir folder;
        const QString path = folder.filePath("forms.txt");
        Window w(path);
        const auto copyAs = [&] {
            QMenu menu;
            huemint::ui::AddSavedFormItems(&menu, kPink, [](const QString&) {}, path, w.recording.settings);
            QStringList texts;
            for (const QAction* item : menu.actions()) {
                texts << item->text();
            }
            return texts;
        };
        w.Find<QListWidget>("lstForms")->setCurrentRow(7);  // GLSL (built in)
        QVERIFY(w.Find<QCheckBox>("chkCopyAs")->isEnabled());
        w.Find<QCheckBox>("chkCopyAs")->setFocus();
        w.Key(Qt::Key_Space);
        QCOMPARE(copyAs(), QStringList{"vec4(1.000, 0.200, 0.671, 1.000)"});
        QCOMPARE(FileOf(path), QByteArray("(none)"));  // nothing of the user's written
        w.Key(Qt::Key_Space);
        QCOMPARE(copyAs(), QStringList{});
    }

    // One saved form at most shows in the picker's readout, chosen from the keyboard and
    // kept in the settings at once; it follows a rename, goes with a removal and comes back
    // with its undo. A built-in form is not offered.
    void readoutChoice() {
        QTemporaryDir folder;
        const QString path = FormsFile(folder, "first\t1\t{r}\nsecond\t1\t{g}\n");
        QVERIFY(!path.isEmpty());
        Window w(path);
        auto* list = w.Find<QListWidget>("lstForms");
        auto* readout = w.Find<QCheckBox>("chkReadout");
        const auto chosen = [&] { return huemint::ui::ReadoutFormName(w.recording.settings); };
        list->setCurrentRow(0);  // SwiftUI (built in)
        QVERIFY(!readout->isEnabled());
        list->setCurrentRow(12);  // first
        QVERIFY(readout->isEnabled() && !readout->isChecked());
        w.Find<QCheckBox>("chkCopyAs")->setFocus();
        w.Key(Qt::Key_Tab);  // after Show in Copy As
        QCOMPARE(QApplication::focusWidget(), readout);
        w.Key(Qt::Key_Space);
        QCOMPARE(chosen(), QStringLiteral("first"));
        QVERIFY(!w.Find<QPushButton>("cmdSave")->isEnabled());  // nothing of the form's to save

        list->setCurrentRow(13);  // second: choosing it unchooses the first
        QVERIFY(!readout->isChecked());
        readout->setFocus();
        w.Key(Qt::Key_Space);
        QCOMPARE(chosen(), QStringLiteral("second"));
        list->setCurrentRow(12);
        QVERIFY(!readout->isChecked());
        list->setCurrentRow(13);
        QVERIFY(readout->isChecked());

        w.Key(Qt::Key_F2);
        w.Type("renamed");
        w.Key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(chosen(), QStringLiteral("renamed"));
        QVERIFY(readout->isChecked());

        list->setFocus();
        w.Key(Qt::Key_Delete);
        QCOMPARE(chosen(), QString());
        w.Key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(chosen(), QStringLiteral("renamed"));
        QCOMPARE(list->currentItem()->text(), QStringLiteral("renamed"));
        QVERIFY(readout->isChecked());

        // Removed and brought back after another was chosen: that one stays.
        w.Key(Qt::Key_Delete);
        list->setCurrentRow(12);
        readout->setFocus();
        w.Key(Qt::Key_Space);
        w.Key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(chosen(), QStringLiteral("first"));
        QVERIFY(!readout->isChecked());  // of the one brought back, selected
        list->setCurrentRow(12);
        readout->setFocus();
        w.Key(Qt::Key_Space);  // and unchosen: none
        QCOMPARE(chosen(), QString());
    }

    void accessibleNames() {
        QTemporaryDir folder;
        Window w(folder.filePath("forms.txt"));
        for (QWidget* widget : w.form.findChildren<QWidget*>()) {
            if (widget->focusPolicy() != Qt::NoFocus && !widget->objectName().isEmpty()) {
                QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(widget->objectName()));
            }
        }
    }
};

QTEST_MAIN(TestFrmFormats)
#include "tst_frm_formats.moc"
