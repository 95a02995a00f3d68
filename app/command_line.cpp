#include "app/command_line.h"

#include "app/app_info.h"
#include "app/contrast_command.h"
#include "app/convert_command.h"
#include "app/palette_command.h"
#include "app/pick_command.h"
#include "app/scale_command.h"
#include "color/contrast_lines.h"
#include "color/css_color_parser.h"
#include "color/code_forms.h"
#include "platform/display_check.h"
#include "platform/saved_forms_store.h"
#include "ui/picker/magnifier.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <optional>
#include <string>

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

// --scale, --harmony and --palette, and what goes with them.
struct ScaleOptions {
    QCommandLineOption scale{QStringLiteral("scale"),
                             QStringLiteral("Prints the tonal scale of <color>, 50 to 950, a step a line, and exits."),
                             QStringLiteral("color")};
    QCommandLineOption harmony{
        QStringLiteral("harmony"),
        QStringLiteral("Prints a color and its harmonies of <kind> (complementary, analogous, triadic, split, "
                       "tetradic), one a line, and exits: --harmony <kind> <color>."),
        QStringLiteral("kind")};
    // --contrast-grid's too.
    QCommandLineOption as{QStringLiteral("as"),
                          QStringLiteral("Prints the --scale as a whole file: %1; the --contrast-grid as "
                                         "markdown (by default), csv or html.")
                              .arg(QString::fromStdString(color::ListFormNames())),
                          QStringLiteral("export")};
    QCommandLineOption name{QStringLiteral("name"),
                            QStringLiteral("The name of the --scale's colors in --as (brand by default)."),
                            QStringLiteral("name")};
    QCommandLineOption palette{QStringLiteral("palette"),
                               QStringLiteral("A saved palette, by name: --palette <name> --add <color> adds to it "
                                              "(making it where there is none), --palette <name> --as <export> "
                                              "prints it."),
                               QStringLiteral("name")};
    QCommandLineOption add{QStringLiteral("add"), QStringLiteral("The color --palette adds."),
                           QStringLiteral("color")};
};

// The form of a template under `name`, kept for the program's run as the table's forms
// are; or what is wrong with it.
std::variant<const color::ColorForm*, QString> KeptTemplateForm(const std::string& text, const std::string& name) {
    static std::string keptText;
    static std::string keptName;
    static std::optional<color::ColorForm> kept;
    keptText = text;
    keptName = name;
    auto form = color::TemplateForm(keptText, keptName);
    if (auto* error = std::get_if<std::string>(&form)) {
        return QStringLiteral("bad template%1: %2")
            .arg(name == text ? QString() : QStringLiteral(" in the form '%1'").arg(QString::fromStdString(name)),
                 QString::fromStdString(*error));
    }
    kept = std::get<color::ColorForm>(std::move(form));
    return &*kept;
}

// The user's form of that name, from the saved forms; a file of them that cannot be read
// is set aside, and the user told.
std::optional<std::string> SavedTemplate(const std::string& name, const QString& program) {
    platform::SavedFormsStore store;
    const color::SavedForm* saved = color::FindSavedForm(store.Forms(), name);
    while (const auto notice = store.TakeNotice()) {
        if (notice->kind == platform::StoreNotice::SetAside) {
            Print(stderr, program + QStringLiteral(": %1 could not be read; it was set aside as %2\n")
                                        .arg(QDir::toNativeSeparators(store.Path()),
                                             QDir::toNativeSeparators(notice->path)));
        }
    }
    return saved == nullptr ? std::nullopt : std::optional<std::string>(saved->text);
}

// The form --format names: a template where its value holds a "{", else a form's name:
// a built-in one's, or else one of the user's saved forms.
std::variant<const color::ColorForm*, QString> ChosenForm(const std::string& value, const QString& program) {
    if (value.find('{') != std::string::npos) {
        return KeptTemplateForm(value, value);
    }
    const color::ColorForm* named = color::FindColorForm(value);
    if (named == nullptr) {
        named = color::FindCodeForm(value);
    }
    if (named != nullptr) {
        return named;
    }
    if (const auto saved = SavedTemplate(value, program)) {
        return KeptTemplateForm(*saved, value);
    }
    return QStringLiteral("unknown form '%1'; the forms are %2, %3, your saved forms, or a template such as "
                          "'{r},{g},{b}'")
        .arg(QString::fromStdString(value), QString::fromStdString(color::ColorFormNames()),
             QString::fromStdString(color::CodeFormNames()));
}

