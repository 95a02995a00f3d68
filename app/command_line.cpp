#include "app/command_line.h"

#include "app/app_info.h"
#include "app/convert_command.h"
#include "app/pick_command.h"
#include "app/scale_command.h"
#include "platform/display_check.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

namespace huemint::app {
namespace {

constexpr int kNoDisplay = 1;

// What QGuiApplication and QApplication read from the command line themselves; their
// -name is ScaleOptions' --name, which is left to them where no --scale is given.
constexpr const char* kQtOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon", "qwindowtitle",
    "session",  "display",            "geometry",      "style",  "stylesheet",      "qmljsdebugger"};
constexpr const char* kQtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

QCommandLineOption QtOption(const char* name, bool takesValue) {
    QCommandLineOption option(QString::fromLatin1(name));
    if (takesValue) {
        option.setValueName(QStringLiteral("value"));
    }
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    return option;
}

void Print(std::FILE* stream, const QString& text) { std::fputs(text.toLocal8Bit().constData(), stream); }

// --scale and --harmony, and what goes with them.
struct ScaleOptions {
    QCommandLineOption scale{QStringLiteral("scale"),
                             QStringLiteral("Prints the tonal scale of <color>, 50 to 950, a step a line, and exits."),
                             QStringLiteral("color")};
    QCommandLineOption harmony{
        QStringLiteral("harmony"),
        QStringLiteral("Prints a color and its harmonies of <kind> (complementary, analogous, triadic, split, "
                       "tetradic), one a line, and exits: --harmony <kind> <color>."),
        QStringLiteral("kind")};
    QCommandLineOption as{QStringLiteral("as"),
                          QStringLiteral("Prints the --scale as a whole file: %1.")
                              .arg(QString::fromStdString(color::ListFormNames())),
                          QStringLiteral("export")};
    QCommandLineOption name{QStringLiteral("name"),
                            QStringLiteral("The name of the --scale's colors in --as (brand by default)."),
                            QStringLiteral("name")};
};

// What is wrong with the program's own options, or nothing.
QString OptionsError(const QCommandLineParser& parser, const QCommandLineOption& pick, const QCommandLineOption& convert,
                     const QCommandLineOption& format, const ScaleOptions& scale) {
    for (const QCommandLineOption* option : {&convert, &format, &scale.scale, &scale.harmony, &scale.as, &scale.name}) {
        if (parser.values(*option).size() > 1) {
            return QStringLiteral("--%1 is given more than once").arg(option->names().constLast());
        }
    }
    const QCommandLineOption* given = nullptr;
    for (const QCommandLineOption* option : {&pick, &convert, &scale.scale, &scale.harmony}) {
        if (parser.isSet(*option)) {
            if (given != nullptr) {
                return QStringLiteral("--%1 and --%2 do not go together")
                    .arg(given->names().constLast(), option->names().constLast());
            }
            given = option;
        }
    }
    if (parser.isSet(format) && given == nullptr) {
        return QStringLiteral("--format goes with --pick, --convert, --scale or --harmony");
    }
    if (parser.isSet(scale.harmony) && parser.positionalArguments().size() != 1) {
        return QStringLiteral("--harmony takes a kind and one color: --harmony <kind> <color>");
    }
    if (parser.isSet(scale.as) && !parser.isSet(scale.scale)) {
        return QStringLiteral("--as goes with --scale");
    }
    if (parser.isSet(scale.name) && parser.isSet(scale.scale) && !parser.isSet(scale.as)) {
        return QStringLiteral("--name goes with --as");
    }
    return {};
}

// --scale and --harmony, once the options are known to be right; the exit status.
int RunScale(const QCommandLineParser& parser, const ScaleOptions& options, const color::ColorForm* form,
             const QCommandLineOption& format, const QString& program) {
    const auto usage = [&](const QString& error) {
        Print(stderr, program + QStringLiteral(": ") + error + QStringLiteral("\n"));
        return kUsageError;
    };
    const color::Harmony* harmony = nullptr;
    if (parser.isSet(options.harmony)) {
        harmony = color::FindHarmony(parser.value(options.harmony).toStdString());
        if (harmony == nullptr) {
            return usage(QStringLiteral("unknown harmony '%1'; the harmonies are complementary, analogous, triadic, "
                                        "split, tetradic")
                             .arg(parser.value(options.harmony)));
        }
    }
    const color::ListForm* listForm = nullptr;
    if (parser.isSet(options.as)) {
        listForm = color::FindListForm(parser.value(options.as).toStdString());
        if (listForm == nullptr) {
            return usage(QStringLiteral("unknown export '%1'; the exports are %2")
                             .arg(parser.value(options.as), QString::fromStdString(color::ListFormNames())));
        }
        if (parser.isSet(format) && !color::TakesColorForm(*listForm)) {
            return usage(QStringLiteral("--format does not go with --as %1").arg(parser.value(options.as)));
        }
    }
    const QString text = harmony != nullptr ? parser.positionalArguments().constFirst() : parser.value(options.scale);
    const std::optional<color::Rgb> rgb = ReadColorArgument(text.toStdU16String(), program.toStdString());
    if (!rgb) {
        return kNotAColor;
    }
    if (harmony != nullptr) {
        PrintHarmony(*rgb, *harmony, *form);
    } else if (listForm != nullptr) {
        const QString name = parser.isSet(options.name) ? parser.value(options.name) : QStringLiteral("brand");
        PrintScaleExport(*rgb, *listForm, parser.isSet(format) ? form : nullptr, name.toStdString());
    } else {
        PrintScale(*rgb, *form);
    }
    return 0;
}

}  // namespace

