// Every colour, 16,777,216 of them, written in each Copy As form and pasted back: the
// hex and rgb() forms give the same colour, hsl() and oklch() give it within the
// rounding of their printed figures. Two threads share the sweep. Under the sanitizers,
// which make each read about ten times as costly even with the colour rules optimised,
// every 7th colour: 2,396,746 of them, every value of each component among them.

#include "color/css_color.h"
#include "color/css_color_parser.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <thread>

using namespace huemint::color;

namespace {

constexpr std::size_t kForms = std::tuple_size_v<decltype(CopyAsTexts(Rgb{}))>;
#ifdef HUEMINT_SANITIZE
constexpr int kStep = 7;
#else
constexpr int kStep = 1;
#endif

// Per form, the largest difference in any channel, and the first colour that has it.
struct Sweep {
    std::array<int, kForms> largest{};
    std::array<int, kForms> worst{};
    int unread = -1;  // a colour one of whose texts was not read at all
    std::size_t unreadForm = 0;
};

Rgb FromValue(int value) {
    return {static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value)};
}

void SweepRange(int first, int last, Sweep& sweep) {
    std::u16string pasted;  // kept, so that the sweep does not allocate for each text
    for (int value = (first + kStep - 1) / kStep * kStep; value < last; value += kStep) {
        const Rgb rgb = FromValue(value);
        const auto texts = CopyAsTexts(rgb);
        for (std::size_t form = 0; form < kForms; ++form) {
            pasted.assign(texts[form].begin(), texts[form].end());
            const std::optional<Rgba> read = ReadCssColor(pasted);
            if (!read || !read->Opaque()) {
                sweep.unread = value;
                sweep.unreadForm = form;
                return;
            }
            const int difference = std::max({std::abs(read->rgb.red - rgb.red), std::abs(read->rgb.green - rgb.green),
                                              std::abs(read->rgb.blue - rgb.blue)});
            if (difference > sweep.largest[form]) {
                sweep.largest[form] = difference;
                sweep.worst[form] = value;
            }
        }
    }
}

}  // namespace

class TestCssRoundTrips : public QObject {
    Q_OBJECT

private slots:
    void everyColor() {
        const auto start = std::chrono::steady_clock::now();
        constexpr int kColors = 1 << 24;
        std::array<Sweep, 2> halves;
#ifdef __cpp_lib_jthread
        {
            std::jthread upper(SweepRange, kColors / 2, kColors, std::ref(halves[1]));
            SweepRange(0, kColors / 2, halves[0]);
        }
#else  // a toolchain without threads (MinGW's win32 thread model) sweeps in one
        SweepRange(0, kColors / 2, halves[0]);
        SweepRange(kColors / 2, kColors, halves[1]);
#endif
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        qInfo("%d colours in each of %zu forms in %.1f s", (kColors + kStep - 1) / kStep, kForms, seconds);
        Sweep all = halves[0];
        for (std::size_t form = 0; form < kForms; ++form) {
            if (halves[1].largest[form] > all.largest[form]) {
                all.largest[form] = halves[1].largest[form];
                all.worst[form] = halves[1].worst[form];
            }
            qInfo("%s: largest difference %d, for #%06x", CopyAsTexts(Rgb{})[form].c_str(), all.largest[form],
                  all.worst[form]);
        }
        for (const Sweep& half : halves) {
            if (half.unread >= 0) {
                QFAIL(qPrintable(QString::fromStdString(CopyAsTexts(FromValue(half.unread))[half.unreadForm]) +
                                 QStringLiteral(" is read as no colour")));
            }
        }
        // #RRGGBB, #rrggbb, rgb() with blanks and with commas: exact.
        for (std::size_t form = 0; form < 4; ++form) {
            QCOMPARE(all.largest[form], 0);
        }
        // Whole degrees and percents move a channel by up to 5 (hsl(181 98% 45%), of
        // #04e2e6 and its neighbours); OKLab's figures cannot tell a channel near 0 beside
        // two near 255 within 8 (oklch(90.24% 0.154 193.8), of #0cfefc).
        QCOMPARE_LE(all.largest[4], 5);
        QCOMPARE_LE(all.largest[5], 8);
    }
};

QTEST_APPLESS_MAIN(TestCssRoundTrips)
#include "tst_css_round_trips.moc"