// What is wrong with the program's own options, or nothing.
QString OptionsError(const QCommandLineParser& parser, const QCommandLineOption& pick, const QCommandLineOption& convert,
                     const QCommandLineOption& format, const ScaleOptions& scale) {
    for (const QCommandLineOption* option :
         {&convert, &format, &scale.scale, &scale.harmony, &scale.as, &scale.name, &scale.palette, &scale.add}) {
        if (parser.values(*option).size() > 1) {
            return QStringLiteral("--%1 is given more than once").arg(option->names().constLast());
        }
    }
    const QCommandLineOption* given = nullptr;
    for (const QCommandLineOption* option : {&pick, &convert, &scale.scale, &scale.harmony, &scale.palette}) {
        if (parser.isSet(*option)) {
            if (given != nullptr) {
                return QStringLiteral("--%1 and --%2 do not go together")
                    .arg(given->names().constLast(), option->names().constLast());
            }
            given = option;
        }
    }
    if (parser.isSet(format) && (given == nullptr || (given == &scale.palette && !parser.isSet(scale.as)))) {
        return QStringLiteral("--format goes with --pick, --convert, --scale, --harmony or --palette --as");
    }
    if (parser.isSet(scale.palette) && parser.isSet(scale.add) == parser.isSet(scale.as)) {
        return QStringLiteral("--palette takes --add <color> or --as <export>");
    }
    if (parser.isSet(scale.add) && !parser.isSet(scale.palette)) {
        return QStringLiteral("--add goes with --palette");
    }
    if (parser.isSet(scale.harmony) && parser.positionalArguments().size() != 1) {
        return QStringLiteral("--harmony takes a kind and one color: --harmony <kind> <color>");
    }
    if (parser.isSet(scale.as) && !parser.isSet(scale.scale) && !parser.isSet(scale.palette) &&
        !parser.isSet(QStringLiteral("contrast-grid"))) {
        return QStringLiteral("--as goes with --scale, --palette or --contrast-grid");
    }
    if (parser.isSet(scale.name) && parser.isSet(scale.scale) && !parser.isSet(scale.as)) {
        return QStringLiteral("--name goes with --as");
    }
    return {};
}

// --contrast, --contrast-grid and the options that go with them.
struct ContrastCommand {
    QCommandLineOption contrast{QStringLiteral("contrast"),
                                QStringLiteral("Prints Check Contrast's result for the CSS colors <text> and the one "
                                               "argument after it, the background, and exits: 0 where --level is met, "
                                               "1 where not; - reads \"TEXT on BACKGROUND\" a line from standard "
                                               "input."),
                                QStringLiteral("text")};
    QCommandLineOption under{QStringLiteral("under"),
                             QStringLiteral("What lies under a translucent background (white by default)."),
                             QStringLiteral("color")};
    QCommandLineOption level{QStringLiteral("level"),
                             QStringLiteral("The level --contrast checks: aa, aaa, aa-large, aaa-large or ui."),
                             QStringLiteral("level")};
    QCommandLineOption simulate{QStringLiteral("simulate"),
                                QStringLiteral("Checks the colors as seen with a color vision deficiency: %1.")
                                    .arg(QString::fromLatin1(color::kVisionNames.data(),
                                                             qsizetype(color::kVisionNames.size()))),
                                QStringLiteral("kind")};
    QCommandLineOption grid{QStringLiteral("contrast-grid"),
                            QStringLiteral("Prints the contrast grid of every color of a palette file (a GIMP "
                                           "palette or any text of CSS colors) and exits."),
                            QStringLiteral("file")};
    void AddTo(QCommandLineParser& parser) const {
        for (const QCommandLineOption* option : {&contrast, &under, &level, &simulate, &grid}) {
            parser.addOption(*option);
        }
    }