QString ProgramName(int argc, char* argv[]) {
    return argc > 0 ? QFileInfo(QString::fromLocal8Bit(argv[0])).fileName() : QStringLiteral("huemint");
}

std::variant<int, Start> RunCommandLine(int argc, char* argv[]) {
    SetMetadata();
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);  // -platform, as Qt reads it
    parser.setApplicationDescription(QStringLiteral(
        "Converts red, green and blue components (0 to 255) to #RRGGBB and back.\n"
        "Qt's options for programs with windows (-platform, -style, -display and others) work too."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays this help and exits."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Displays the version and exits."));
    const QCommandLineOption pick(
        QStringLiteral("pick"),
        QStringLiteral("Picks a color from the screen without the main window, copies it, prints it and exits."));
    const QCommandLineOption convert(QStringLiteral("convert"),
                                     QStringLiteral("Prints the CSS color <text> in another form and exits; - reads "
                                                    "one color a line from standard input."),
                                     QStringLiteral("text"));
    const QCommandLineOption format(
        QStringLiteral("format"),
        QStringLiteral("The form --pick, --convert, --scale and --harmony write (hex by default): %1.")
            .arg(QString::fromStdString(color::ColorFormNames())),
        QStringLiteral("form"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(pick);
    parser.addOption(convert);
    parser.addOption(format);
    const ScaleOptions scaleOptions;
    for (const QCommandLineOption* option :
         {&scaleOptions.scale, &scaleOptions.harmony, &scaleOptions.as, &scaleOptions.name}) {
        parser.addOption(*option);
    }
    for (const char* name : kQtOptionsWithValue) {
        parser.addOption(QtOption(name, true));
    }
    for (const char* name : kQtFlags) {
        parser.addOption(QtOption(name, false));
    }

    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    const QString program = ProgramName(argc, argv);
    const bool parsed = parser.parse(arguments);
    const QString optionsError = parsed ? OptionsError(parser, pick, convert, format, scaleOptions) : QString();
    const bool valid = parsed && (parser.isSet(scaleOptions.harmony) || parser.positionalArguments().isEmpty()) &&
                       optionsError.isEmpty();
    if (!valid || parser.isSet(help) || parser.isSet(version)) {
        // The usage names the program from the core application object, which needs no
        // display.
        int coreArgc = argc;
        const QCoreApplication core(coreArgc, argv);
        if (!valid) {
            const QString error = !parsed                  ? parser.errorText()
                                  : !optionsError.isEmpty() ? optionsError
                                                            : QStringLiteral("unexpected argument '%1'")
                                                                  .arg(parser.positionalArguments().first());
            Print(stderr, program + QStringLiteral(": ") + error + QStringLiteral("\n\n") + parser.helpText());
            return kUsageError;
        }
        if (parser.isSet(help)) {
            parser.showHelp();  // exits; a message box on Windows where no console started it
        }
        parser.showVersion();  // "Huemint 1.0.0", from the metadata
    }

    const std::string formName = parser.isSet(format) ? parser.value(format).toStdString() : "hex";
    const color::ColorForm* form = color::FindColorForm(formName);
    if (form == nullptr) {
        Print(stderr, program + QStringLiteral(": unknown form '%1'; the forms are %2\n")
                                    .arg(parser.value(format), QString::fromStdString(color::ColorFormNames())));
        return kUsageError;
    }
    if (parser.isSet(scaleOptions.scale) || parser.isSet(scaleOptions.harmony)) {
        return RunScale(parser, scaleOptions, form, format, program);
    }
    if (parser.isSet(convert)) {
        const QString text = parser.value(convert);
        return text == u'-' ? ConvertLines(*form, program.toStdString())
                            : ConvertText(text.toStdU16String(), *form, program.toStdString());
    }

    // With a platform named, Qt itself reports on it.
    if (!parser.isSet(QStringLiteral("platform")) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        !platform::CanReachDisplay(parser.value(QStringLiteral("display")))) {
        if (parser.isSet(pick)) {
            Print(stderr, program + QStringLiteral(": cannot pick a color: no display (DISPLAY or WAYLAND_DISPLAY)\n"));
            return kCannotPick;
        }
        Print(stderr, program + QStringLiteral(": cannot open a display (DISPLAY or WAYLAND_DISPLAY); "
                                               "start it in a desktop session\n"));
        return kNoDisplay;
    }
    if (parser.isSet(pick)) {
        return PickColor{form};
    }
    return OpenMainWindow{};
}

}  // namespace huemint::app
