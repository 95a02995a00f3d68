// The simulations of colour vision against culori's implementation of the same published
// matrices (vision_reference.inc): the sRGB corners, greys and 1,000 random colours,
// within one 8-bit step; and the names the command line takes.

#include "color/vision.h"

#include <QTest>

#include <cmath>

using namespace huemint::color;

namespace {

struct Seen {
    const char* color;
    double simulated[4][3];  // in the order of kSimulations
};

const Seen kReference[] = {
#include "tests/color/vision_reference.inc"
};

Rgb FromHex(const char* hex) {
    const uint value = QByteArray(hex).mid(1).toUInt(nullptr, 16);
    return {std::uint8_t(value >> 16), std::uint8_t(value >> 8), std::uint8_t(value)};
}

}  // namespace

class TestVision : public QObject {
    Q_OBJECT

private slots:
    void simulatesAsTheReference() {
        QVERIFY(std::size(kReference) >= 1000 + 8);
        for (const Seen& row : kReference) {
            const Rgb color = FromHex(row.color);
            QCOMPARE(Simulate(Vision::Typical, color), color);
            for (std::size_t i = 0; i < kSimulations.size(); ++i) {
                const Rgb seen = Simulate(kSimulations[i], color);
                const double components[] = {double(seen.red), double(seen.green), double(seen.blue)};
                for (int c = 0; c < 3; ++c) {
                    QVERIFY2(std::abs(components[c] - row.simulated[i][c]) <= 1.0,
                             qPrintable(QStringLiteral("%1 as %2 sees it").arg(
                                 row.color, QString::fromUtf8(VisionName(kSimulations[i]).data()))));
                }
            }
        }
    }

    // Each name back to its vision; others, and names in another case, are no vision.
    void names() {
        for (const Vision vision : {Vision::Typical, Vision::Protanopia, Vision::Deuteranopia, Vision::Tritanopia,
                                    Vision::Achromatopsia}) {
            QCOMPARE(FindVision(VisionName(vision)), std::optional(vision));
            QVERIFY(std::string_view(kVisionNames).find(VisionName(vision)) != std::string_view::npos);
        }
        QCOMPARE(FindVision("Protanopia"), std::nullopt);
        QCOMPARE(FindVision(""), std::nullopt);
        QCOMPARE(FindVision("protan"), std::nullopt);
    }
};

QTEST_APPLESS_MAIN(TestVision)
#include "tst_vision.moc"
