// `huemint --convert` from outside: the real program, started with no display at all,
// converts what it is given and answers in its output, its messages and its status.

#include "tests/support/program_run.h"

#include <QProcess>
#include <QTest>

using huemint::test::ProgramRun;

namespace {

ProgramRun RunHuemint(const QStringList& arguments, const QByteArray& input = {}) {
    return huemint::test::RunWithoutDisplay(arguments, input);
}

const QByteArray kForms = "hex, rgb, css-hex, css-rgb, css-rgb-legacy, hsl, oklch";
const QByteArray kReadable =
    "Huemint reads one CSS color: #rgb or #rrggbb, a name such as hotpink,\n"
    "or rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch() or color().\n";

}  // namespace

class TestConvert : public QObject {
    Q_OBJECT

private slots:
    // Each syntax Paste Color reads, in the default form, To HEX's.
    void readsEverySyntax_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("hex");
        const auto row = [](const char* text, const char* hex) {
            QTest::newRow(text) << QString::fromUtf8(text) << QByteArray(hex);
        };
        row("#f3a", "#FF33AA");
        row("#FF33AB80", "#FF33AB");
        row("HotPink;", "#FF69B4");
        row("transparent", "#000000");
        row("rgb(255 51 171 / 40%)", "#FF33AB");
        row("rgba(255,51,171,0.4)", "#FF33AB");
        row("hsl(120deg 100% 50%)", "#00FF00");
        row("hsla(240, 100%, 50%, 0.5)", "#0000FF");
        row("hwb(120 20% 20%)", "#33CC33");
        row("lab(51.2345% -13.6271 16.2401)", "#6A805D");
        row("lch(54% 35 118)", "#728949");
        row("oklab(50% 0 0)", "#636363");
        row("oklch(67.66% 0.254 350.6)", "#FF33AB");
        row("color(srgb 1 0.2 0.6)", "#FF3399");
        row("color(display-p3 1 0 0)", "#FF0B0C");  // gamut-mapped
        row("/* pink */ #ff33ab;", "#FF33AB");
    }
    void readsEverySyntax() {
        QFETCH(QString, text);
        QFETCH(QByteArray, hex);
        const ProgramRun run = RunHuemint({QStringLiteral("--convert"), text});
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.out, hex + '\n');
        QCOMPARE(run.exitCode, 0);
    }

    // Every form, as To HEX, To RGB and the Copy As items write it.
    void writesEveryForm_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QByteArray>("out");
        const auto rows = [](const char* text, std::initializer_list<const char*> texts) {
            const char* forms[] = {"hex", "rgb", "css-hex", "css-rgb", "css-rgb-legacy", "hsl", "oklch"};
            int i = 0;
            for (const char* written : texts) {
                QTest::addRow("%s %s", text, forms[i])
                    << QString::fromUtf8(text) << QString::fromLatin1(forms[i]) << QByteArray(written);
                ++i;
            }
        };
        rows("#ff33ab", {"#FF33AB", "RGB(255,51,171)", "#ff33ab", "rgb(255 51 171)", "rgb(255, 51, 171)",
                         "hsl(325 100% 60%)", "oklch(67.66% 0.254 350.6)"});
        rows("rgb(0 78 253)", {"#004EFD", "RGB(0,78,253)", "#004efd", "rgb(0 78 253)", "rgb(0, 78, 253)",
                               "hsl(222 100% 50%)", "oklch(51.97% 0.265 263.1)"});
        rows("black", {"#000000", "RGB(0,0,0)", "#000000", "rgb(0 0 0)", "rgb(0, 0, 0)", "hsl(0 0% 0%)",
                       "oklch(0.00% 0.000 0.0)"});
    }
    void writesEveryForm() {
        QFETCH(QString, text);
        QFETCH(QString, form);
        QFETCH(QByteArray, out);
        const ProgramRun run = RunHuemint({QStringLiteral("--convert"), text, QStringLiteral("--format"), form});
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.out, out + '\n');
        QCOMPARE(run.exitCode, 0);
    }

    // One result line for each input line, errors named by line on standard error.
    void convertsStandardInput_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("err");
        QTest::addColumn<int>("exitCode");
        const QByteArray longLine = "#ff33ab" + QByteArray(4096, ' ');
        QTest::newRow("empty input") << QByteArray() << QByteArray() << QByteArray() << 0;
        QTest::newRow("good lines, the last without its end")
            << QByteArray("#f3a\r\nhotpink\nrgb(0 78 253)") << QByteArray("#FF33AA\n#FF69B4\n#004EFD\n")
            << QByteArray() << 0;
        QTest::newRow("a byte order mark first") << QByteArray("\xEF\xBB\xBF#f3a\n") << QByteArray("#FF33AA\n")
                                                 << QByteArray() << 0;
        QTest::newRow("bad lines keep their places")
            << QByteArray("#f3a\nnot a colour\n\nhotpink\n") << QByteArray("#FF33AA\n\n\n#FF69B4\n")
            << QByteArray("huemint: line 2: \"not a colour\" is not a color Huemint can read\n"
                          "huemint: line 3: \"\" is not a color Huemint can read\n")
            << 1;
        QTest::newRow("4 KiB of line is still read")
            << QByteArray("#ff33ab" + QByteArray(4096 - 7, ' ') + "\n") << QByteArray("#FF33AB\n") << QByteArray()
            << 0;
        QTest::newRow("a longer line is an error")
            << QByteArray("#f3a\n" + longLine + "\n" + longLine + longLine + "\nhotpink\n" + longLine)
            << QByteArray("#FF33AA\n\n\n#FF69B4\n\n")
            << QByteArray("huemint: line 2: the line is longer than 4 KiB\n"
                          "huemint: line 3: the line is longer than 4 KiB\n"
                          "huemint: line 5: the line is longer than 4 KiB\n")
            << 1;
        QTest::newRow("invalid UTF-8")
            << QByteArray("red\n#f3a\xff\n\xC3\xA9\xF0\x9F\x8E\xA8\n\xC0\xAF\n\xED\xA0\x80\nblue\xE2\x82\n")
            << QByteArray("#FF0000\n\n\n\n\n\n")
            << QByteArray("huemint: line 2: the line is not UTF-8 text\n"
                          "huemint: line 3: \"\xC3\xA9\xF0\x9F\x8E\xA8\" is not a color Huemint can read\n"
                          "huemint: line 4: the line is not UTF-8 text\n"
                          "huemint: line 5: the line is not UTF-8 text\n"
                          "huemint: line 6: the line is not UTF-8 text\n")
            << 1;
        QTest::newRow("a control character shown as a mark")
            << QByteArray("\x1b[31m\n") << QByteArray("\n")
            << QByteArray("huemint: line 1: \"\xEF\xBF\xBD[31m\" is not a color Huemint can read\n") << 1;
    }
    void convertsStandardInput() {
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);
        QFETCH(int, exitCode);
        const ProgramRun run = RunHuemint({QStringLiteral("--convert"), QStringLiteral("-")}, input);
        QCOMPARE(run.out, out);
        QCOMPARE(run.err, err);
        QCOMPARE(run.exitCode, exitCode);
    }

    // Thousands of lines, more than a block of input or output, stay paired and in order.
    void manyLinesStayPaired() {
        QByteArray input;
        QByteArray out;
        for (int i = 0; i < 20000; ++i) {
            input += i % 3 == 0 ? QByteArray("rgb(%1 0 0)\n").replace("%1", QByteArray::number(i % 256))
                     : i % 3 == 1 ? QByteArray("nope\n")
                                  : QByteArray("#00ff00\n");
            out += i % 3 == 0 ? QByteArray("rgb(%1, 0, 0)\n").replace("%1", QByteArray::number(i % 256))
                   : i % 3 == 1 ? QByteArray("\n")
                                : QByteArray("rgb(0, 255, 0)\n");
        }
        const ProgramRun run = RunHuemint({"--format", "css-rgb-legacy", "--convert", "-"}, input);
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out.count('\n'), 20000);
        QVERIFY(run.out == out);
        QVERIFY(run.err.startsWith("huemint: line 2: \"nope\" is not a color Huemint can read\n"));
        QVERIFY(run.err.endsWith("huemint: line 20000: \"nope\" is not a color Huemint can read\n"));
    }

    // Usage errors and a text that is no colour: a message, status 2, nothing converted.
    void refusesWhatItCannotDo_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("err");  // the start of standard error
        QTest::newRow("not a colour") << QStringList{"--convert", "currentcolor"}
                                      << QByteArray("huemint: \"currentcolor\" is not a color Huemint can read\n" +
                                                    kReadable);
        QTest::newRow("empty text") << QStringList{"--convert", ""}
                                    << QByteArray("huemint: \"\" is not a color Huemint can read\n" + kReadable);
        QTest::newRow("unknown form") << QStringList{"--convert", "red", "--format", "lab"}
                                      << QByteArray("huemint: unknown form 'lab'; the forms are " + kForms + "\n");
        QTest::newRow("form in capitals") << QStringList{"--format", "HEX", "--convert", "red"}
                                          << QByteArray("huemint: unknown form 'HEX'; the forms are " + kForms + "\n");
        QTest::newRow("unknown form with --pick")
            << QStringList{"--pick", "--format", "cmyk"}
            << QByteArray("huemint: unknown form 'cmyk'; the forms are " + kForms + "\n");
        QTest::newRow("--format alone") << QStringList{"--format", "hsl"}
                                        << QByteArray("huemint: --format goes with --pick, --convert, --scale or --harmony\n\nUsage: ");
        QTest::newRow("--convert without text")
            << QStringList{"--convert"} << QByteArray("huemint: Missing value after '--convert'.\n\nUsage: ");
        QTest::newRow("--format without form") << QStringList{"--convert", "red", "--format"}
                                               << QByteArray("huemint: Missing value after '--format'.\n\nUsage: ");
        QTest::newRow("--pick and --convert") << QStringList{"--pick", "--convert", "red"}
                                              << QByteArray("huemint: --pick and --convert do not go together\n\n");
        QTest::newRow("--convert twice") << QStringList{"--convert", "red", "--convert", "blue"}
                                         << QByteArray("huemint: --convert is given more than once\n\n");
        QTest::newRow("--format twice") << QStringList{"--convert", "red", "--format", "hsl", "--format=rgb"}
                                        << QByteArray("huemint: --format is given more than once\n\n");
        QTest::newRow("two colours") << QStringList{"--convert", "red", "blue"}
                                     << QByteArray("huemint: unexpected argument 'blue'\n\n");
    }
    void refusesWhatItCannotDo() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, err);
        const ProgramRun run = RunHuemint(arguments, "red\n");
        QVERIFY2(run.err.startsWith(err), run.err.constData());
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(run.exitCode, 2);
    }

    // Picking needs a display: one line, a status of its own.
    void cannotPickWithoutADisplay() {
        const ProgramRun run = RunHuemint({QStringLiteral("--pick")});
        QCOMPARE(run.err, QByteArray("huemint: cannot pick a color: no display (DISPLAY or WAYLAND_DISPLAY)\n"));
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(run.exitCode, 4);
    }
};

QTEST_GUILESS_MAIN(TestConvert)
#include "tst_convert.moc"
