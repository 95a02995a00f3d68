#pragma once
// The fixture of the Wayland tests: a test function starts a session of its own, with the
// options it needs, or reuses the previous one's; the programs the function started end
// after it, whatever the function left behind, and so does a session not reused.

#include "tests/wayland/wayland_session.h"

#include <QObject>
#include <QProcess>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace huemint::test {

class WaylandSessionTest : public QObject {
    Q_OBJECT

protected:
    std::optional<WaylandSession> session_;

    bool StartSession(const SessionOptions& options = {}) {
        keepSession_ = false;
        session_.emplace(options);
        return session_->IsRunning();
    }

    // For test functions that need nothing fresh but the programs: the session the
    // previous one left, where it was started here with the same options, else a new one
    // that `prepare` sets up first.
    bool ReuseSession(const SessionOptions& options, const std::function<bool()>& prepare) {
        if (keepSession_ && session_ && session_->IsRunning() && keptOptions_ == options) {
            return true;
        }
        if (!StartSession(options) || !prepare()) {
            session_.reset();
            return false;
        }
        keepSession_ = true;
        keptOptions_ = options;
        return true;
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
        if (!keepSession_) {
            session_.reset();
        }
    }

    void cleanupTestCase() { session_.reset(); }

private:
    std::vector<std::unique_ptr<QProcess>> programs_;
    bool keepSession_ = false;
    SessionOptions keptOptions_;
};

}  // namespace huemint::test
