#pragma once
// The fixture of the Wayland tests: a test function starts a session of its own, with the
// options it needs; the session and the programs the function started end after it,
// whatever the function left behind.

#include "tests/wayland/wayland_session.h"

#include <QObject>
#include <QProcess>
#include <QTest>

#include <memory>
#include <optional>
#include <vector>

namespace huemint::test {

class WaylandSessionTest : public QObject {
    Q_OBJECT

protected:
    std::optional<WaylandSession> session_;

    bool StartSession(const SessionOptions& options = {}) {
        session_.emplace(options);
        return session_->IsRunning();
    }

    // Starts the real program in the environment; wait for its window with
    // session_->WaitForWindow(program.processId()).
    QProcess& StartHuemint(const QProcessEnvironment& environment, const QStringList& arguments = {}) {
        QProcess& huemint = *programs_.emplace_back(std::make_unique<QProcess>());
        huemint.setProcessEnvironment(environment);
        huemint.setProcessChannelMode(QProcess::ForwardedChannels);
        huemint.start(QStringLiteral(HUEMINT_PROGRAM), arguments);
        huemint.waitForStarted();
        return huemint;
    }

private slots:
    void cleanup() {
        for (const std::unique_ptr<QProcess>& program : programs_) {
            program->kill();
            program->waitForFinished();
        }
        programs_.clear();
        session_.reset();
    }

private:
    std::vector<std::unique_ptr<QProcess>> programs_;
};

}  // namespace huemint::test
