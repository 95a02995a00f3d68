#include "tests/support/program_run.h"

namespace huemint::test {

ProgramRun Finish(QProcess& program, std::chrono::milliseconds patience) {
    if (!program.waitForFinished(static_cast<int>(patience.count()))) {
        program.kill();
        program.waitForFinished();
        return {};
    }
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1, program.readAllStandardOutput(),
            program.readAllStandardError()};
}

}  // namespace huemint::test
