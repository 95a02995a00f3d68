// The clamping rule of a key release in a component box.

#include "color/component_entry.h"

#include "ui/text.h"

#include <QTest>

using namespace huemint::color;

// Feeds typed texts to ClampComponent and checks its two results: the text that should replace the
// typed one, if any, and the bar's value from 0 to 255. A replacement is expected just where the
// number read lies outside that range; a fraction inside it stays as typed while the bar gets the
// rounded value.
class TestComponentEntry : public QObject {
    Q_OBJECT

private slots:
    void clampComponent_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("replacement");  // null: stays as typed
        QTest::addColumn<int>("barValue");
        QTest::newRow("in range") << "128" << QString() << 128;
        QTest::newRow("scroll form") << " 30" << QString() << 30;
        QTest::newRow("255 stays") << "255" << QString() << 255;
        QTest::newRow("above") << "300" << "255" << 255;
        QTest::newRow("255.5 is above") << "255.5" << "255" << 255;
        QTest::newRow("999") << "999" << "255" << 255;
        QTest::newRow("negative") << "-5" << "0" << 0;
        // -0.4 would round to 0, yet the text is replaced, so the range is checked before
        // rounding.
        QTest::newRow("slightly negative") << "-.4" << "0" << 0;
        QTest::newRow("lone minus reads 0") << "-" << QString() << 0;
        QTest::newRow("empty") << "" << QString() << 0;
        // A half goes to the even neighbor: 12.5 gives 12, and 254.5 below gives 254.
        QTest::newRow("fraction, half to even") << "12.5" << QString() << 12;
        QTest::newRow("fraction up") << "12.7" << QString() << 13;
        QTest::newRow("254.5 to even") << "254.5" << QString() << 254;
        QTest::newRow("letters") << "5a" << QString() << 5;
        QTest::newRow("hex form") << "&HFF" << QString() << 255;
        QTest::newRow("infinite") << "1E999" << "255" << 255;
        QTest::newRow("negative infinite") << "-1E999" << "0" << 0;
    }
    void clampComponent() {
        QFETCH(QString, text);
        QFETCH(QString, replacement);
        QFETCH(int, barValue);
        const ClampedComponent clamped =
            ClampComponent(huemint::ui::ToU16(text));
        // A null QString stands for no replacement, which is not the same as an empty one.
        QCOMPARE(clamped.replacementText.has_value(), !replacement.isNull());
        if (clamped.replacementText) {
            QCOMPARE(QString::fromLatin1(clamped.replacementText->data(), qsizetype(clamped.replacementText->size())),
                     replacement);
        }
        QCOMPARE(int{clamped.barValue}, barValue);
    }
};

QTEST_APPLESS_MAIN(TestComponentEntry)
#include "tst_component_entry.moc"
