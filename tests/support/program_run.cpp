#include "tests/support/program_run.h"

#include "tests/support/path_from_build.h"

#include <QFile>

namespace huemint::test {

QProcessEnvironment ProgramEnvironment(const QString& platform, const QString& home) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    return environment;
}

ProgramRun Finish(QProcess& program, std::chrono::milliseconds patience) {
    if (!program.waitForFinished(static_cast<int>(patience.count()))) {
        program.kill();
        program.waitForFinished();
        return {};
    }
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1, program.readAllStandardOutput(),
            program.readAllStandardError()};
}

QString WrittenFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush() ? path : QString();
}

ProgramRun RunHuemintWithoutDisplay(const QStringList& arguments, const QByteArray& input, const QString& dataHome) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(QString::fromLatin1(name));
    }
    if (!dataHome.isEmpty()) {
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    }
    QProcess huemint;
    huemint.setProcessEnvironment(environment);
    huemint.start(PathFromBuild("HUEMINT_PROGRAM"), arguments);
    huemint.write(input);
    huemint.closeWriteChannel();
    return Finish(huemint, std::chrono::seconds(20));
}

}  // namespace huemint::test
