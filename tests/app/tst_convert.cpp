// `huemint --convert` from outside: the real program, started with no display at all,
// converts what it is given and answers in its output, its messages and its status.

#include "tests/support/path_from_build.h"
#include "tests/support/program_run.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using huemint::test::ProgramRun;

namespace {

// `dataHome`, where given, is the folder of Huemint's data (the saved forms among it).
ProgramRun RunHuemint(const QStringList& arguments, const QByteArray& input = {}, const QString& dataHome = {}) {
    // An empty dataHome is handed on as it is; only the tests of saved forms name a folder.
    // answersALineAtOnce does not come through here, because it has to talk to the program while
    // it runs, and this call returns the finished run.
    return huemint::test::RunHuemintWithoutDisplay(arguments, input, dataHome);
}

// The list the program prints after an unknown form, in its order. Several tests compare it up to
// its line end, so a built-in form added, renamed or moved has to change here too.
const QByteArray kForms = "hex, rgb, css-hex, css-rgb, css-rgb-legacy, hsl, oklch, hwb, lab, lch, oklab, "
                          "display-p3, srgb, srgb-linear, xyz, hsv, cmyk, name, swiftui, uikit, compose, flutter, "
                          "android, csharp, java, glsl, unity, scss, tailwind, css-var, your saved forms, or a "
                          "template such as '{r},{g},{b}'";
// These two lines follow the message when the one text after --convert is no colour. A bad line of
// standard input gets the first line of the message alone, as the rows of convertsStandardInput
// show.
const QByteArray kReadable =
    "Huemint reads one CSS color: #rgb, #rrggbb or with alpha, a name such as hotpink,\n"
    "rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), color(), color-mix() or rgb(from ...).\n";

}  // namespace

