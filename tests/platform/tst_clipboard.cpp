// The real clipboard takes text and reports it taken.

#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

using namespace huemint::platform;

class TestClipboard : public QObject {
    Q_OBJECT

private slots:
    void setText() {
        QtClipboard clipboard;
        for (const QString text : {"#FF33AB", "RGB(255,51,171)"}) {
            QVERIFY(clipboard.SetText(text));
            QCOMPARE(QGuiApplication::clipboard()->text(), text);
        }
    }
};

QTEST_MAIN(TestClipboard)
#include "tst_clipboard.moc"
