// Every pixel format a screen copy may offer, read back as the colour it holds. The rows
// are written by Qt's own converters where Qt has the layout, and checked against Qt's
// reading of them; the layouts Qt has not are single pixels written here bit by bit.

#include "platform/wayland/shm_formats.h"

#include <QImage>
#include <QTest>

#include <wayland-client-protocol.h>

#include <cstdint>
#include <cstring>
#include <vector>

using huemint::platform::wayland::BytesPerPixel;
using huemint::platform::wayland::DecodeRows;
using huemint::platform::wayland::FormatName;

Q_DECLARE_METATYPE(QImage::Format)

namespace {

// Every 8-bit value in each channel, the channels apart, with the extremes beside each other.
QImage Pattern() {
    QImage pattern(256, 3, QImage::Format_RGB32);
    for (int x = 0; x < 256; ++x) {
        pattern.setPixel(x, 0, qRgb(x, 255 - x, (x * 7) & 0xFF));
        pattern.setPixel(x, 1, qRgb((x * 5) & 0xFF, x, 255 - x));
        pattern.setPixel(x, 2, qRgb(255 - x, (x * 3) & 0xFF, x));
    }
    return pattern;
}

// Decodes the image's rows as `format`, into a new buffer: in place only as the screen
// copy does it, for layouts of four bytes or more (see the in-place case below).
QImage Decode(const QImage& image, std::uint32_t format) {
    QImage words(image.size(), QImage::Format_RGB32);
    DecodeRows(format, image.constBits(), static_cast<int>(image.bytesPerLine()), image.width(), image.height(),
               words.bits(), static_cast<int>(words.bytesPerLine()));
    return words;
}

// The largest difference of a channel between two images of the same size.
int LargestDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return largest;
}

}  // namespace

class TestShmFormats : public QObject {
    Q_OBJECT

private slots:
    void layoutsQtWrites_data() {
        QTest::addColumn<uint>("format");
        QTest::addColumn<QImage::Format>("qtFormat");
        QTest::addColumn<int>("tolerance");  // against Qt's own reading, where the layout drops bits
        // 8 bits and more a channel hold every 8-bit colour exactly: nothing may change.
        QTest::newRow("XRGB8888") << uint{WL_SHM_FORMAT_XRGB8888} << QImage::Format_RGB32 << 0;
        QTest::newRow("ARGB8888") << uint{WL_SHM_FORMAT_ARGB8888} << QImage::Format_ARGB32 << 0;
        QTest::newRow("XBGR8888") << uint{WL_SHM_FORMAT_XBGR8888} << QImage::Format_RGBX8888 << 0;
        QTest::newRow("ABGR8888") << uint{WL_SHM_FORMAT_ABGR8888} << QImage::Format_RGBA8888 << 0;
        QTest::newRow("XRGB2101010") << uint{WL_SHM_FORMAT_XRGB2101010} << QImage::Format_RGB30 << 0;
        QTest::newRow("ARGB2101010") << uint{WL_SHM_FORMAT_ARGB2101010} << QImage::Format_A2RGB30_Premultiplied << 0;
        QTest::newRow("XBGR2101010") << uint{WL_SHM_FORMAT_XBGR2101010} << QImage::Format_BGR30 << 0;
        QTest::newRow("ABGR2101010") << uint{WL_SHM_FORMAT_ABGR2101010} << QImage::Format_A2BGR30_Premultiplied << 0;
        QTest::newRow("XBGR16161616") << uint{WL_SHM_FORMAT_XBGR16161616} << QImage::Format_RGBX64 << 0;
        QTest::newRow("ABGR16161616") << uint{WL_SHM_FORMAT_ABGR16161616} << QImage::Format_RGBA64 << 0;
        QTest::newRow("XBGR16161616F") << uint{WL_SHM_FORMAT_XBGR16161616F} << QImage::Format_RGBX16FPx4 << 0;
        QTest::newRow("ABGR16161616F") << uint{WL_SHM_FORMAT_ABGR16161616F} << QImage::Format_RGBA16FPx4 << 0;
        // The byte orders of 24 bits: DRM names the little-endian number, Qt the bytes.
        QTest::newRow("RGB888") << uint{WL_SHM_FORMAT_RGB888} << QImage::Format_BGR888 << 0;
        QTest::newRow("BGR888") << uint{WL_SHM_FORMAT_BGR888} << QImage::Format_RGB888 << 0;
        // Qt widens fewer bits by repeating them, we by rounding: at most one apart.
        QTest::newRow("RGB565") << uint{WL_SHM_FORMAT_RGB565} << QImage::Format_RGB16 << 1;
        QTest::newRow("XRGB1555") << uint{WL_SHM_FORMAT_XRGB1555} << QImage::Format_RGB555 << 1;
        QTest::newRow("XRGB4444") << uint{WL_SHM_FORMAT_XRGB4444} << QImage::Format_RGB444 << 1;
        QTest::newRow("ARGB4444") << uint{WL_SHM_FORMAT_ARGB4444} << QImage::Format_ARGB4444_Premultiplied << 1;
    }

