// Every colour, 16,777,216 of them, written in each form that style sheets read and read
// back through Huemint's own reader: each must give exactly the colour it was written
// from; and each step of alpha in the forms that carry it. One pass per colour writes all
// its forms; the sweep is shared by threads. Under the sanitizers, which make each read
// about ten times as costly even with the colour rules optimised, every 7th colour:
// 2,396,746 of them, every value of each component among them; under Wine, which the
// Windows build's tests run in, every 31st (the step is HUEMINT_ROUND_TRIP_STEP).

#include "color/color_forms.h"
#include "color/css_color_parser.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <chrono>
#include <thread>
#include <vector>

using namespace huemint::color;

namespace {

#ifdef HUEMINT_ROUND_TRIP_STEP
constexpr int kStep = HUEMINT_ROUND_TRIP_STEP;
#else
constexpr int kStep = 1;
#endif
constexpr int kColors = 1 << 24;
constexpr std::size_t kForms = std::tuple_size_v<std::remove_cvref_t<decltype(ColorForms())>>;

// Per form, how many colours came back as another (or as none), and the first of them.
struct Sweep {
    std::array<long, kForms> wrong{};
    std::array<int, kForms> first{};
    std::array<long, kForms> written{};
};

Rgb FromValue(int value) {
    return {static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value)};
}

void SweepRange(int first, int last, Sweep& sweep) {
    std::u16string pasted;  // kept, so that the sweep does not allocate for each text
    for (int value = (first + kStep - 1) / kStep * kStep; value < last; value += kStep) {
        const Rgb rgb = FromValue(value);
        for (std::size_t form = 0; form < kForms; ++form) {
            const ColorForm& written = ColorForms()[form];
            if (!written.css) {
                continue;
            }
            const std::string text = written.format(Rgba{rgb});
            if (text.empty()) {
                continue;  // a form with no text for this colour: a name
            }
            ++sweep.written[form];
            pasted.assign(text.begin(), text.end());
            const std::optional<Rgba> read = ReadCssColor(pasted);
            if (!read || *read != Rgba{rgb}) {
                sweep.first[form] = sweep.wrong[form]++ == 0 ? value : sweep.first[form];
            }
        }
    }
}

}  // namespace

class TestCssRoundTrips : public QObject {
    Q_OBJECT

private slots:
    void everyColorReadsBackAsItself() {
        const auto start = std::chrono::steady_clock::now();
        // Four threads at most: the test command runs two tests at a time.
        const int threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
        std::vector<Sweep> parts(static_cast<std::size_t>(threads));
#ifdef __cpp_lib_jthread
        {
            std::vector<std::jthread> running;
            for (int i = 1; i < threads; ++i) {
                const int last = i + 1 == threads ? kColors : kColors / threads * (i + 1);
                running.emplace_back(SweepRange, kColors / threads * i, last, std::ref(parts[static_cast<std::size_t>(i)]));
            }
            SweepRange(0, threads == 1 ? kColors : kColors / threads, parts[0]);
        }
#else  // a toolchain without threads (MinGW's win32 thread model) sweeps in one
        parts.resize(1);
        SweepRange(0, kColors, parts[0]);
#endif
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        qInfo("%d colours in each form, %d threads, in %.1f s", (kColors + kStep - 1) / kStep, threads, seconds);
        QStringList wrong;
        for (std::size_t form = 0; form < kForms; ++form) {
            long count = 0;
            long written = 0;
            int first = -1;
            for (const Sweep& part : parts) {
                written += part.written[form];
                if (part.wrong[form] > 0 && first < 0) {
                    first = part.first[form];
                }
                count += part.wrong[form];
            }
            const ColorForm& checked = ColorForms()[form];
            if (!checked.css) {
                continue;
            }
            qInfo("%s: %ld texts, %ld read back as another colour", checked.name.data(), written, count);
            if (count > 0) {
                wrong << QStringLiteral("%1 (%2 of them, first #%3 as %4)")
                             .arg(QLatin1String(checked.name.data(), qsizetype(checked.name.size())))
                             .arg(count)
                             .arg(first, 6, 16, QLatin1Char('0'))
                             .arg(QString::fromStdString(checked.format(Rgba{FromValue(first)})));
            }
            // Every colour has a text in every form but a name: the 148 names of CSS name 139
            // colours (aqua and cyan are one, and seven greys have two spellings).
            if (checked.name != "name") {
                QCOMPARE(written, (kColors + kStep - 1L) / kStep);
            } else if (kStep == 1) {
                QCOMPARE(written, 139L);
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
    }

    // Each of the 256 steps of alpha, on colours across the cube, in each form that carries
    // alpha, reads back as the same colour and alpha.
    void everyAlphaReadsBackAsItself() {
        QStringList wrong;
        std::u16string pasted;
        for (int alpha = 0; alpha < 256; ++alpha) {
            for (int value = alpha * 65537; value < kColors; value += 1 << 20) {
                const Rgba color{FromValue(value), static_cast<std::uint8_t>(alpha)};
                for (const ColorForm& form : ColorForms()) {
                    if (!form.css || !form.alpha) {
                        continue;
                    }
                    const std::string text = form.format(color);
                    pasted.assign(text.begin(), text.end());
                    const std::optional<Rgba> read = ReadCssColor(pasted);
                    if (!read || *read != color) {
                        wrong << QString::fromStdString(text);
                    }
                }
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.mid(0, 10).join(QStringLiteral("; "))));
    }
};

QTEST_APPLESS_MAIN(TestCssRoundTrips)
#include "tst_css_round_trips.moc"
