// The Scale window, from the keyboard alone, opened from the Palettes window: the main
// window's colour's eleven steps, each with its hex and its ratios on white and black;
// another colour typed in; a harmony; what is shown saved as a palette, and copied in an
// export's form.

#include "tests/ui/history/history_test.h"

#include "color/named_palette.h"
#include "platform/palette_folder.h"

#include <QComboBox>
#include <QLabel>
#include <QDir>
#include <QListWidget>
#include <QMenu>
#include <QPointer>

#include <memory>

using namespace huemint;

namespace {

QStringList Rows(QWidget* window) {
    QStringList rows;
    auto* list = test::Control<QListWidget>(window, "lstSteps");
    for (int row = 0; row < list->count(); ++row) {
        rows << list->item(row)->text();
    }
    return rows;
}

QWidget* ActiveWindowNamed(const QString& name) {
    QWidget* window = nullptr;
    (void)QTest::qWaitFor([&] {
        window = QApplication::activeWindow();
        return window != nullptr && window->objectName() == name;
    });
    return window != nullptr && window->objectName() == name ? window : nullptr;
}

}  // namespace

class TestScaleWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<test::MainWindowFixture> f;

    // An access key, with the window active as a window manager makes it; a button clicks
    // a moment after its key, as it shows itself pressed.
    static void PressAlt(QWidget* window, Qt::Key key) {
        QTest::qWait(200);
        QVERIFY(test::ShowActive(window));
        QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
        QTest::qWait(200);
    }

    QWidget* OpenScale() {
        QTest::keyClick(f->red(), Qt::Key_F7);
        QWidget* palettes = ActiveWindowNamed("frmPalettes");
        if (palettes == nullptr) {
            return nullptr;
        }
        PressAlt(palettes, Qt::Key_S);
        return ActiveWindowNamed("frmScale");
    }

private slots:
    void init() {
        f = std::make_unique<test::MainWindowFixture>();
        test::ToHex(*f, 236, 72, 153);
    }
    void cleanup() {
        test::StopWaiting();
        QList<QPointer<QWidget>> windows;  // deleting one may delete others with it
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == "frmScale" || window->objectName() == "frmPalettes") {
                windows << window;
            }
        }
        qDeleteAll(windows);
        f.reset();
    }

    void stepsSavedAndCopied() {
        QWidget* window = OpenScale();
        QVERIFY(window);
        const QStringList rows = Rows(window);
        QCOMPARE(rows.size(), 11);
        QVERIFY2(rows.first().startsWith("50 #FDF2F6, "), qPrintable(rows.first()));
        QCOMPARE(rows[5], QStringLiteral("500 #EC4899, 3.52:1 on white, 5.95:1 AA on black"));
        QVERIFY2(rows.last().startsWith("950 #440F29, ") && rows.last().contains("on white") &&
                     rows.last().endsWith(" on black"),
                 qPrintable(rows.last()));
        QCOMPARE(test::Control<QListWidget>(window, "lstSteps")->currentRow(), 5);  // the colour's own step

        // Saved as a palette named as typed, its colours pink-50 to pink-950.
        PressAlt(window, Qt::Key_N);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), "pink");
        PressAlt(window, Qt::Key_P);
        const platform::PaletteFolder folder(QFileInfo(f->recording.history.store.Path()).dir().filePath("palettes"));
        const std::optional<QString> saved = folder.Find("pink");
        QVERIFY(saved);
        const std::optional<color::NamedPalette> palette = platform::PaletteFolder::Read(*saved);
        QVERIFY(palette);
        QCOMPARE(palette->Colors().size(), 11u);
        QCOMPARE(palette->Colors()[5], (color::PaletteColor{{236, 72, 153}, "pink-500"}));
        QCOMPARE(palette->Colors().front().name, std::string("pink-50"));
        QCOMPARE(test::Control<QLabel>(window, "lblMessage")->text(), QStringLiteral("Saved as the palette pink."));

        // Saved again under that name, a harmony goes into the same palette.
        PressAlt(window, Qt::Key_S);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);  // Complementary
        PressAlt(window, Qt::Key_P);
        QCOMPARE(test::Control<QLabel>(window, "lblMessage")->text(), QStringLiteral("Added to the palette pink."));
        const std::optional<color::NamedPalette> added = platform::PaletteFolder::Read(*saved);
        QVERIFY(added);
        QCOMPARE(added->Colors().size(), 13u);
        QCOMPARE(added->Colors()[11], (color::PaletteColor{{236, 72, 153}, "pink-1"}));
        QCOMPARE(folder.List().size(), 1u);
        PressAlt(window, Qt::Key_S);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);  // the scale again

        // Copied as a Tailwind theme.
        f->recording.clipboard.written.clear();
        test::WhenShown(test::PopupWidget, [](QWidget* menu) {
            for (int down = 0; down < 3; ++down) {  // CSS, SCSS, then Tailwind
                QTest::keyClick(menu, Qt::Key_Down);
            }
            QTest::keyClick(menu, Qt::Key_Return);
        });
        PressAlt(window, Qt::Key_A);
        QTRY_VERIFY(test::Answered());
        QCOMPARE(f->recording.clipboard.written.size(), 1);
        const QString theme = f->recording.clipboard.written.first();
        QVERIFY2(theme.startsWith("@theme {\n") && theme.contains("  --color-pink-500: oklch(65.59% 0.21177 354.31);\n"),
                 qPrintable(theme));
    }

    // Another colour typed in; one that is no colour said and nothing changed; a harmony.
    void otherColorsAndHarmonies() {
        QWidget* window = OpenScale();
        QVERIFY(window);
        PressAlt(window, Qt::Key_O);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), "no colour");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(test::Control<QLabel>(window, "lblMessage")->text(), QStringLiteral("Huemint cannot read that color."));
        QCOMPARE(Rows(window)[5].left(11), QStringLiteral("500 #EC4899"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), "#3a8f85");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(Rows(window).join(' ').contains("#3A8F85"));

        PressAlt(window, Qt::Key_S);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);  // Complementary
        QCOMPARE(test::Control<QComboBox>(window, "cboShow")->currentText(), QStringLiteral("Complementary"));
        QCOMPARE(Rows(window), (QStringList{"#3A8F85", "#A96A78"}));
    }
};

QTEST_MAIN(TestScaleWindow)
#include "tst_scale_window.moc"