    void layoutsQtWrites() {
        QFETCH(uint, format);
        QFETCH(QImage::Format, qtFormat);
        QFETCH(int, tolerance);
        const QImage pattern = Pattern();
        const QImage written = pattern.convertToFormat(qtFormat);
        QCOMPARE(BytesPerPixel(format), written.depth() / 8);
        const QImage decoded = Decode(written, format);
        QVERIFY(LargestDifference(decoded, written.convertToFormat(QImage::Format_RGB32)) <= tolerance);
        if (tolerance == 0) {
            QCOMPARE(decoded, pattern);  // and so the colour painted, every value of it
        }
    }

    void layoutsWrittenHere_data() {
        QTest::addColumn<uint>("format");
        QTest::addColumn<QByteArray>("pixel");  // its bytes in memory, lowest address first
        QTest::addColumn<QRgb>("color");
        // #FF33AB, with the unused or alpha bits set to catch their being read as colour.
        // RGBX8888: R in bits 24-31, G 16-23, B 8-15, X 0-7.
        QTest::newRow("RGBX8888") << uint{WL_SHM_FORMAT_RGBX8888} << QByteArray("\x7f\xab\x33\xff", 4) << qRgb(0xFF, 0x33, 0xAB);
        QTest::newRow("RGBA8888") << uint{WL_SHM_FORMAT_RGBA8888} << QByteArray("\xff\xab\x33\xff", 4) << qRgb(0xFF, 0x33, 0xAB);
        QTest::newRow("BGRX8888") << uint{WL_SHM_FORMAT_BGRX8888} << QByteArray("\x7f\xff\x33\xab", 4) << qRgb(0xFF, 0x33, 0xAB);
        QTest::newRow("BGRA8888") << uint{WL_SHM_FORMAT_BGRA8888} << QByteArray("\xff\xff\x33\xab", 4) << qRgb(0xFF, 0x33, 0xAB);
        // 10 bits: 1023, 205 and 686, 51 and 171 × 1023 / 255 rounded; the unused bits 3.
        // RGBX1010102: R in bits 22-31, G 12-21, B 2-11, X 0-1.
        QTest::newRow("RGBX1010102") << uint{WL_SHM_FORMAT_RGBX1010102}
                                     << QByteArray("\xbf\xda\xcc\xff", 4) << qRgb(0xFF, 0x33, 0xAB);
        // BGRX1010102: B 22-31, G 12-21, R 2-11.
        QTest::newRow("BGRX1010102") << uint{WL_SHM_FORMAT_BGRX1010102}
                                     << QByteArray("\xff\xdf\x8c\xab", 4) << qRgb(0xFF, 0x33, 0xAB);
        // 16 bits, R G B from the highest: 0xFFFF, 0x3333, 0xABAB, X 0x1234.
        QTest::newRow("XRGB16161616") << uint{WL_SHM_FORMAT_XRGB16161616}
                                      << QByteArray("\xab\xab\x33\x33\xff\xff\x34\x12", 8) << qRgb(0xFF, 0x33, 0xAB);
        // Half floats 1.0 (0x3C00), 0.2 (0x3266) and 0.67 (0x395C); 0.2 × 255 = 51.
        QTest::newRow("XRGB16161616F") << uint{WL_SHM_FORMAT_XRGB16161616F}
                                       << QByteArray("\x5c\x39\x66\x32\x00\x3c\x00\x00", 8) << qRgb(0xFF, 0x33, 0xAB);
        // Beyond the range shown: 2.0, -1.0 and NaN; clipped to 255, 0 and 0.
        QTest::newRow("XBGR16161616F out of range") << uint{WL_SHM_FORMAT_XBGR16161616F}
                                                    << QByteArray("\x00\x40\x00\xbc\x01\x7c\x00\x00", 8) << qRgb(0xFF, 0, 0);
        // BGR565: B in bits 11-15, G 5-10, R 0-4: 21, 13 and 31, each widened to the nearest.
        QTest::newRow("BGR565") << uint{WL_SHM_FORMAT_BGR565} << QByteArray("\xbf\xa9", 2) << qRgb(0xFF, 0x35, 0xAD);
    }

