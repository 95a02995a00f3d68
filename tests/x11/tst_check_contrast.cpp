// Check Contrast in the real program's main window on a real X server: F6 through XTEST
// opens it with the swatch's colour as the text colour, and the background's Pick button
// picks a pixel off the screen through the workspace's picker.

#include "tests/x11/main_window_test.h"
#include "ui/picker/frm_pick.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace huemint;
using namespace huemint::test::keysym;

namespace {

// Gives the painted pattern's colour at a screen point as the text boxes spell it: padded with
// zeros to six digits and upper case, so 0x00ab12 becomes "#00AB12".
QString PatternHex(int x, int y) {
    return QStringLiteral("#%1").arg(test::XClient::PatternColor(x, y), 6, 16, QLatin1Char('0')).toUpper();
}

}  // namespace

// The test functions run in the order declared and share one window: pickSetsTheBackground needs
// the contrast window that f6OpensItWithTheSwatchColor leaves open, with #336699 as its text
// colour.
class TestCheckContrast : public test::MainWindowTest {
    Q_OBJECT

    QWidget* ContrastWindow() const {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == QStringLiteral("frmContrast") && window->isVisible()) {
                return window;
            }
        }
        return nullptr;
    }

public:
    TestCheckContrast(const test::VirtualDisplay& display, test::XClient& client) : MainWindowTest(display, client) {}

private slots:
    void initTestCase() {
        window_.emplace(services_);
        window_->move(0, 0);
        QVERIFY(test::ShowActive(&*window_));
    }

    void f6OpensItWithTheSwatchColor() {
        Box("txtHex")->setText(QStringLiteral("#336699"));
        QTest::mouseClick(test::Control<QPushButton>(&*window_, "cmdToRGB"), Qt::LeftButton);
        QVERIFY(client_.PressKey(kF6));
        QWidget* contrast = nullptr;
        // The key arrives through the X server, so the window appears only as events are
        // processed; each retry looks it up afresh.
        QTRY_VERIFY((contrast = ContrastWindow()) != nullptr);
        QTRY_VERIFY(contrast->isActiveWindow());
        QCOMPARE(test::Control<QLineEdit>(contrast, "txtText")->text(), QStringLiteral("#336699"));
        QCOMPARE(test::Control<QLineEdit>(contrast, "txtBackground")->text(), QStringLiteral("#FFFFFF"));
        // #336699 has a relative luminance of about 0.1251, so against white 1.05 / 0.1751 =
        // 5.998, which is cut to two decimals, not rounded to 6.00.
        QCOMPARE(test::Control<QLabel>(contrast, "lblRatio")->text(), QStringLiteral("5.99:1"));
    }

    // The background's Pick button, pressed with Space, opens the magnifier; a click picks.
    void pickSetsTheBackground() {
        QWidget* contrast = ContrastWindow();
        QVERIFY(contrast);
        auto* pick = test::Control<QPushButton>(contrast, "cmdPickBackground");
        pick->setFocus();
        QVERIFY(client_.PressKey(kSpace));
        ui::frmPick* magnifier = nullptr;
        QTRY_VERIFY((magnifier = window_->findChild<ui::frmPick*>()) != nullptr && magnifier->isVisible());
        // The point must be on the screen and clear of any window, since the expected colour is
        // the pattern's.
        constexpr int kPickX = 1001;
        constexpr int kPickY = 701;
        QVERIFY(client_.MovePointer(kPickX, kPickY));
        // Wait until the magnifier has read this pixel; a click before that could pick an earlier
        // one.
        QTRY_COMPARE(magnifier->accessibleName(), PatternHex(kPickX, kPickY));
        QVERIFY(client_.Click(1));
        QTRY_COMPARE(test::Control<QLineEdit>(contrast, "txtBackground")->text(), PatternHex(kPickX, kPickY));
        QCOMPARE(test::Control<QLineEdit>(contrast, "txtText")->text(), QStringLiteral("#336699"));
        QCOMPARE(Box("txtHex")->text(), QStringLiteral("#336699"));  // the main window keeps its colour
        // The recording is not cleared between functions, so this covers the F6 test too.
        QVERIFY(recording_.messageBoxes.shown.isEmpty());
    }

    void cleanupTestCase() {
        // Deleting nullptr does nothing, so this also works when no contrast window is open.
        delete ContrastWindow();
        window_.reset();
    }
};

int main(int argc, char* argv[]) {
    // The default 640x480 screen would not contain the pick point at 1001, 701.
    return test::RunMainWindowTest<TestCheckContrast>(
        argc, argv, {.screen = QStringLiteral("1280x1024x24"), .ready = [](test::XClient& client) {
                         return client.PaintPattern();
                     }});
}

#include "tst_check_contrast.moc"
