// The other program of tst_file_store: a Huemint that changes the shared history, a
// palette or the saved forms (tests/platform/either_store.h).
//
//   store_child KIND FILE count [stale]  adds colour n+1 after the last colour n, again and
//                                        again, and prints n+1 once each change is written;
//                                        with stale, first leaves a stale lock each time, as
//                                        a killed program does, for the change to take over
//   store_child KIND FILE keep FIRST N   adds colours FIRST..FIRST+N-1 for good, one change each
//   store_child KIND FILE hold           takes the lock, prints "held" and waits to be killed
//
// KIND is history, palette or forms.

#include "tests/platform/either_store.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QLockFile>
#include <QThread>

#include <cstdio>
#include <unistd.h>

using huemint::test::EitherStore;
using huemint::test::StoreKind;

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        return 2;
    }
    const StoreKind kind = args[1] == "palette" ? StoreKind::Palette
                           : args[1] == "forms" ? StoreKind::SavedForms
                                                : StoreKind::History;
    const QString path = args[2];
    const QString mode = args[3];
    if (mode == "count") {
        EitherStore store(kind, path);
        const bool stale = args.size() > 4 && args[4] == "stale";
        for (;;) {
            if (stale) {
                QFile lock(path + ".lock");
                if (!lock.open(QIODevice::WriteOnly) ||
                    !lock.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime)) {
                    return 1;
                }
            }
            const std::vector<int> before = store.Colors();
            const int added = before.empty() ? 1 : before.back() + 1;
            store.Add(added);
            if (const auto notice = store.TakeNotice()) {
                std::fprintf(stderr, "notice %d: %s\n", notice->kind, qPrintable(notice->path));
                return 1;
            }
            // One write(2) each, unbuffered: the parent reads what was written whole.
            char line[16];
            const int length = std::snprintf(line, sizeof line, "%d\n", added);
            if (write(STDOUT_FILENO, line, std::size_t(length)) != length) {
                return 1;
            }
        }
    }
    if (mode == "keep" && args.size() == 6) {
        EitherStore store(kind, path);
        const int first = args[4].toInt();
        std::vector<int> colors;
        for (int n = first; n < first + args[5].toInt(); ++n) {
            colors.push_back(n);
        }
        store.Keep(colors);
        return store.TakeNotice() ? 1 : 0;
    }
    if (mode == "hold") {
        QLockFile lock(path + ".lock");
        if (!lock.tryLock() || write(STDOUT_FILENO, "held\n", 5) != 5) {
            return 1;
        }
        for (;;) {
            QThread::sleep(60);
        }
    }
    return 2;
}
