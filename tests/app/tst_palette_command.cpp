// `huemint --palette` from outside: the real program, with no display at all, adds to a
// saved palette under the same lock as the Palettes window and exports it; a script
// adding while a window adds loses nothing; what is wrong is refused, changing nothing.

#include "color/named_palette.h"
#include "color/palette_export.h"
#include "platform/palette_folder.h"
#include "tests/support/path_from_build.h"
#include "tests/support/program_run.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using huemint::platform::PaletteFolder;
using huemint::platform::PaletteStore;
using huemint::test::ProgramRun;
using huemint::test::RunHuemintWithoutDisplay;
using namespace huemint::color;

// Runs `--palette` against a real data folder and checks the saved file through PaletteFolder and
// PaletteStore, not only through what the program prints. init gives each test, and each row of
// refused, an empty folder and points XDG_DATA_HOME at it before a program starts, so no palette
// carries over. Expected exports come from ExportList itself: the tests check that the command
// hands over the right colours and form, not how an export looks. The last test changes one file
// from two processes at once.
class TestPaletteCommand : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> data;

    QString Palettes() const { return data->filePath("huemint/palettes"); }

private slots:
    // Each test with a data folder of its own, which the program finds as the user's.
    void init() {
        // Replacing the pointer also deletes the folder of the test before. The variable is set in
        // this process, and the programs started later inherit it.
        data = std::make_unique<QTemporaryDir>();
        qputenv("XDG_DATA_HOME", data->path().toUtf8());
    }

    void addsAndExports() {
        ProgramRun run = RunHuemintWithoutDisplay({"--palette", "Brand", "--add", "#ec4899"});
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);
        // The name in small letters reaches the same palette and does not make a second one. The
        // alpha given here is not kept: the saved colour is plain 0, 116, 122.
        run = RunHuemintWithoutDisplay({"--palette", "brand", "--add", "oklch(50% 0.1 200 / 50%)"});
        QCOMPARE(run.exitCode, 0);
        const std::optional<NamedPalette> saved = PaletteFolder::Read(Palettes() + "/Brand.gpl");
        QVERIFY(saved);
        QCOMPARE(saved->Name(), std::string("Brand"));
        QCOMPARE(saved->Colors(), (std::vector<PaletteColor>{{{236, 72, 153}, ""}, {{0, 116, 122}, ""}}));

        NamedColors list{"Brand", {{"", Rgba{{236, 72, 153}}}, {"", Rgba{{0, 116, 122}}}}};
        for (const ListFormName& form : ListForms()) {
            // The name is taken by pointer and length, so it needs no zero at its end.
            const QString as = QString::fromLatin1(form.name.data(), qsizetype(form.name.size()));
            run = RunHuemintWithoutDisplay({"--palette", "Brand", "--as", as});
            QCOMPARE(run.out, QByteArray::fromStdString(ExportList(list, form.form)));
            QCOMPARE(run.exitCode, 0);
        }
        run = RunHuemintWithoutDisplay({"--palette", "Brand", "--as", "css", "--format", "rgb"});
        QCOMPARE(run.out, QByteArray::fromStdString(ExportList(list, ListForm::Css, FindColorForm("rgb"))));
    }

    void refused_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("err");  // the start of standard error
        QTest::newRow("no such palette") << QStringList{"--palette", "Nope", "--as", "css"} << 2
                                         << QByteArray("huemint: no palette is named 'Nope'\n");
        QTest::newRow("not a colour") << QStringList{"--palette", "Brand", "--add", "brand"} << 2
                                      << QByteArray("huemint: \"brand\" is not a color Huemint can read");
        QTest::newRow("neither --add nor --as") << QStringList{"--palette", "Brand"} << 2
                                                << QByteArray("huemint: --palette takes --add <color> or --as <export>");
        QTest::newRow("both") << QStringList{"--palette", "Brand", "--add", "red", "--as", "css"} << 2
                              << QByteArray("huemint: --palette takes --add <color> or --as <export>");
        QTest::newRow("--add alone") << QStringList{"--add", "red"} << 2
                                     << QByteArray("huemint: --add goes with --palette");
        // --format is allowed next to --as, as addsAndExports shows, but not next to --add.
        QTest::newRow("--format with --add") << QStringList{"--palette", "Brand", "--add", "red", "--format", "rgb"} << 2
                                             << QByteArray("huemint: --format goes with");
    }
    void refused() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QByteArray, err);
        const ProgramRun run = RunHuemintWithoutDisplay(arguments);
        QVERIFY2(run.err.startsWith(err), run.err.constData());
        QCOMPARE(run.exitCode, status);
        // Even the rows with a good colour to add must fail before the folder is made.
        QVERIFY(!QFileInfo::exists(Palettes()));  // nothing made
    }

    // A folder that cannot be made: said, and status 1.
    void cannotSave() {
        QVERIFY(QDir().mkpath(data->filePath("huemint")));
        // Opening creates the file, and the temporary object closes it at once. The program then
        // cannot make a folder of that name.
        QVERIFY(QFile(Palettes()).open(QIODevice::WriteOnly));  // a plain file where the folder goes
        const ProgramRun run = RunHuemintWithoutDisplay({"--palette", "Brand", "--add", "red"});
        QVERIFY2(run.err.startsWith("huemint: cannot save the palette to"), run.err.constData());
        QCOMPARE(run.exitCode, 1);
    }

    // A script adding 40 colours while the window adds 40 others: all 80 are kept.
    void scriptAndWindowAtOnce() {
        // The palette is created before either side starts, so both change one existing file.
        const std::optional<QString> path = PaletteFolder(Palettes()).Create("Brand");
        QVERIFY(path);
        QProcess script;
        // The word after the script becomes $0, the program's path. The loop stops at its first
        // failure, so status 0 means that forty additions succeeded.
        script.start("sh", {"-c", R"sh(for n in $(seq 1 40); do "$0" --palette Brand --add "rgb(0 0 $n)" || exit 1; done)sh",
                            huemint::test::PathFromBuild("HUEMINT_PROGRAM")});
        QVERIFY(script.waitForStarted());
        PaletteStore window(*path);
        for (int n = 1; n <= 40; ++n) {
            // The window's colours differ in red and the script's in blue, with no colour in
            // common, so none can stand in for one that was lost.
            window.Change([n](NamedPalette& palette) { palette.Add({std::uint8_t(n), 0, 0}); });
            // The short pause spreads the window's changes out, so that they fall between those of
            // the script.
            QTest::qWait(5);
        }
        // The script starts the program forty times, so it gets a minute instead of Qt's usual 30
        // seconds.
        QVERIFY(script.waitForFinished(60000));
        QCOMPARE(script.exitCode(), 0);
        QCOMPARE(window.TakeNotice(), std::nullopt);
        const std::optional<NamedPalette> saved = PaletteFolder::Read(*path);
        QVERIFY(saved);
        QCOMPARE(saved->Colors().size(), 80u);
    }
};

QTEST_GUILESS_MAIN(TestPaletteCommand)
#include "tst_palette_command.moc"
