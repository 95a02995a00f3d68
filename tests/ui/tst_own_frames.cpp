// The title bars the program draws where neither the compositor nor Qt draws frames
// (GNOME natively): each framed window grows by the bar, and what it holds keeps its size
// and its place below it, whether laid out or placed by hand; the bar shows the title as
// it changes; its close button asks the window as the close box does; frameless windows
// get none.

#include "platform/message_boxes.h"
#include "tests/support/gui_test.h"
#include "tests/support/recording_services.h"
#include "ui/frame/title_bar.h"
#include "ui/info/frm_about.h"
#include "ui/main/frm_convert.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace huemint;

namespace {

// The bar's title and close button in the window.
QLabel* Title(const QWidget* window) { return window->findChild<QLabel*>("lblTitle"); }
QPushButton* CloseButton(const QWidget* window) { return window->findChild<QPushButton*>("cmdClose"); }

// A window that says whether it may close, as the program's do in their close events.
class Refusing final : public QWidget {
public:
    bool mayClose = false;
    int asked = 0;

protected:
    void closeEvent(QCloseEvent* event) override {
        ++asked;
        event->setAccepted(mayClose);
    }
};

}  // namespace

class TestOwnFrames : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { new ui::OwnFrames(qApp); }

    void laidOutWindowKeepsItsClientArea() {
        test::RecordingServices recording;
        ui::frmConvert unframed(recording.services);
        const QSize clientSize = test::Control<QWidget>(&unframed, "client")->size();
        const QSize windowSize = unframed.size();

        ui::frmConvert window(recording.services);
        QVERIFY(test::ShowActive(&window));
        QCOMPARE(window.size(), windowSize + QSize(0, ui::TitleBar::Height()));
        QCOMPARE(window.minimumSize(), window.maximumSize());  // still of a fixed size
        const auto* client = test::Control<QWidget>(&window, "client");
        QTRY_COMPARE(client->size(), clientSize);
        QVERIFY(client->mapTo(&window, QPoint()).y() >= ui::TitleBar::Height());
        QCOMPARE(Title(&window)->text(), window.windowTitle());
        QVERIFY(Title(&window)->isVisible());

        window.setWindowTitle(QStringLiteral("Another title"));
        QCOMPARE(Title(&window)->text(), QStringLiteral("Another title"));
    }

    void windowPlacedByHandMovesDown() {
        test::RecordingServices recording;
        ui::frmAbout unframed(recording.services);
        QList<QRect> places;
        for (const QWidget* child : unframed.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            places.append(child->geometry());
        }
        QVERIFY(!places.isEmpty());

        ui::frmAbout window(recording.services);
        QVERIFY(test::ShowActive(&window));
        QCOMPARE(window.size(), unframed.size() + QSize(0, ui::TitleBar::Height()));
        QList<QRect> framed;
        for (const QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (qobject_cast<const ui::TitleBar*>(child) == nullptr) {
                framed.append(child->geometry().translated(0, -ui::TitleBar::Height()));
            }
        }
        QCOMPARE(framed, places);
    }

    void messageBoxIsFramedWithItsButtonInside() {
        QRect button;
        QRect box;
        bool framed = false;
        QTimer::singleShot(0, [&] {
            QWidget* shown = QApplication::activeModalWidget();
            if (shown == nullptr || !QTest::qWaitForWindowExposed(shown)) {
                return;
            }
            framed = Title(shown) != nullptr && Title(shown)->text() == shown->windowTitle();
            const QPushButton* ok = nullptr;
            for (const QPushButton* candidate : shown->findChildren<QPushButton*>()) {
                if (candidate != CloseButton(shown)) {
                    ok = candidate;
                }
            }
            if (ok != nullptr) {
                button = QRect(ok->mapTo(shown, QPoint()), ok->size());
            }
            box = shown->rect();
            shown->close();
        });
        platform::QtMessageBoxes(QStringLiteral("Huemint")).Show(QStringLiteral("A message"), {}, platform::MessageIcon::Warning);
        QVERIFY(framed);
        QVERIFY(!button.isEmpty() && box.contains(button));
        QVERIFY(button.top() >= ui::TitleBar::Height());
    }

    void closeButtonAsksAsTheCloseBoxDoes() {
        Refusing window;
        QVERIFY(test::ShowActive(&window));
        QTest::mouseClick(CloseButton(&window), Qt::LeftButton);
        QCOMPARE(window.asked, 1);
        QVERIFY(window.isVisible());  // it said no

        window.mayClose = true;
        QTest::mouseClick(CloseButton(&window), Qt::LeftButton);
        QCOMPARE(window.asked, 2);
        QVERIFY(!window.isVisible());
    }

    void framelessWindowsGetNone() {
        QWidget frameless(nullptr, Qt::Window | Qt::FramelessWindowHint);
        frameless.resize(100, 100);
        QVERIFY(test::ShowActive(&frameless));
        QCOMPARE(Title(&frameless), nullptr);
        QCOMPARE(frameless.size(), QSize(100, 100));

        QMenu menu;
        menu.addAction(QStringLiteral("An item"));
        menu.popup(QPoint(10, 10));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QCOMPARE(Title(&menu), nullptr);
    }
};

QTEST_MAIN(TestOwnFrames)
#include "tst_own_frames.moc"
