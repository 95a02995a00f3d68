// The real message box and question: what they show, that they are modal to the whole
// application, how screen readers announce a message, and what each key answers.

#include "platform/message_boxes.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace huemint::platform;

namespace {

// `check` runs on the box, modal to the whole application, once it is open; `seen` says
// that it did.
void WhenOpen(bool& seen, std::function<void(QMessageBox& box)> check) {
    QTimer::singleShot(0, [&seen, check = std::move(check)] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        seen = true;
        QCOMPARE(box->windowModality(), Qt::ApplicationModal);
        check(*box);
    });
}

}  // namespace

class TestMessageBoxes : public QObject {
    Q_OBJECT

private slots:
    void realBox_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("shownTitle");
        QTest::addColumn<int>("shownIcon");
        QTest::newRow("application title, no icon") << "" << int(MessageIcon::None) << "Huemint"
                                                    << int(QMessageBox::NoIcon);
        QTest::newRow("own title, warning") << "Huemint Tip..." << int(MessageIcon::Warning) << "Huemint Tip..."
                                            << int(QMessageBox::Warning);
    }
    void realBox() {
        QFETCH(QString, title);
        QFETCH(int, icon);
        QFETCH(QString, shownTitle);
        QFETCH(int, shownIcon);
        QtMessageBoxes boxes("Huemint");
        bool seen = false;
        WhenOpen(seen, [&](QMessageBox& shown) {
            QMessageBox* box = &shown;
            QCOMPARE(box->windowTitle(), shownTitle);
            QCOMPARE(int(box->icon()), shownIcon);
            QCOMPARE(box->text(), "first line\n\nthird line");  // each line on a line of its own
            QCOMPARE(box->textFormat(), Qt::PlainText);
            QCOMPARE(box->buttons().size(), 1);
            QCOMPARE(box->standardButton(box->buttons().constFirst()), QMessageBox::Ok);
            // Screen readers announce it as an alert, by its title.
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
            QVERIFY(accessible);
            QCOMPARE(accessible->role(), QAccessible::AlertMessage);
            QCOMPARE(accessible->text(QAccessible::Name), shownTitle);
            QTest::keyClick(box, Qt::Key_Return);
        });
        boxes.Show("first line\r\n\r\nthird line", title, MessageIcon(icon));
        QVERIFY(seen);
    }

    // A question: Yes and No, No the default; Enter and Esc answer No, only Yes yes.
    void realQuestion_data() {
        QTest::addColumn<int>("key");  // 0: a click on Yes
        QTest::addColumn<bool>("answer");
        QTest::newRow("Enter") << int(Qt::Key_Return) << false;
        QTest::newRow("Esc") << int(Qt::Key_Escape) << false;
        QTest::newRow("Yes") << 0 << true;
    }
    void realQuestion() {
        QFETCH(int, key);
        QFETCH(bool, answer);
        QtMessageBoxes boxes("Huemint");
        bool seen = false;
        WhenOpen(seen, [&](QMessageBox& box) {
            QCOMPARE(box.windowTitle(), QStringLiteral("Clear History"));
            QCOMPARE(box.icon(), QMessageBox::Question);
            QCOMPARE(box.text(), "Remove it?\nPinned colors stay.");
            QCOMPARE(box.standardButtons(), QMessageBox::Yes | QMessageBox::No);
            QCOMPARE(box.defaultButton(), box.button(QMessageBox::No));
            if (key == 0) {
                box.button(QMessageBox::Yes)->click();
            } else {
                QTest::keyClick(&box, Qt::Key(key));
            }
        });
        QCOMPARE(boxes.Ask("Remove it?\r\nPinned colors stay.", "Clear History"), answer);
        QVERIFY(seen);
    }
};

QTEST_MAIN(TestMessageBoxes)
#include "tst_message_boxes.moc"
