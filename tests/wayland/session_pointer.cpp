/*
 * Drives a pointer tool as a child process over its standard input and output, in lockstep: one
 * line out, one line of answer back. The constructor blocks for the greeting, and without it every
 * later command fails at once.
 */
#include "tests/wayland/session_pointer.h"

#include "tests/support/path_from_build.h"

namespace huemint::test {
namespace {

constexpr int kProcessTimeoutMs = 10000;

// The timeout restarts with each piece of output. When it runs out or the process ends, the
// partial or empty line returned matches no expected answer.
QByteArray ReadLine(QProcess& process) {
    while (!process.canReadLine() && process.waitForReadyRead(kProcessTimeoutMs)) {
    }
    return process.readLine();
}

}  // namespace

SessionPointer::SessionPointer(const QProcessEnvironment& environment, QSize layoutExtent) {
    process_.setProcessEnvironment(environment);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(PathFromBuild("HUEMINT_TEST_POINTER"),
                   {QString::number(layoutExtent.width()), QString::number(layoutExtent.height())});
    ready_ = ReadLine(process_) == "ready\n";
}

SessionPointer::~SessionPointer() {
    // It ends, removing the device, once its input ends.
    process_.closeWriteChannel();
    // The kill is for a tool that hangs; the second wait lets it end before the QProcess is
    // destroyed.
    if (!process_.waitForFinished(kProcessTimeoutMs)) {
        process_.kill();
        process_.waitForFinished();
    }
}

bool SessionPointer::Command(const QByteArray& line) {
    if (!ready_) {
        return false;
    }
    process_.write(line + '\n');
    return ReadLine(process_) == "ok\n";
}

bool SessionPointer::MoveTo(int x, int y) {
    return Command("move " + QByteArray::number(x) + ' ' + QByteArray::number(y));
}

bool SessionPointer::Click(Qt::MouseButton button) {
    // Any button other than right or middle counts as left.
    const char* name = button == Qt::RightButton ? "right" : button == Qt::MiddleButton ? "middle" : "left";
    return Command(QByteArray("click ") + name);
}

}  // namespace huemint::test
