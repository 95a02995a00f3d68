#include "app/command_line.h"

#include "app/app_info.h"
#include "app/convert_command.h"
#include "app/pick_command.h"
#include "color/code_forms.h"
#include "platform/display_check.h"
#include "platform/saved_forms_store.h"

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

// What QGuiApplication and QApplication read from the command line themselves.
constexpr const char* kQtOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon", "qwindowtitle",
    "session",  "display",            "geometry",      "name",   "style",           "stylesheet",  "qmljsdebugger"};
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
                     const QCommandLineOption& format) {
    for (const QCommandLineOption* option : {&convert, &format}) {
        if (parser.values(*option).size() > 1) {
            return QStringLiteral("--%1 is given more than once").arg(option->names().constLast());
        }
    }
    if (parser.isSet(pick) && parser.isSet(convert)) {
        return QStringLiteral("--pick and --convert do not go together");
    }
    if (parser.isSet(format) && !parser.isSet(pick) && !parser.isSet(convert)) {
        return QStringLiteral("--format goes with --pick or --convert");
    }
    return {};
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
        QStringLiteral("The form --pick and --convert write (hex by default): %1; for code: %2; one of "
                       "your saved forms by its name; or a template, as '{r},{g},{b}'.")
            .arg(QString::fromStdString(color::ColorFormNames()), QString::fromStdString(color::CodeFormNames())),
        QStringLiteral("form"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(pick);
    parser.addOption(convert);
    parser.addOption(format);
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
    const QString optionsError = parsed ? OptionsError(parser, pick, convert, format) : QString();
    const bool valid = parsed && parser.positionalArguments().isEmpty() && optionsError.isEmpty();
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

    const auto chosen = ChosenForm(parser.isSet(format) ? parser.value(format).toStdString() : "hex", program);
    if (const auto* error = std::get_if<QString>(&chosen)) {
        Print(stderr, program + QStringLiteral(": ") + *error + QStringLiteral("\n"));
        return kUsageError;
    }
    const color::ColorForm* form = std::get<const color::ColorForm*>(chosen);
    if (parser.isSet(pick) && form->name == "name") {
        // A colour picked from the screen has a name about once in a hundred thousand.
        Print(stderr, program + QStringLiteral(": --pick cannot write the form name: most colors have none\n"));
        return kUsageError;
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