// Each slot starts the program afresh and checks what it wrote and how it ended. The statuses form
// a scale: 0 where the conversion succeeds, even with alpha dropped; 1 where a line of standard
// input fails while the rest goes on; 2 where the arguments or the single text are refused; 4
// where picking has no display. A slot ending in _data supplies the rows for the slot of the same
// name without that ending.
class TestConvert : public QObject {
    Q_OBJECT

private slots:
    // Each syntax Paste Color reads, in the default form, To HEX's.
    void readsEverySyntax_data() {
        // QFETCH finds a column by its name and type, so these must match the test below, and the
        // values of a row must follow in the order of the columns.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("hex");
        // The text is also the row's name, so a failure shows which syntax broke.
        const auto row = [](const char* text, const char* hex) {
            QTest::newRow(text) << QString::fromUtf8(text) << QByteArray(hex);
        };
        // Short hex doubles each digit: f, 3, a become FF, 33, AA.
        row("#f3a", "#FF33AA");
        row("#FF33AB80", "#FF33AB80");
        row("HotPink;", "#FF69B4");
        // Alpha below full makes the default form eight digits long, with alpha last; an opaque
        // colour keeps six.
        row("transparent", "#00000000");
        // 40% of 255 is 102, which is 66 in hex. The older comma syntax in the next row must give
        // the same bytes.
        row("rgb(255 51 171 / 40%)", "#FF33AB66");
        row("rgba(255,51,171,0.4)", "#FF33AB66");
        row("hsl(120deg 100% 50%)", "#00FF00");
        // Half of 255 is 127.5, which rounds up to 128, hex 80; rounding down would give 7F.
        row("hsla(240, 100%, 50%, 0.5)", "#0000FF80");
        // Whiteness 20% lifts red and blue to 51 (33), and blackness 20% lowers green to 80% of
        // 255, which is 204 (CC).
        row("hwb(120 20% 20%)", "#33CC33");
        row("lab(51.2345% -13.6271 16.2401)", "#6A805D");
        row("lch(54% 35 118)", "#728949");
        // With both colour axes at zero the result is a grey, so the three channels must be equal.
        // Lightness 0.5 cubed is 0.125 of linear light, which sRGB encodes as about 0.389, or 99
        // (63 in hex).
        row("oklab(50% 0 0)", "#636363");
        row("oklch(67.66% 0.254 350.6)", "#FF33AB");
        row("color(srgb 1 0.2 0.6)", "#FF3399");
        // This red lies outside sRGB. Cutting each channel off at its range would give FF0000, so
        // the small green and blue values show that the colour was mapped and not clipped.
        row("color(display-p3 1 0 0)", "#FF0B0C");  // gamut-mapped
        // A CSS comment before the colour and a semicolon after it are both passed over.
        row("/* pink */ #ff33ab;", "#FF33AB");
    }
    void readsEverySyntax() {
        QFETCH(QString, text);
        QFETCH(QByteArray, hex);
        const ProgramRun run = RunHuemint({QStringLiteral("--convert"), text});
        // Standard error is compared first, so that a refusal shows its message in the test's
        // failure instead of just an empty output.
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.out, hex + '\n');
        QCOMPARE(run.exitCode, 0);
    }

    // Every form, as To HEX, To RGB and the Copy As items write it.
    void writesEveryForm_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QByteArray>("out");
        // One text is used with many forms, so the row's name joins both to stay distinct.
        const auto row = [](const char* text, const char* form, const char* written) {
            QTest::addRow("%s %s", text, form) << QString::fromUtf8(text) << QString::fromLatin1(form)
                                               << QByteArray(written);
        };
        row("#ff33ab", "hex", "#FF33AB");
        row("#ff33ab", "rgb", "RGB(255,51,171)");
        row("#ff33ab", "css-hex", "#ff33ab");
        row("#ff33ab", "css-rgb", "rgb(255 51 171)");
        row("#ff33ab", "css-rgb-legacy", "rgb(255, 51, 171)");
        // Red is the largest channel and green the smallest: (51 - 171) / 204 * 60 is -35.3, which
        // wraps to a hue of 324.7. Lightness is the middle of 255 and 51, which is 60%.
        row("#ff33ab", "hsl", "hsl(324.7 100% 60%)");
        row("#ff33ab", "oklch", "oklch(67.66% 0.25364 350.63)");
        row("#ff33ab", "hwb", "hwb(324.7 20% 0%)");
        row("#ff33ab", "lab", "lab(59.06% 80.05 -14.59)");
        row("#ff33ab", "lch", "lch(59.06% 81.37 349.67)");
        row("#ff33ab", "oklab", "oklab(67.66% 0.25025 -0.04131)");
        row("#ff33ab", "display-p3", "color(display-p3 0.9204 0.2832 0.6578)");
        // 171 / 255 is 0.6706, yet two digits are enough: 0.67 * 255 is 170.85, which rounds back
        // to 171.
        row("#ff33ab", "srgb", "color(srgb 1 0.2 0.67)");
        row("#ff33ab", "srgb-linear", "color(srgb-linear 1 0.0331 0.4072)");
        row("#ff33ab", "xyz", "color(xyz-d65 0.49773 0.26571 0.41037)");
        row("#ff33ab", "hsv", "hsv(324.7 80% 100%)");
        // The largest channel is full, so black is 0%; magenta is 1 - 51/255, or 80%, and yellow
        // is 1 - 171/255, or 32.9%.
        row("#ff33ab", "cmyk", "cmyk(0% 80% 32.9% 0%)");
        row("#ff69b4", "name", "hotpink");
        row("rgb(0 78 253)", "hsl", "hsl(221.5 100% 49.6%)");
        // Black has no hue. Chroma and hue must come out as plain zeros, with no remainder of the
        // arithmetic, here and in lch.
        row("black", "oklch", "oklch(0% 0 0)");
        row("black", "lch", "lch(0% 0 0)");
        // Alpha read is written in every form that carries it, in its fewest digits; an
        // opaque colour as before.
        row("rgb(255 51 171 / 50%)", "css-hex", "#ff33ab80");
        row("rgb(255 51 171 / 50%)", "hex", "#FF33AB80");
        // Byte 80 in hex is 128, and 128 / 255 is 0.50196. One digit suffices, since 0.5 * 255
        // rounds to 128 again.
        row("#ff33ab80", "css-rgb", "rgb(255 51 171 / 0.5)");
        row("#ff33ab80", "css-rgb-legacy", "rgba(255, 51, 171, 0.5)");
        row("hsla(0, 100%, 50%, 0.3)", "hsl", "hsl(0 100% 50% / 0.3)");
        row("#ff33ab4d", "oklch", "oklch(67.66% 0.25364 350.63 / 0.3)");
        // 0.002 * 255 is 0.51, stored as 1. Two digits could not bring that byte back: 0.00 gives
        // 0 and 0.01 gives 3. So three are written, 0.004 being the nearest to 1 / 255.
        row("rgb(0 0 255 / 0.002)", "srgb", "color(srgb 0 0 1 / 0.004)");
        // The legacy form changes its function name to rgba when it has alpha to write, and alpha
        // zero counts as such.
        row("transparent", "css-rgb-legacy", "rgba(0, 0, 0, 0)");
        row("rgb(255 51 171 / 100%)", "css-rgb", "rgb(255 51 171)");
        // Templates, wherever the value holds a brace, and the forms for code by name.
        row("#ff33ab", "{r},{g},{b}", "255,51,171");
        // The FF before the placeholder is the template's own text; {HEX} adds six capital digits.
        row("#ff33ab", "Color(0xFF{HEX})", "Color(0xFFFF33AB)");
        row("#ff33ab", "{rf:.3f} {gf:.3f} {bf:.3f}", "1.000 0.200 0.671");
        // A doubled brace stands for one brace of plain text, so {{, {r} and }} give {, 255 and }.
        row("#ff33ab", "{{{r}}}", "{255}");
        row("#ff33ab80", "{hex8} {a}", "ff33ab80 0.5");
        // Compose takes alpha in front of the red byte, while hex8 in the row above has it at the
        // end.
        row("#ff33ab80", "compose", "Color(0x80FF33AB)");
        // Some forms for code write alpha even when the colour is opaque: opacity 1 here, and a
        // leading 255 in csharp.
        row("#ff33ab", "swiftui", "Color(red: 1, green: 0.2, blue: 0.67, opacity: 1)");
        row("#ff33ab", "csharp", "Color.FromArgb(255, 255, 51, 171)");
        row("#ff33ab", "tailwind", "[#ff33ab]");
    }
    void writesEveryForm() {
        QFETCH(QString, text);
        QFETCH(QString, form);
        QFETCH(QByteArray, out);
        // --convert stands before --format here and after it in manyLinesStayPaired; both orders
        // have to work.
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
        // Seven bytes of colour and 4096 spaces make 4103, over the limit though the colour itself
        // is good.
        const QByteArray longLine = "#ff33ab" + QByteArray(4096, ' ');
        // No lines is no error: nothing is written and the status is 0.
        QTest::newRow("empty input") << QByteArray() << QByteArray() << QByteArray() << 0;
        // A carriage return before the line end is dropped, and the last line counts even without
        // a line end. 78 and 253 are 4E and FD.
        QTest::newRow("good lines, the last without its end")
            << QByteArray("#f3a\r\nhotpink\nrgb(0 78 253)") << QByteArray("#FF33AA\n#FF69B4\n#004EFD\n")
            << QByteArray() << 0;
        // The mark is taken off the first line; left there, it would stand before the # and spoil
        // the colour.
        QTest::newRow("a byte order mark first") << QByteArray("\xEF\xBB\xBF#f3a\n") << QByteArray("#FF33AA\n")
                                                 << QByteArray() << 0;
        // A bad line writes an empty line, so output line n still answers input line n. An empty
        // input line is a bad line too, not one to skip.
        QTest::newRow("bad lines keep their places")
            << QByteArray("#f3a\nnot a colour\n\nhotpink\n") << QByteArray("#FF33AA\n\n\n#FF69B4\n")
            << QByteArray("huemint: line 2: \"not a colour\" is not a color Huemint can read\n"
                          "huemint: line 3: \"\" is not a color Huemint can read\n")
            << 1;
        // 7 bytes and 4089 spaces are exactly 4096: the limit itself is allowed, and the line end
        // does not count towards it.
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
        // Only the carriage return next to the line end belongs to it. The other is part of the
        // text, and the message shows it as the replacement character.
        QTest::newRow("one carriage return dropped, a second shown")
            << QByteArray("#zz\r\r\n") << QByteArray("\n")
            << QByteArray("huemint: line 1: \"#zz\xEF\xBF\xBD\" is not a color Huemint can read\n") << 1;
        // The escape byte is replaced in the message, so the rest prints as plain text and does
        // not switch the terminal's colour.
        QTest::newRow("a control character shown as a mark")
            << QByteArray("\x1b[31m\n") << QByteArray("\n")
            << QByteArray("huemint: line 1: \"\xEF\xBF\xBD[31m\" is not a color Huemint can read\n") << 1;
    }
    void convertsStandardInput() {
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);
        QFETCH(int, exitCode);
        // A lone dash as the text means standard input.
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
            // The lines go round in threes: a colour that changes, a bad line, a fixed colour. Red
            // is i % 256 to stay in range, so i = 258 gives rgb(2 0 0), and the changing values
            // reveal lines that swapped places.
            input += i % 3 == 0 ? QByteArray("rgb(%1 0 0)\n").replace("%1", QByteArray::number(i % 256))
                     : i % 3 == 1 ? QByteArray("nope\n")
                                  : QByteArray("#00ff00\n");
            out += i % 3 == 0 ? QByteArray("rgb(%1, 0, 0)\n").replace("%1", QByteArray::number(i % 256))
                   : i % 3 == 1 ? QByteArray("\n")
                                : QByteArray("rgb(0, 255, 0)\n");
        }
        const ProgramRun run = RunHuemint({"--format", "css-rgb-legacy", "--convert", "-"}, input);
        QCOMPARE(run.exitCode, 1);
        // The count comes first, so lost lines show up as a number; the comparison of the whole
        // text after it only says yes or no.
        QCOMPARE(run.out.count('\n'), 20000);
        QVERIFY(run.out == out);
        QVERIFY(run.err.startsWith("huemint: line 2: \"nope\" is not a color Huemint can read\n"));
        QVERIFY(run.err.endsWith("huemint: line 20000: \"nope\" is not a color Huemint can read\n"));
    }

    // A line typed is answered before the next is typed, its message too; the input ends
    // with the status of all.
    void answersALineAtOnce() {
        QProcess huemint;
        // This is a copy of the environment, so taking the display out affects the program started
        // here and not the test itself.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        huemint.setProcessEnvironment(environment);
        huemint.start(huemint::test::PathFromBuild("HUEMINT_PROGRAM"), {"--convert", "-"});
        QVERIFY(huemint.waitForStarted());
        QByteArray out;
        QByteArray err;
        // Reading takes away what has arrived, and QTRY_COMPARE evaluates its expression again and
        // again. Adding to one buffer keeps earlier pieces, so an answer that comes in parts still
        // matches in the end.
        const auto outSoFar = [&] { return out += huemint.readAllStandardOutput(); };
        const auto errSoFar = [&] { return err += huemint.readAllStandardError(); };
        // The input stays open after this line, so the answer can only arrive if the program
        // writes it out without waiting for the end.
        huemint.write("hotpink\n");
        QTRY_COMPARE(outSoFar(), QByteArray("#FF69B4\n"));
        huemint.write("nope\nred");  // the third line unfinished
        QTRY_COMPARE(errSoFar(), QByteArray("huemint: line 2: \"nope\" is not a color Huemint can read\n"));
        // The empty answer for the bad line is there, but nothing for "red": without a line end
        // more of it could still come.
        QTRY_COMPARE(outSoFar(), QByteArray("#FF69B4\n\n"));
        // Closing the input completes the third line and lets the program end; without it the wait
        // below would run out.
        huemint.closeWriteChannel();
        QVERIFY(huemint.waitForFinished());
        QCOMPARE(outSoFar(), QByteArray("#FF69B4\n\n#FF0000\n"));
        // The bad second line decides the status, although the last line was good.
        QCOMPARE(huemint.exitCode(), 1);
    }

    // Among lines read in many pieces and answered apart, the alpha dropped is told once, at
    // its first line, and the messages stay in the order of their lines.
    void toldOnceAmongManyLines() {
        QByteArray input;
        QByteArray err;
        for (int i = 1; i <= 40000; ++i) {
            const bool translucent = i == 17001 || i == 30001;
            input += translucent ? "#ff33ab80\n" : i % 5000 == 0 ? "nope\n" : "rgb(1 2 3)\n";
            if (i == 17001) {
                err += "huemint: line 17001: the form rgb carries no alpha: translucent colors are written opaque\n";
            } else if (i % 5000 == 0) {
                err += "huemint: line " + QByteArray::number(i) + ": \"nope\" is not a color Huemint can read\n";
            }
        }
        // The expected messages run 5000, 10000, 15000, 17001, 20000 and so on, so the word about
        // alpha must take its place between the errors, not come first or last.
        const ProgramRun run = RunHuemint({"--convert", "-", "--format", "rgb"}, input);
        QCOMPARE(run.err, err);
        QCOMPARE(run.out.count('\n'), 40000);
        QCOMPARE(run.exitCode, 1);
    }

    // A colour without a name gives a line's error, as a text that is no colour does.
    void aNameOrALinesError() {
        // cyan and aqua are two names for one colour, and aqua is the one written. The colour
        // without a name leaves an empty line and the lines after it go on.
        const ProgramRun run = RunHuemint({"--convert", "-", "--format", "name"}, "#ff69b4\n#ff33ac\ncyan\n");
        QCOMPARE(run.out, QByteArray("hotpink\n\naqua\n"));
        QCOMPARE(run.err, QByteArray("huemint: line 2: #ff33ac has no name in CSS\n"));
        QCOMPARE(run.exitCode, 1);
    }

    // A form without alpha writes the opaque colour and says so once, with status 0.
    void dropsAlphaOnceWithAWord() {
        // With a single text the message names no line; with standard input below it names the
        // first translucent one, and the third line stays silent.
        const ProgramRun one = RunHuemint({"--convert", "#ff33ab80", "--format", "hsv"});
        QCOMPARE(one.out, QByteArray("hsv(324.7 80% 100%)\n"));
        QCOMPARE(one.err, QByteArray("huemint: the form hsv carries no alpha: translucent colors are written opaque\n"));
        QCOMPARE(one.exitCode, 0);
        const ProgramRun lines = RunHuemint({"--convert", "-", "--format", "rgb"}, "red\n#ff33ab80\n#0000ff40\n");
        QCOMPARE(lines.out, QByteArray("RGB(255,0,0)\nRGB(255,51,171)\nRGB(0,0,255)\n"));
        QCOMPARE(lines.err,
                 QByteArray("huemint: line 2: the form rgb carries no alpha: translucent colors are written opaque\n"));
        QCOMPARE(lines.exitCode, 0);
    }

    // A saved form by its name, for one colour and for lines; a built-in name is the
    // built-in form's; a saved template with an error is a usage error naming the form.
    void savedFormsByName() {
        QTemporaryDir data;
        QVERIFY(QDir(data.path()).mkpath(QStringLiteral("huemint")));
        QFile file(data.filePath(QStringLiteral("huemint/forms.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // After the heading, each line holds a form's name first and its template last, parted by
        // tabs. The first takes a built-in name, the second is sound, and the third lacks its
        // closing brace.
        file.write("# Huemint forms 1\nflutter\t1\tnot {r}\nmine\t1\t<{HEX}|{a}>\nbroken\t0\t{r\n");
        // The file is closed before the program starts, so that the program finds the whole text
        // on disk.
        file.close();
        // {HEX} leaves alpha out, but the template has {a} as well, so no message about lost alpha
        // is expected.
        const ProgramRun one = RunHuemint({"--convert", "#ff33ab80", "--format", "mine"}, {}, data.path());
        QCOMPARE(one.err, QByteArray());
        QCOMPARE(one.out, QByteArray("<FF33AB|0.5>\n"));
        QCOMPARE(one.exitCode, 0);
        const ProgramRun lines = RunHuemint({"--convert", "-", "--format", "mine"}, "red\nblue\n", data.path());
        QCOMPARE(lines.out, QByteArray("<FF0000|1>\n<0000FF|1>\n"));
        // The saved template would have written "not 255"; the answer shows that the built-in form
        // wins.
        QCOMPARE(RunHuemint({"--convert", "red", "--format", "flutter"}, {}, data.path()).out,
                 QByteArray("Color(0xFFFF0000)\n"));
        // The faulty form sits in the same file as mine, which worked above: its template matters
        // only when it is asked for.
        const ProgramRun broken = RunHuemint({"--convert", "red", "--format", "broken"}, {}, data.path());
        QCOMPARE(broken.err, QByteArray("huemint: bad template in the form 'broken': an unclosed brace \"{\" at column 1\n"));
        QCOMPARE(broken.exitCode, 2);
    }

    // A saved-forms file that does not read is set aside, bytes unchanged, and said so once;
    // the built-in forms work all the while.
    void unreadableSavedFormsAreSetAside() {
        QTemporaryDir data;
        QVERIFY(QDir(data.path()).mkpath(QStringLiteral("huemint")));
        const QString path = data.filePath(QStringLiteral("huemint/forms.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a forms file\n");
        file.close();
        // This first run must leave the bad file alone, or the run below would have nothing to set
        // aside.
        QCOMPARE(RunHuemint({"--convert", "red", "--format", "swiftui"}, {}, data.path()).err, QByteArray());
        QVERIFY(QFile::exists(path));  // a built-in form reads no file
        // A name that is not built in makes the program look into the saved forms, and so meet the
        // bad file. Both messages follow: the file set aside, then the unknown form.
        const ProgramRun run = RunHuemint({"--convert", "red", "--format", "mine"}, {}, data.path());
        QVERIFY2(run.err.startsWith("huemint: " + QDir::toNativeSeparators(path).toLocal8Bit() +
                                    " could not be read; it was set aside as "),
                 run.err.constData());
        QVERIFY(run.err.contains("unknown form 'mine'"));
        QCOMPARE(run.exitCode, 2);
        QVERIFY(!QFile::exists(path));
        // Exactly one file may remain: the old one under a new name, with no fresh forms file
        // beside it.
        const QStringList aside = QDir(data.filePath(QStringLiteral("huemint"))).entryList(QDir::Files);
        QCOMPARE(aside.size(), 1);
        QFile kept(data.filePath(QStringLiteral("huemint/") + aside.first()));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("not a forms file\n"));
        // Comparing the whole of standard error proves that the second run says nothing more about
        // the file.
        QCOMPARE(RunHuemint({"--convert", "red", "--format", "mine"}, {}, data.path()).err,
                 QByteArray("huemint: unknown form 'mine'; the forms are " + kForms + "\n"));
        QCOMPARE(RunHuemint({"--convert", "red", "--format", "css-var"}, {}, data.path()).out,
                 QByteArray("--color: #ff0000;\n"));
    }

    // Usage errors and a text that is no colour: a message, status 2, nothing converted.
    void refusesWhatItCannotDo_data() {
        QTest::addColumn<QStringList>("arguments");
        // Only the start is compared, because some of these messages go on, for example with the
        // usage text.
        QTest::addColumn<QByteArray>("err");  // the start of standard error
        // currentcolor is a CSS keyword, but it depends on the element it is used in and so has no
        // value to convert.
        QTest::newRow("not a colour") << QStringList{"--convert", "currentcolor"}
                                      << QByteArray("huemint: \"currentcolor\" is not a color Huemint can read\n" +
                                                    kReadable);
        QTest::newRow("empty text") << QStringList{"--convert", ""}
                                    << QByteArray("huemint: \"\" is not a color Huemint can read\n" + kReadable);
        QTest::newRow("unknown form") << QStringList{"--convert", "red", "--format", "ycc"}
                                      << QByteArray("huemint: unknown form 'ycc'; the forms are " + kForms + "\n");
        // Names of forms are matched with their case: hex exists, HEX does not.
        QTest::newRow("form in capitals") << QStringList{"--format", "HEX", "--convert", "red"}
                                          << QByteArray("huemint: unknown form 'HEX'; the forms are " + kForms + "\n");
        // The form is checked before the display is looked for, so this ends with status 2 and not
        // the 4 of cannotPickWithoutADisplay.
        QTest::newRow("unknown form with --pick")
            << QStringList{"--pick", "--format", "cymk"}
            << QByteArray("huemint: unknown form 'cymk'; the forms are " + kForms + "\n");
        // Columns count from 1: "rgb({r}, " fills nine, so the second brace is at 10.
        QTest::newRow("unknown placeholder") << QStringList{"--convert", "red", "--format", "rgb({r}, {green})"}
                                             << QByteArray("huemint: bad template: an unknown placeholder {green} at "
                                                           "column 10\n");
        QTest::newRow("bad spec") << QStringList{"--convert", "-", "--format", "{r:.2f}"}
                                  << QByteArray("huemint: bad template: a bad spec \".2f\" in {r:.2f} at column 1");
        QTest::newRow("unclosed brace with --pick") << QStringList{"--pick", "--format", "{r} {g"}
                                                    << QByteArray("huemint: bad template: an unclosed brace \"{\" at "
                                                                  "column 5\n");
        // Three characters and 1022 more are 1025 bytes, one over the limit.
        QTest::newRow("template over 1 KiB") << QStringList{"--convert", "red", "--format", "{r}" + QString(1022, 'x')}
                                             << QByteArray("huemint: bad template: the template is 1025 bytes long");
        QTest::newRow("a name with --pick") << QStringList{"--pick", "--format", "name"}
                                            << QByteArray("huemint: --pick cannot write the form name: most colors "
                                                          "have none\n");
        // As a single text this ends with status 2; the same colour as a line of input gives 1.
        QTest::newRow("a colour without a name")
            << QStringList{"--convert", "#ff33ac", "--format", "name"} << QByteArray("huemint: #ff33ac has no name in CSS\n");
        QTest::newRow("--format alone") << QStringList{"--format", "hsl"}
                                        << QByteArray("huemint: --format goes with --pick, --convert, --scale, --harmony or --palette --as\n\nUsage: ");
        QTest::newRow("--convert without text")
            << QStringList{"--convert"} << QByteArray("huemint: Missing value after '--convert'.\n\nUsage: ");
        QTest::newRow("--format without form") << QStringList{"--convert", "red", "--format"}
                                               << QByteArray("huemint: Missing value after '--format'.\n\nUsage: ");
        QTest::newRow("--pick and --convert") << QStringList{"--pick", "--convert", "red"}
                                              << QByteArray("huemint: --pick and --convert do not go together\n\n");
        QTest::newRow("--convert twice") << QStringList{"--convert", "red", "--convert", "blue"}
                                         << QByteArray("huemint: --convert is given more than once\n\n");
        // The spelling with an equals sign counts as the same option.
        QTest::newRow("--format twice") << QStringList{"--convert", "red", "--format", "hsl", "--format=rgb"}
                                        << QByteArray("huemint: --format is given more than once\n\n");
        QTest::newRow("two colours") << QStringList{"--convert", "red", "blue"}
                                     << QByteArray("huemint: unexpected argument 'blue'\n\n");
        const auto badSide = [](const char* side) {
            return QByteArray("huemint: --average takes an odd number from 1 to 15, not '") + side + "'\n";
        };
        // An even number, one above the range, zero, a negative number and a text that is no
        // number. "-3" must be taken as the value of --average and not as an option.
        for (const char* side : {"4", "17", "0", "-3", "3x3"}) {
            QTest::newRow(qPrintable(QStringLiteral("--average %1").arg(side)))
                << QStringList{"--pick", "--average", side} << badSide(side);
        }
        QTest::newRow("--average without --pick") << QStringList{"--average", "3"}
                                                  << QByteArray("huemint: --average goes with --pick\n");
    }
    void refusesWhatItCannotDo() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, err);
        // The input holds a good colour, so the row that reads standard input would show output if
        // lines were converted before the template is checked.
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

// This main sets up an application without a GUI, so the test needs no display either.
QTEST_GUILESS_MAIN(TestConvert)
#include "tst_convert.moc"
