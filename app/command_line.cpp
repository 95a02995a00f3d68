#include "app/command_line.h"

#include "app/app_info.h"
#include "platform/display_check.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

namespace huemint::app {
namespace {

constexpr int kNoDisplay = 1;
constexpr int kUsageError = 2;  // as getopt-based programs exit on a wrong argument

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

}  // namespace

std::optional<int> RunCommandLine(int argc, char* argv[]) {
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
    parser.addOption(help);
    parser.addOption(version);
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
    const QString program = arguments.isEmpty() ? QStringLiteral("huemint") : QFileInfo(arguments.first()).fileName();
    const bool parsed = parser.parse(arguments);
    const bool valid = parsed && parser.positionalArguments().isEmpty();
    if (!valid || parser.isSet(help) || parser.isSet(version)) {
        // The usage names the program from the core application object, which needs no
        // display.
        int coreArgc = argc;
        const QCoreApplication core(coreArgc, argv);
        if (!valid) {
            const QString error = parsed ? QStringLiteral("unexpected argument '%1'")
                                               .arg(parser.positionalArguments().first())
                                         : parser.errorText();
            Print(stderr, program + QStringLiteral(": ") + error + QStringLiteral("\n\n") + parser.helpText());
            return kUsageError;
        }
        if (parser.isSet(help)) {
            parser.showHelp();  // exits; a message box on Windows, where there is no console
        }
        parser.showVersion();  // "Huemint 1.0.0", from the metadata
    }

    // With a platform named, Qt itself reports on it.
    if (!parser.isSet(QStringLiteral("platform")) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        !platform::CanReachDisplay(parser.value(QStringLiteral("display")))) {
        Print(stderr, program + QStringLiteral(": cannot open a display (DISPLAY or WAYLAND_DISPLAY); "
                                               "start it in a desktop session\n"));
        return kNoDisplay;
    }
    return std::nullopt;
}

}  // namespace huemint::app
