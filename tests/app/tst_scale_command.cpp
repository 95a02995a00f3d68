// `huemint --scale` and `--harmony` from outside: the real program, with no display at
// all, prints the scale, its exports and the harmonies, and refuses what is wrong.

#include "color/palette_export.h"
#include "tests/support/program_run.h"

#include <QTest>

using huemint::test::ProgramRun;
using huemint::test::RunHuemintWithoutDisplay;

// Runs the program once for each row of a table and compares its output and exit code with what
// the row expects. A test slot reads the rows filled in by the function of the same name ending in
// _data, and hands the arguments to RunHuemintWithoutDisplay. Plain scales and harmonies are
// compared with literal text; exports are compared with what ExportList returns in this process,
// so those rows check how the command passes its options on. Success means an empty standard error
// and exit code 0, a refusal an empty standard output and exit code 2.
class TestScaleCommand : public QObject {
    Q_OBJECT

private slots:
    // The scale, the harmonies, and each export as the writers the palettes share write it.
    void printsTheScale_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("out");
        // The given colour comes back unchanged as step 500; lower steps are lighter and higher
        // ones darker.
        QTest::newRow("pink 500") << QStringList{"--scale", "#ec4899"}
                                  << QByteArray("50 #FDF2F6\n100 #FCE2EB\n200 #FACADB\n300 #F6A4C4\n400 #EE6CA6\n"
                                                "500 #EC4899\n600 #D32081\n700 #B0186C\n800 #911B59\n900 #761F4A\n"
                                                "950 #440F29\n");
        // Black takes the place of step 950 instead, at 0% lightness, so the given colour is not
        // tied to 500. The steps have no chroma, and the hue of such a grey is written 0.
        QTest::newRow("black, in oklch")
            << QStringList{"--scale", "black", "--format", "oklch"}
            << QByteArray("50 oklch(97.02% 0 0)\n100 oklch(93.7% 0 0)\n200 oklch(88.53% 0 0)\n"
                          "300 oklch(80.78% 0 0)\n400 oklch(70.25% 0 0)\n500 oklch(63.68% 0 0)\n"
                          "600 oklch(57.61% 0 0)\n700 oklch(50.68% 0 0)\n800 oklch(44.23% 0 0)\n"
                          "900 oklch(39.42% 0 0)\n950 oklch(0% 0 0)\n");
        QTest::newRow("complementary") << QStringList{"--harmony", "complementary", "#3a8f85"}
                                       << QByteArray("#3A8F85\n#A96A78\n");
        // The third line, RGB(169,106,120), is the #A96A78 of the complementary row, so both
        // harmonies must agree on the opposite colour.
        QTest::newRow("tetradic, in rgb") << QStringList{"--harmony", "tetradic", "#3a8f85", "--format", "rgb"}
                                          << QByteArray("RGB(58,143,133)\nRGB(112,123,177)\nRGB(169,106,120)\n"
                                                        "RGB(143,126,66)\n");
        using namespace huemint::color;
        // The bytes are those of the #ec4899 in the arguments below; change both together, or the
        // export rows fail.
        const auto scale = [](const char* name) { return ScaleColors(name, TonalScale({0xEC, 0x48, 0x99})); };
        // Takes the forms from the library, so a new one gets its row without a change here. These
        // rows pass no --name, so the program must use "brand" by itself.
        for (const ListFormName& form : ListForms()) {
            const QString as = QString::fromLatin1(form.name.data(), qsizetype(form.name.size()));
            QTest::addRow("%s", form.name.data())
                << QStringList{"--scale", "#ec4899", "--as", as}
                << QByteArray::fromStdString(ExportList(scale("brand"), form.form));
        }
        // Both options must reach the writer together: the name replaces "brand", and the form
        // replaces the default one.
        QTest::newRow("css in oklch, named") << QStringList{"--scale", "#ec4899", "--as", "css", "--format", "oklch",
                                                            "--name", "pink"}
                                             << QByteArray::fromStdString(
                                                    ExportList(scale("pink"), ListForm::Css, FindColorForm("oklch")));
    }
    void printsTheScale() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, out);
        const ProgramRun run = RunHuemintWithoutDisplay(arguments);
        // Checked before the output, so that when the program refuses a row the failure shows its
        // message and not just missing text.
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.out, out);
        QCOMPARE(run.exitCode, 0);
    }

    void refusesWhatItCannotDo_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("err");  // the start of standard error
        QTest::newRow("not a colour") << QStringList{"--scale", "brand"}
                                      << QByteArray("huemint: \"brand\" is not a color Huemint can read\n");
        QTest::newRow("harmony of no colour") << QStringList{"--harmony", "triadic", "nope"}
                                              << QByteArray("huemint: \"nope\" is not a color Huemint can read\n");
        // Fixes the names and their order too, so a new harmony changes this text.
        QTest::newRow("unknown harmony") << QStringList{"--harmony", "square", "red"}
                                         << QByteArray("huemint: unknown harmony 'square'; the harmonies are "
                                                       "complementary, analogous, triadic, split, tetradic\n");
        // No line break at the end: the message may go on after this start.
        QTest::newRow("harmony without colour") << QStringList{"--harmony", "triadic"}
                                                << QByteArray("huemint: --harmony takes a kind and one color");
        QTest::newRow("harmony with two") << QStringList{"--harmony", "triadic", "red", "blue"}
                                          << QByteArray("huemint: --harmony takes a kind and one color");
        QTest::newRow("unknown export") << QStringList{"--scale", "red", "--as", "json"}
                                        << QByteArray("huemint: unknown export 'json'; the exports are css, scss, "
                                                      "tailwind, dtcg, gpl, text\n");
        // Only the pairing is wrong here, as hsl is never reached as a form; css takes --format in
        // the test above.
        QTest::newRow("form of tokens") << QStringList{"--scale", "red", "--as", "dtcg", "--format", "hsl"}
                                        << QByteArray("huemint: --format does not go with --as dtcg\n");
        QTest::newRow("--as alone") << QStringList{"--as", "css"} << QByteArray("huemint: --as goes with --scale, --palette or --contrast-grid\n");
        QTest::newRow("--as with a harmony") << QStringList{"--harmony", "triadic", "red", "--as", "css"}
                                             << QByteArray("huemint: --as goes with --scale, --palette or --contrast-grid\n");
        QTest::newRow("--name without --as") << QStringList{"--scale", "red", "--name", "x"}
                                             << QByteArray("huemint: --name goes with --as\n");
        QTest::newRow("scale and convert") << QStringList{"--convert", "red", "--scale", "red"}
                                           << QByteArray("huemint: --convert and --scale do not go together\n");
        QTest::newRow("scale twice") << QStringList{"--scale", "red", "--scale", "blue"}
                                     << QByteArray("huemint: --scale is given more than once\n");
        QTest::newRow("unknown form") << QStringList{"--scale", "red", "--format", "hsb"}
                                      << QByteArray("huemint: unknown form 'hsb'");
    }
    void refusesWhatItCannotDo() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, err);
        const ProgramRun run = RunHuemintWithoutDisplay(arguments);
        // Only the start is compared, so a row with an empty text would accept whatever is
        // printed. The whole of standard error is shown on failure.
        QVERIFY2(run.err.startsWith(err), run.err.constData());
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(run.exitCode, 2);
    }
};

// The test itself needs no GUI application, so it too runs without a display.
QTEST_GUILESS_MAIN(TestScaleCommand)
#include "tst_scale_command.moc"
