// The Contrast Grid window driven from the keyboard alone, on recorded services: colours
// typed, each cell's text, colours and spoken name, the filter and the simulation chosen,
// the three exports copied, a text that holds no colour; and the History window opening
// it with the pinned colours.

#include "tests/support/gui_test.h"
#include "tests/support/recording_services.h"
#include "ui/contrast/frm_contrast_grid.h"
#include "ui/history/frm_history.h"
#include "ui/workspace/workspace.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

using namespace huemint;

namespace {

struct GridFixture {
    test::RecordingServices recording;
    ui::frmContrastGrid window{recording.services, {}};

    GridFixture() { test::ShowActive(&window); }

    QStandardItemModel* grid() const {
        return qobject_cast<QStandardItemModel*>(test::Control<QTableView>(&window, "grdContrast")->model());
    }
    QString summary() const { return test::Control<QLabel>(&window, "lblSummary")->text(); }
    QStandardItem* cell(int text, int background) const { return grid()->item(text, background); }
    // Alt and the access key, then the arrow keys that many times.
    void choose(Qt::Key key, int downs) {
        QTest::keyClick(&window, key, Qt::AltModifier);
        for (int i = 0; i < downs; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        }
    }
    void type(const QString& colors) {
        QTest::keyClick(&window, Qt::Key_C, Qt::AltModifier);
        auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(box != nullptr && box->objectName() == QStringLiteral("txtColors"));
        box->selectAll();
        QTest::keyClicks(box, colors);
        QTest::keyClick(box, Qt::Key_Return);
    }
};

}  // namespace

class TestFrmContrastGrid : public QObject {
    Q_OBJECT

private slots:
    void showsEveryPair() {
        GridFixture f;
        f.type(QStringLiteral("white #767676 #949494 rgb(0 0 0 / 50%)"));
        QCOMPARE(f.grid()->rowCount(), 4);
        QCOMPARE(f.grid()->horizontalHeaderItem(3)->text(), QStringLiteral("#00000080"));
        QCOMPARE(f.cell(1, 0)->text(), QStringLiteral("4.54:1 AA"));
        QCOMPARE(f.cell(1, 0)->foreground().color(), QColor(0x76, 0x76, 0x76));
        QCOMPARE(f.cell(1, 0)->background().color(), QColor(0xFF, 0xFF, 0xFF));
        QCOMPARE(f.cell(2, 1)->text(), QStringLiteral("1.49:1 fails"));
        QCOMPARE(f.cell(3, 0)->foreground().color(), QColor(0x7F, 0x7F, 0x7F));  // painted on white
        QCOMPARE(f.cell(0, 0)->text(), QStringLiteral("\u2014"));
        QCOMPARE(f.cell(1, 0)->data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("#767676 on #FFFFFF: 4.54:1 AA"));
        QCOMPARE(f.summary(), QStringLiteral("4 colors: 12 pairs shown, %1 of them fail")
                                  .arg([&] {
                                      int fails = 0;
                                      for (int t = 0; t < 4; ++t) {
                                          for (int b = 0; b < 4; ++b) {
                                              fails += f.cell(t, b)->text().endsWith(QStringLiteral("fails"));
                                          }
                                      }
                                      return fails;
                                  }()));
    }

    // Alt+H and the arrows filter; Alt+M and the arrows simulate; both are named.
    void filterAndSimulation() {
        GridFixture f;
        f.type(QStringLiteral("white #767676 #949494 red black"));
        f.choose(Qt::Key_H, 1);  // pairs that pass AA
        QCOMPARE(f.cell(2, 0)->text(), QString());  // 3.03:1, hidden
        QCOMPARE(f.cell(2, 0)->data(Qt::AccessibleTextRole).toString(), QStringLiteral("hidden by the filter"));
        QCOMPARE(f.cell(1, 0)->text(), QStringLiteral("4.54:1 AA"));
        f.choose(Qt::Key_H, 1);  // AA large
        QCOMPARE(f.cell(2, 0)->text(), QStringLiteral("3.03:1 AA large"));
        QCOMPARE(f.cell(3, 4)->text(), QStringLiteral("5.25:1 AA"));
        f.choose(Qt::Key_M, 1);  // protanopia: red on black falls to AA large
        QCOMPARE(f.cell(3, 4)->text(), QStringLiteral("3.28:1 AA large"));
        QCOMPARE(f.cell(3, 4)->foreground().color(), QColor(0x6D, 0x5F, 0x00));
        for (const char* name : {"cboFilter", "cboSimulate", "txtColors", "grdContrast"}) {
            QVERIFY(!QAccessible::queryAccessibleInterface(test::Control<QWidget>(&f.window, name))
                         ->text(QAccessible::Name)
                         .isEmpty());
        }
    }

    // Each export is the grid as shown, filter and simulation included.
    void copiesTheExports() {
        GridFixture f;
        f.type(QStringLiteral("red black"));
        f.choose(Qt::Key_M, 1);
        const color::ContrastGrid grid = color::ComputeGrid({color::Rgba{{255, 0, 0}}, color::Rgba{{0, 0, 0}}},
                                                            color::Vision::Protanopia);
        // A button's access key clicks it as a mouse does, after a moment.
        QTest::keyClick(&f.window, Qt::Key_K, Qt::AltModifier);
        QTRY_COMPARE(f.recording.clipboard.written.size(), 1);
        QTest::keyClick(&f.window, Qt::Key_S, Qt::AltModifier);
        QTRY_COMPARE(f.recording.clipboard.written.size(), 2);
        QTest::keyClick(&f.window, Qt::Key_T, Qt::AltModifier);
        QTRY_COMPARE(f.recording.clipboard.written.size(), 3);
        QCOMPARE(f.recording.clipboard.written,
                 (QStringList{QString::fromStdString(color::GridMarkdown(grid)),
                              QString::fromStdString(color::GridCsv(grid)),
                              QString::fromStdString(color::GridHtml(grid))}));
    }

    void refusesTextWithoutColours() {
        GridFixture f;
        f.type(QStringLiteral("red black"));
        f.type(QStringLiteral("no colours here"));
        QCOMPARE(f.summary(), QStringLiteral("No grid: the text holds no color"));
        QCOMPARE(f.grid()->rowCount(), 2);  // unchanged
    }

    // The History window opens the grid of its pinned colours (Alt+G).
    void fromHistory() {
        test::RecordingServices recording;
        ui::Workspace workspace(recording.services, nullptr);
        for (const color::Rgb rgb : {color::Rgb{255, 0, 0}, color::Rgb{0, 0, 0}, color::Rgb{0, 0, 255}}) {
            workspace.Memory().Remember(rgb);
        }
        ui::frmHistory history(workspace);
        test::ShowActive(&history);
        QTest::keyClick(&history, Qt::Key_G, Qt::AltModifier);
        QWidget* grid = nullptr;
        QTRY_VERIFY((grid = test::ShownWindow("frmContrastGrid")) != nullptr);
        QCOMPARE(test::Control<QTableView>(grid, "grdContrast")->model()->rowCount(), 3);  // none pinned: all
        grid->close();
    }
};

QTEST_MAIN(TestFrmContrastGrid)
#include "tst_frm_contrast_grid.moc"