    // What is wrong with these options, or nothing; `others` are the options that go
    // with neither command.
    QString Error(const QCommandLineParser& parser, std::initializer_list<const QCommandLineOption*> others) const {
        for (const QCommandLineOption* option : {&contrast, &under, &level, &simulate, &grid}) {
            if (parser.values(*option).size() > 1) {
                return QStringLiteral("--%1 is given more than once").arg(option->names().constLast());
            }
        }
        const bool pair = parser.isSet(contrast);
        if (!pair && !parser.isSet(grid)) {
            for (const QCommandLineOption* option : {&under, &level, &simulate}) {
                if (parser.isSet(*option)) {
                    return QStringLiteral("--%1 goes with --contrast").arg(option->names().constLast());
                }
            }
        }
        for (const QCommandLineOption* other : others) {
            if (parser.isSet(*other) && (pair || parser.isSet(grid))) {
                return QStringLiteral("--%1 and --%2 do not go together")
                    .arg(pair ? QStringLiteral("contrast") : QStringLiteral("contrast-grid"), other->names().constLast());
            }
        }
        if (pair && parser.isSet(grid)) {
            return QStringLiteral("--contrast and --contrast-grid do not go together");
        }
        for (const QCommandLineOption* option : {&under, &level}) {
            if (parser.isSet(grid) && parser.isSet(*option)) {
                return QStringLiteral("--%1 goes with --contrast").arg(option->names().constLast());
            }
        }
        const qsizetype backgrounds = pair && parser.value(contrast) != u'-' ? 1 : 0;
        if (pair && parser.positionalArguments().size() != backgrounds) {
            return backgrounds == 1 ? QStringLiteral("--contrast takes the text's color and the background's")
                                    : QStringLiteral("--contrast - reads its pairs from standard input alone");
        }
        return {};
    }

    // The command's status, or nothing where neither is asked for; `as` is the form of
    // the grid.
    std::optional<int> Run(const QCommandLineParser& parser, const QCommandLineOption& as,
                           const QString& program) const {
        if (!parser.isSet(contrast) && !parser.isSet(grid)) {
            return std::nullopt;
        }
        const std::string name = program.toStdString();
        const auto usage = [&](const QString& message) {
            Print(stderr, program + QStringLiteral(": ") + message + QStringLiteral("\n"));
            return kUsageError;
        };
        ContrastOptions options;
        if (parser.isSet(simulate)) {
            const std::optional<color::Vision> vision = color::FindVision(parser.value(simulate).toStdString());
            if (!vision) {
                return usage(QStringLiteral("unknown kind '%1'; the kinds are %2")
                                 .arg(parser.value(simulate), QString::fromLatin1(color::kVisionNames.data(),
                                                                                  qsizetype(color::kVisionNames.size()))));
            }
            options.vision = *vision;
        }
        if (parser.isSet(grid)) {
            const std::optional<GridExport> form =
                FindGridExport(parser.isSet(as) ? parser.value(as).toStdString() : "markdown");
            if (!form) {
                return usage(QStringLiteral("unknown form '%1'; the forms are markdown, csv, html").arg(parser.value(as)));
            }
            return PrintContrastGrid(parser.value(grid).toLocal8Bit().toStdString(), *form, options.vision, name);
        }
        if (parser.isSet(level)) {
            options.level = color::FindContrastLevel(parser.value(level).toStdString());
            if (!options.level) {
                return usage(QStringLiteral("unknown level '%1'; the levels are aa, aaa, aa-large, aaa-large, ui")
                                 .arg(parser.value(level)));
            }
        }
        if (parser.isSet(under)) {
            const std::optional<color::Rgba> color = color::ReadCssColor(parser.value(under).toStdU16String());
            if (!color) {
                PrintNotAColor(parser.value(under).toStdU16String(), name);
                return kNotAColor;
            }
            options.under = color::OpaqueUnder(*color);
        }
        const QString text = parser.value(contrast);
        return text == u'-' ? CheckContrastLines(options, name)
                            : CheckContrastPair(text.toStdU16String(),
                                                parser.positionalArguments().constFirst().toStdU16String(), options,
                                                name);
    }
};

