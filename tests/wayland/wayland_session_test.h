#pragma once
// The fixture of the Wayland tests: a test function starts a session of its own, with the
// options it needs, or reuses the previous one's; the programs the function started end
// after it, whatever the function left behind, and so does a session not reused.

#include "tests/wayland/programs_test.h"
#include "tests/wayland/wayland_session.h"

#include <QObject>
#include <QProcess>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace huemint::test {

class WaylandSessionTest : public ProgramsTest {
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

private slots:
    void cleanup() {
        EndPrograms();
        if (!keepSession_) {
            session_.reset();
        }
    }

    void cleanupTestCase() { session_.reset(); }

private:
    bool keepSession_ = false;
    SessionOptions keptOptions_;
};

}  // namespace huemint::test
