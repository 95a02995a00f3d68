// `huemint --contrast` and `--contrast-grid` from outside: the real program, started with
// no display at all, answers in its output, its messages and its status, as a build that
// checks its colours sees it.

#include "tests/support/program_run.h"

#include <QTemporaryDir>
#include <QTest>

using huemint::test::ProgramRun;
using huemint::test::RunHuemintWithoutDisplay;
using huemint::test::WrittenFile;

namespace {

// Several rows share this line, so the same pair is printed alike whatever level is asked for.
// 4.54 lies between the 4.5 that AA asks of normal text and the 7 that AAA asks, which gives a
// pass and then a fail; large text needs only 3 and 4.5, so both of its levels pass. The three
// escaped bytes are the em dash in UTF-8, and the space after them ends the last escape, which
// would otherwise take the A of AA as a hex digit.
const QByteArray kGreyOnWhite =
    "#767676 on #FFFFFF: 4.54:1 \xE2\x80\x94 AA normal text: pass; AAA: fail; large text AA: pass, AAA: pass; UI: pass\n";

}  // namespace

// Each _data slot fills a table that Qt Test feeds, row by row, to the slot of the same name
// without the suffix. Every row starts the program anew, so no row depends on another. Output is
// compared byte for byte, so a change of wording, spacing or line end in the program needs the
// same change here.
class TestContrastCommand : public QObject {
    Q_OBJECT

private slots:
    // One pair: Copy Result's line, and the status of the level asked for.
    void checksOnePair_data() {
        // QFETCH finds a column by this name and type, so a renamed column must be renamed in
        // checksOnePair too. The arguments leave out --contrast, which the test puts in front.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<int>("exitCode");
        // 60% opacity is 0.6 × 255 = 153, the 99 at the end of the first colour. Over white, each
        // channel of the black text becomes 0.4 × 255 = 102, or 66 in hex, and the ratio is that
        // of the painted #666666, not of pure black.
        const QByteArray halfBlack = "#00000099 on #FFFFFF, painted #666666 on #FFFFFF: 5.74:1 \xE2\x80\x94 AA normal "
                                     "text: pass; AAA: fail; large text AA: pass, AAA: pass; UI: pass\n";
        // 4.47 falls just short of 4.5, so AA fails for normal text, yet the status is 0: without
        // --level a failed check is only printed.
        QTest::newRow("no level: prints only") << QStringList{"#777777", "white"}
                                               << QByteArray("#777777 on #FFFFFF: 4.47:1 \xE2\x80\x94 AA normal text: "
                                                             "fail; AAA: fail; large text AA: pass, AAA: fail; UI: "
                                                             "pass\n")
                                               << 0;
        // This row and the next two measure one pair at three levels. The printed line stays the
        // same and only the status moves: 4.54 meets aa (4.5), misses aaa (7) and meets aaa-large
        // (4.5).
        QTest::newRow("aa passes") << QStringList{"#767676", "#fff", "--level", "aa"} << kGreyOnWhite << 0;
        QTest::newRow("aaa fails") << QStringList{"#767676", "#fff", "--level", "aaa"} << kGreyOnWhite << 1;
        QTest::newRow("aaa-large passes") << QStringList{"#767676", "#fff", "--level", "aaa-large"} << kGreyOnWhite
                                          << 0;
        // The level is judged on the painted colours: 5.74 is enough for aa here and too little
        // for aaa in the next row.
        QTest::newRow("translucent text passes aa")
            << QStringList{"rgb(0 0 0 / 60%)", "white", "--level", "aa"} << halfBlack << 0;
        QTest::newRow("translucent text fails aaa")
            << QStringList{"rgb(0 0 0 / 60%)", "white", "--level", "aaa"} << halfBlack << 1;
        // Here the background is the translucent one, so --under names what lies beneath it. White
        // at 0.2 over black paints 0.2 × 255 = 51, or 33 in hex, on each channel. Black on #333333
        // reaches 1.66, below the 3 that large text needs.
        QTest::newRow("a card over black fails aa-large")
            << QStringList{"black", "rgb(255 255 255 / 0.2)", "--under", "black", "--level", "aa-large"}
            << QByteArray("#000000 on #FFFFFF33 over #000000, painted #000000 on #333333: 1.66:1 \xE2\x80\x94 AA "
                          "normal text: fail; AAA: fail; large text AA: fail, AAA: fail; UI: fail\n")
            << 1;
        // Red on black passes AA as most see it, and not with protanopia.
        QTest::newRow("protanopia fails aa")
            << QStringList{"red", "black", "--simulate", "protanopia", "--level", "aa"}
            << QByteArray("#FF0000 on #000000, seen with protanopia as #6D5F00 on #000000: 3.28:1 \xE2\x80\x94 AA "
                          "normal text: fail; AAA: fail; large text AA: pass, AAA: fail; UI: pass\n")
            << 1;
        // The same simulated pair as in the row before, with the same output: 3.28 misses the 4.5
        // of aa but meets the 3 of ui, so only the status differs.
        QTest::newRow("protanopia passes ui")
            << QStringList{"red", "black", "--simulate", "protanopia", "--level", "ui"}
            << QByteArray("#FF0000 on #000000, seen with protanopia as #6D5F00 on #000000: 3.28:1 \xE2\x80\x94 AA "
                          "normal text: fail; AAA: fail; large text AA: pass, AAA: fail; UI: pass\n")
            << 0;
    }
    void checksOnePair() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, out);
        QFETCH(int, exitCode);
        const ProgramRun run = RunHuemintWithoutDisplay(QStringList{"--contrast"} + arguments);
        // QCOMPARE leaves the function at the first mismatch, so a message the program did not owe
        // is reported before any difference in output or status.
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.out, out);
        QCOMPARE(run.exitCode, exitCode);
    }

    // Wrong input: status 2, a message naming what is wrong, nothing on standard output.
    void refusesBadInput_data() {
        // These rows carry the whole command line, --contrast included, since some of them use
        // --contrast-grid or leave the main option out.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("message");  // the first line
        QTest::newRow("not a colour") << QStringList{"--contrast", "red", "nope"}
                                      << QByteArray("huemint: \"nope\" is not a color Huemint can read");
        QTest::newRow("under not a colour") << QStringList{"--contrast", "red", "blue", "--under", "x"}
                                            << QByteArray("huemint: \"x\" is not a color Huemint can read");
        // One colour and, in the next row, three are refused with the same message: the count must
        // be exactly two.
        QTest::newRow("no background") << QStringList{"--contrast", "red"}
                                       << QByteArray("huemint: --contrast takes the text's color and the background's");
        QTest::newRow("a third colour") << QStringList{"--contrast", "red", "blue", "green"}
                                        << QByteArray("huemint: --contrast takes the text's color and the background's");
        // Level names are matched with their case, so AA is refused although aa is a level. The
        // message lists the accepted names, so a new level changes this row.
        QTest::newRow("unknown level") << QStringList{"--contrast", "red", "blue", "--level", "AA"}
                                       << QByteArray("huemint: unknown level 'AA'; the levels are aa, aaa, aa-large, "
                                                     "aaa-large, ui");
        // A shortened name is not completed to protanopia; it is refused like any unknown word.
        QTest::newRow("unknown kind") << QStringList{"--contrast", "red", "blue", "--simulate", "protan"}
                                      << QByteArray("huemint: unknown kind 'protan'; the kinds are none, protanopia, "
                                                    "deuteranopia, tritanopia, achromatopsia");
        QTest::newRow("level without contrast") << QStringList{"--level", "aa"}
                                                << QByteArray("huemint: --level goes with --contrast");
        QTest::newRow("with convert") << QStringList{"--contrast", "red", "blue", "--convert", "red"}
                                      << QByteArray("huemint: --contrast and --convert do not go together");
        // No x.gpl is written for this row. The message expected is about the form, so the form
        // has to be refused before a missing file is reported.
        QTest::newRow("unknown export") << QStringList{"--contrast-grid", "x.gpl", "--as", "pdf"}
                                        << QByteArray("huemint: unknown form 'pdf'; the forms are markdown, csv, html");
        // The relative name must not exist in the directory the program runs in. The end of the
        // message is the system's English text for a missing file.
        QTest::newRow("missing file") << QStringList{"--contrast-grid", "no-such-palette.gpl"}
                                      << QByteArray("huemint: no-such-palette.gpl: No such file or directory");
    }
    void refusesBadInput() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, message);
        const ProgramRun run = RunHuemintWithoutDisplay(arguments);
        QCOMPARE(run.out, QByteArray());
        // Only the first line is compared, so the program may print further help after it without
        // breaking these rows.
        QCOMPARE(run.err.left(run.err.indexOf('\n')), message);
        // 2 keeps wrong usage apart from 1, which means that the input was read and a pair failed
        // or a line was bad.
        QCOMPARE(run.exitCode, 2);
    }

    // Every pair on standard input, as Copy Result writes it; bad lines keep their places,
    // named on standard error; status 1 where any pair fails the level or a line is bad.
    void checksStandardInput_data() {
        // The options follow "--contrast -" on the command line, and the input column is what the
        // program reads on standard input.
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("err");
        QTest::addColumn<int>("exitCode");
        const QByteArray blackOnCard = "#000000 on #FFFFFF33 over #000000, painted #000000 on #333333: 1.66:1 \xE2\x80\x94 "
                                       "AA normal text: fail; AAA: fail; large text AA: fail, AAA: fail; UI: fail\n";
        // The input opens with a UTF-8 byte order mark and ends its line with CR LF. Neither may
        // reach the parser as part of a colour or show in the output, which ends in a plain LF.
        QTest::newRow("every pair passes") << QStringList{"--level", "aa"}
                                           << QByteArray("\xEF\xBB\xBF#767676 on #FFFFFF\r\n") << kGreyOnWhite
                                           << QByteArray() << 0;
        // The first pair passes at 4.54 and the second fails at 1.66. Both lines are still
        // printed, and the one failure is enough for status 1.
        QTest::newRow("one fails") << QStringList{"--level", "aa"}
                                   << QByteArray("#767676 on #FFFFFF\nblack on rgb(255 255 255 / 20%) over black\n")
                                   << kGreyOnWhite + blackOnCard << QByteArray() << 1;
        // The input has no newline at its end, and its last line must count all the same. The pair
        // fails every level, but none is asked for, so the status is 0.
        QTest::newRow("--under for lines without their own")
            << QStringList{"--under", "black"} << QByteArray("black on rgb(255 255 255 / 20%)") << blackOnCard
            << QByteArray() << 0;
        QTest::newRow("bad lines") << QStringList{"--level", "ui"}
                                   << QByteArray("#767676 on #FFFFFF\nred\nred on nope\nred on blue over \xff\n"
                                                 "\n#767676 on #FFFFFF\n")
                                   << kGreyOnWhite + "\n\n\n\n" + kGreyOnWhite
                                   << QByteArray("huemint: line 2: \"red\" is not a pair: write TEXT on BACKGROUND\n"
                                                 "huemint: line 3: \"nope\" is not a color Huemint can read\n"
                                                 "huemint: line 4: the line is not UTF-8 text\n"
                                                 "huemint: line 5: \"\" is not a pair: write TEXT on BACKGROUND\n")
                                   << 1;
    }
    void checksStandardInput() {
        QFETCH(QStringList, options);
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);
        QFETCH(int, exitCode);
        const ProgramRun run = RunHuemintWithoutDisplay(QStringList{"--contrast", "-"} + options, input);
        QCOMPARE(run.out, out);
        QCOMPARE(run.err, err);
        QCOMPARE(run.exitCode, exitCode);
    }

    // The grid of a palette file, in each export; the colours of a style sheet.
    void printsTheGrid() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // An empty path from WrittenFile is taken as a failed write, so the test stops here and
        // not at a puzzling message from the program.
        const QString palette = WrittenFile(folder.filePath(QStringLiteral("palette.gpl")),
                                            "GIMP Palette\nName: two\n255 255 255\tWhite\n118 118 118\tGrey\n");
        QVERIFY(!palette.isEmpty());
        const ProgramRun markdown = RunHuemintWithoutDisplay({"--contrast-grid", palette});
        QCOMPARE(markdown.err, QByteArray());
        // Rows and columns keep the palette's order. The diagonal holds a dash, as a colour is not
        // set against itself, and the two other cells agree because the ratio is the same
        // whichever colour is the text.
        QCOMPARE(markdown.out, QByteArray("Contrast grid: text (rows) on background (columns)\n\n"
                                          "| Text \\ Background | #FFFFFF | #767676 |\n|---|---|---|\n"
                                          "| #FFFFFF | \xE2\x80\x94 | 4.54:1 AA |\n"
                                          "| #767676 | 4.54:1 AA | \xE2\x80\x94 |\n"));
        QCOMPARE(markdown.exitCode, 0);

        const QString sheet =
            WrittenFile(folder.filePath(QStringLiteral("tokens.css")), ":root { --ink: red; --paper: black; }\n");
        QVERIFY(!sheet.isEmpty());
        const ProgramRun csv =
            RunHuemintWithoutDisplay({"--contrast-grid", sheet, "--as", "csv", "--simulate", "protanopia"});
        QCOMPARE(csv.err, QByteArray());
        // The CSV has no diagonal, so two colours give two lines. Each holds the colours as
        // written and as drawn, and the ratio belongs to the drawn ones: red seen as #6D5F00 gives
        // 3.28, enough for large text only. The lines end in CR LF, unlike the Markdown.
        QCOMPARE(csv.out, QByteArray("text,background,drawn_text,drawn_background,ratio,result\r\n"
                                     "#FF0000,#000000,#6D5F00,#000000,3.28,AA large\r\n"
                                     "#000000,#FF0000,#000000,#6D5F00,3.28,AA large\r\n"));
        QCOMPARE(csv.exitCode, 0);
    }
};

// The guiless main makes a QCoreApplication, so the test itself needs no display either.
QTEST_GUILESS_MAIN(TestContrastCommand)
#include "tst_contrast_command.moc"
