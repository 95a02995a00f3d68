#pragma once
// The end of a program a test started from outside, with all it printed.

#include <QByteArray>
#include <QProcess>
#include <QStringList>

#include <chrono>

namespace huemint::test {

struct ProgramRun {
    int exitCode = -1;  // -1 where it crashed, or did not end in time
    QByteArray out;
    QByteArray err;
};

// The real program (HUEMINT_PROGRAM) with no display at all, given `arguments` and
// `input` on its standard input, run to its end; `dataHome`, where given, is the folder
// of its data (XDG_DATA_HOME: the history, the palettes, the saved forms).
ProgramRun RunHuemintWithoutDisplay(const QStringList& arguments, const QByteArray& input = {},
                                    const QString& dataHome = {});

// A file for a program to read, written whole at `path`; its path, or an empty one where
// it could not be written.
QString WrittenFile(const QString& path, const QByteArray& bytes);

// The test's environment for the real program, on Qt's `platform`, its data and settings
// in `home`, a folder of the test's own.
QProcessEnvironment ProgramEnvironment(const QString& platform, const QString& home);

// Waits for `program` to end; kills it where it does not end within `patience`.
ProgramRun Finish(QProcess& program, std::chrono::milliseconds patience = std::chrono::seconds(10));

}  // namespace huemint::test
