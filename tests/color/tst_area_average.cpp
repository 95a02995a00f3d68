// The mean of an area's pixels: each channel's 8-bit values averaged and rounded to the
// nearest, halves up, never with the error of a float or a truncation.

#include "color/area_average.h"

#include <QTest>

#include <vector>

using namespace huemint::color;
using Pixels = std::vector<Rgb>;
Q_DECLARE_METATYPE(Pixels)
Q_DECLARE_METATYPE(huemint::color::Rgb)

class TestAreaAverage : public QObject {
    Q_OBJECT

private slots:
    void mean_data() {
        QTest::addColumn<Pixels>("pixels");
        QTest::addColumn<Rgb>("mean");
        QTest::newRow("one pixel") << Pixels{{255, 51, 171}} << Rgb{255, 51, 171};
        QTest::newRow("none is black") << Pixels{} << Rgb{0, 0, 0};
        // 0 and 255: 127.5 rounds up in every channel.
        QTest::newRow("a half rounds up") << Pixels{{0, 255, 0}, {255, 0, 255}} << Rgb{128, 128, 128};
        // 1, 2: 1.5 up to 2; 1, 1, 2: 1.33 down to 1; 1, 2, 2: 1.67 up to 2.
        QTest::newRow("halves and thirds") << Pixels{{1, 1, 1}, {2, 1, 2}, {2, 2, 2}} << Rgb{2, 1, 2};
        // A 3 × 3 checkerboard of black and white: 5 white of 9 is 141.67.
        QTest::newRow("checkerboard 3 x 3")
            << Pixels{{255, 255, 255}, {0, 0, 0},       {255, 255, 255}, {0, 0, 0},      {255, 255, 255},
                      {0, 0, 0},       {255, 255, 255}, {0, 0, 0},       {255, 255, 255}}
            << Rgb{142, 142, 142};
        QTest::newRow("encoded values, not light") << Pixels{{0, 0, 0}, {255, 255, 255}} << Rgb{128, 128, 128};
    }

    void mean() {
        QFETCH(Pixels, pixels);
        QFETCH(Rgb, mean);
        AreaAverage average;
        for (const Rgb pixel : pixels) {
            average.Add(pixel);
        }
        QCOMPARE(average.Count(), static_cast<int>(pixels.size()));
        QVERIFY(average.Mean() == mean);
    }

    // The largest area a pick averages (15 × 15), of every value one channel takes:
    // each sum against the nearest whole mean counted by hand.
    void everyValueOfTheLargestArea() {
        constexpr int kPixels = 15 * 15;
        for (int value = 0; value < 256; ++value) {
            AreaAverage average;
            for (int i = 0; i < kPixels - 1; ++i) {
                average.Add({255, static_cast<std::uint8_t>(value), 0});
            }
            average.Add({0, 0, 255});
            const Rgb mean = average.Mean();
            // 255 × 224 / 225 = 253.87 → 254; value × 224 / 225; 255 / 225 = 1.13 → 1.
            QCOMPARE(int{mean.red}, 254);
            const int sum = value * (kPixels - 1);
            int nearest = sum / kPixels;
            if (2 * (sum - nearest * kPixels) >= kPixels) {
                ++nearest;
            }
            QCOMPARE(int{mean.green}, nearest);
            QCOMPARE(int{mean.blue}, 1);
        }
    }
};

QTEST_APPLESS_MAIN(TestAreaAverage)
#include "tst_area_average.moc"
