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

}  // namespace huemint::test
