// The other program of tst_history_store: a Huemint that changes the shared history.
//
//   history_store_child FILE count [stale]  adds colour n+1 after the top colour n, again and
//                                           again, and prints n+1 once each change is written;
//                                           with stale, first leaves a stale lock each time, as
//                                           a killed program does, for the change to take over
//   history_store_child FILE pin FIRST N    adds colours FIRST..FIRST+N-1, pinned, one change each
//   history_store_child FILE hold           takes the lock, prints "held" and waits to be killed

#include "platform/history_store.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QLockFile>
#include <QThread>

#include <cstdio>
#include <unistd.h>

using huemint::color::History;
using huemint::color::Rgb;

namespace {

Rgb C(int n) { return {std::uint8_t(n >> 16), std::uint8_t(n >> 8), std::uint8_t(n)}; }
int N(Rgb c) { return c.red << 16 | c.green << 8 | c.blue; }

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        return 2;
    }
    huemint::platform::HistoryStore store(args[1]);
    if (args[2] == "count") {
        const bool stale = args.size() > 3 && args[3] == "stale";
        for (;;) {
            if (stale) {
                QFile lock(args[1] + ".lock");
                if (!lock.open(QIODevice::WriteOnly) ||
                    !lock.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime)) {
                    return 1;
                }
            }
            int added = 0;
            store.Change([&added](History& history) {
                added = history.Entries().empty() ? 1 : N(history.Entries().front().color) + 1;
                history.Add(C(added));
            });
            // One write(2) each, unbuffered: the parent reads what was written whole.
            char line[16];
            const int length = std::snprintf(line, sizeof line, "%d\n", added);
            if (const auto notice = store.TakeNotice()) {
                std::fprintf(stderr, "notice %d: %s\n", notice->kind, qPrintable(notice->path));
                return 1;
            }
            if (write(STDOUT_FILENO, line, std::size_t(length)) != length) {
                return 1;
            }
        }
    }
    if (args[2] == "pin" && args.size() == 5) {
        const int first = args[3].toInt();
        for (int n = first; n < first + args[4].toInt(); ++n) {
            store.Change([n](History& history) { history.Import({C(n)}); });
        }
        return store.TakeNotice() ? 1 : 0;
    }
    if (args[2] == "hold") {
        QLockFile lock(args[1] + ".lock");
        if (!lock.tryLock() || write(STDOUT_FILENO, "held\n", 5) != 5) {
            return 1;
        }
        for (;;) {
            QThread::sleep(60);
        }
    }
    return 2;
}