// --scale, --harmony and --palette, once the options are known to be right; the exit
// status.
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
    if (parser.isSet(options.palette)) {
        return listForm != nullptr ? ExportPalette(parser.value(options.palette), *listForm,
                                                   parser.isSet(format) ? form : nullptr, program.toStdString())
                                   : AddToPalette(parser.value(options.palette),
                                                  parser.value(options.add).toStdU16String(), program.toStdString());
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

std::variant<int, Start> ReadCommandLine(int argc, char* argv[]) {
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
    const QCommandLineOption average(
        QStringLiteral("average"),
        QStringLiteral("With --pick, the mean of the <n> × <n> pixels around the one picked (n odd, 1 to %1); "
                       "the desktop portal's picker picks one pixel.")
            .arg(ui::magnifier::kLargestSide),
        QStringLiteral("n"));
    const QCommandLineOption convert(QStringLiteral("convert"),
                                     QStringLiteral("Prints the CSS color <text> in another form and exits; - reads "
                                                    "one color a line from standard input."),
                                     QStringLiteral("text"));
    const QCommandLineOption format(
        QStringLiteral("format"),
        QStringLiteral("The form --pick, --convert, --scale and --harmony write (hex by default): %1; for code: %2; "
                       "one of your saved forms by its name; or a template, as '{r},{g},{b}'.")
            .arg(QString::fromStdString(color::ColorFormNames()), QString::fromStdString(color::CodeFormNames())),
        QStringLiteral("form"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(pick);
    parser.addOption(average);
    parser.addOption(convert);
    parser.addOption(format);
    const ContrastCommand contrast;
    contrast.AddTo(parser);
    const ScaleOptions scaleOptions;
    for (const QCommandLineOption* option :
         {&scaleOptions.scale, &scaleOptions.harmony, &scaleOptions.as, &scaleOptions.name, &scaleOptions.palette,
          &scaleOptions.add}) {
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
    QString optionsError = parsed ? OptionsError(parser, pick, convert, format, scaleOptions) : QString();
    if (optionsError.isEmpty() && parsed) {
        optionsError = contrast.Error(parser, {&pick, &convert, &format, &scaleOptions.scale, &scaleOptions.harmony});
    }
    const bool takesArgument = parsed && (parser.isSet(contrast.contrast) || parser.isSet(scaleOptions.harmony));
    const bool valid = parsed && (takesArgument || parser.positionalArguments().isEmpty()) && optionsError.isEmpty();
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

    if (const std::optional<int> status = contrast.Run(parser, scaleOptions.as, program)) {
        return *status;
    }
    const auto chosen = ChosenForm(parser.isSet(format) ? parser.value(format).toStdString() : "hex", program);
    if (const auto* error = std::get_if<QString>(&chosen)) {
        Print(stderr, program + QStringLiteral(": ") + *error + QStringLiteral("\n"));
        return kUsageError;
    }
    const color::ColorForm* form = std::get<const color::ColorForm*>(chosen);
    int side = 0;
    if (parser.isSet(average)) {
        bool number = false;
        side = parser.value(average).toInt(&number);
        QString wrong;
        if (!parser.isSet(pick)) {
            wrong = QStringLiteral("--average goes with --pick");
        } else if (parser.values(average).size() > 1) {
            wrong = QStringLiteral("--average is given more than once");
        } else if (!number || !ui::magnifier::ValidSide(side)) {
            wrong = QStringLiteral("--average takes an odd number from 1 to %1, not '%2'")
                        .arg(ui::magnifier::kLargestSide)
                        .arg(parser.value(average));
        }
        if (!wrong.isEmpty()) {
            Print(stderr, program + QStringLiteral(": ") + wrong + QLatin1Char('\n'));
            return kUsageError;
        }
    }
    if (parser.isSet(pick) && form->name == "name") {
        // A colour picked from the screen has a name about once in a hundred thousand.
        Print(stderr, program + QStringLiteral(": --pick cannot write the form name: most colors have none\n"));
        return kUsageError;
    }
    if (parser.isSet(scaleOptions.scale) || parser.isSet(scaleOptions.harmony) || parser.isSet(scaleOptions.palette)) {
        return RunScale(parser, scaleOptions, form, format, program);
    }
    if (parser.isSet(convert)) {
        return ConvertColors{form, parser.value(convert)};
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
        return PickColor{form, side};
    }
    return OpenMainWindow{};
}

}  // namespace huemint::app
