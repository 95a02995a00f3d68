#pragma once
// The pointer of a test's Sway session: huemint-test-pointer, told where to move and what
// to click on its input.

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>

namespace huemint::test {

// A pointer device of the session's seat, made by huemint-test-pointer.
class SessionPointer {
public:
    SessionPointer(const QProcessEnvironment& environment, QSize layoutExtent);
    ~SessionPointer();
    SessionPointer(const SessionPointer&) = delete;
    SessionPointer& operator=(const SessionPointer&) = delete;

    bool IsReady() const { return ready_; }
    // Moves to a position of the layout, in logical pixels; true once Sway has it.
    bool MoveTo(int x, int y);
    // Presses and releases Qt::LeftButton, Qt::MiddleButton or Qt::RightButton where it is.
    bool Click(Qt::MouseButton button = Qt::LeftButton);

private:
    bool Command(const QByteArray& line);

    QProcess process_;
    bool ready_ = false;
};

}  // namespace huemint::test
