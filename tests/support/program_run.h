#pragma once
// The end of a program a test started from outside, with all it printed.

#include <QByteArray>
#include <QProcess>

#include <chrono>

namespace huemint::test {

struct ProgramRun {
    int exitCode = -1;  // -1 where it crashed, or did not end in time
    QByteArray out;
    QByteArray err;
};

// Waits for `program` to end; kills it where it does not end within `patience`.
ProgramRun Finish(QProcess& program, std::chrono::milliseconds patience = std::chrono::seconds(10));

// The build's huemint with no display at all (no DISPLAY, WAYLAND_DISPLAY nor
// QT_QPA_PLATFORM), `input` on its standard input.
ProgramRun RunWithoutDisplay(const QStringList& arguments, const QByteArray& input = {});

}  // namespace huemint::test
