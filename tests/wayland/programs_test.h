#pragma once
// The real program started by a test function, ended after it whatever the function left
// behind: the base of the fixtures of the compositor tests.

#include "tests/support/path_from_build.h"

#include <QObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <memory>
#include <vector>

namespace huemint::test {

// No slots of its own: Qt Test calls the fixture's.
class ProgramsTest : public QObject {
protected:
    // Starts the real program in the environment; its output is the test's, or read by it.
    QProcess& StartHuemint(const QProcessEnvironment& environment, const QStringList& arguments = {},
                           QProcess::ProcessChannelMode channels = QProcess::ForwardedChannels) {
        QProcess& huemint = *programs_.emplace_back(std::make_unique<QProcess>());
        huemint.setProcessEnvironment(environment);
        huemint.setProcessChannelMode(channels);
        huemint.start(PathFromBuild("HUEMINT_PROGRAM"), arguments);
        huemint.waitForStarted();
        return huemint;
    }

    // For the fixture's cleanup().
    void EndPrograms() {
        for (const std::unique_ptr<QProcess>& program : programs_) {
            program->kill();
            program->waitForFinished();
        }
        programs_.clear();
    }

private:
    std::vector<std::unique_ptr<QProcess>> programs_;
};

}  // namespace huemint::test