    void layoutsWrittenHere() {
        QFETCH(uint, format);
        QFETCH(QByteArray, pixel);
        QFETCH(QRgb, color);
        QCOMPARE(BytesPerPixel(format), pixel.size());
        std::uint32_t word = 0;
        DecodeRows(format, reinterpret_cast<const unsigned char*>(pixel.constData()), static_cast<int>(pixel.size()), 1,
                   1, reinterpret_cast<unsigned char*>(&word), 4);
        QCOMPARE(QColor(word).name(), QColor(color).name());
    }

    // The screen copy decodes in the compositor's memory: a wider layout's later pixels
    // must not be overwritten before they are read.
    void inPlace() {
        const QImage pattern = Pattern();
        QImage wide = pattern.convertToFormat(QImage::Format_RGBX64);
        DecodeRows(WL_SHM_FORMAT_XBGR16161616, wide.constBits(), static_cast<int>(wide.bytesPerLine()), wide.width(),
                   wide.height(), wide.bits(), static_cast<int>(wide.bytesPerLine()));
        for (int y = 0; y < pattern.height(); ++y) {
            QCOMPARE(std::memcmp(wide.constScanLine(y), pattern.constScanLine(y), static_cast<std::size_t>(pattern.bytesPerLine())), 0);
        }
    }

    // A layout we do not know is refused, by its name, never read as another.
    void unknownRefused_data() {
        QTest::addColumn<uint>("format");
        QTest::addColumn<QString>("name");
        QTest::newRow("YUYV") << uint{WL_SHM_FORMAT_YUYV} << QStringLiteral("YUYV");
        QTest::newRow("NV12") << uint{WL_SHM_FORMAT_NV12} << QStringLiteral("NV12");
        QTest::newRow("C8, a palette") << uint{WL_SHM_FORMAT_C8} << QStringLiteral("C8  ");
        QTest::newRow("not a code") << uint{0x01020304} << QStringLiteral("????");
    }

    void unknownRefused() {
        QFETCH(uint, format);
        QFETCH(QString, name);
        QCOMPARE(BytesPerPixel(format), 0);
        QCOMPARE(QString::fromStdString(FormatName(format)), name);
    }

    void namesOfWaylandsOwn() {
        QCOMPARE(FormatName(WL_SHM_FORMAT_XRGB8888), std::string("XR24"));
        QCOMPARE(FormatName(WL_SHM_FORMAT_ARGB8888), std::string("AR24"));
        QCOMPARE(FormatName(WL_SHM_FORMAT_XBGR2101010), std::string("XB30"));
    }
};

QTEST_APPLESS_MAIN(TestShmFormats)
#include "tst_shm_formats.moc"
