// The history's rules: newest first, each colour once, pinned colours never moved nor
// dropped, at most 100 others.

#include "color/history.h"

#include <QTest>

using namespace huemint::color;

namespace {

// Colour n of a test: small numbers are easy to read in the tables.
Rgb C(int n) { return {std::uint8_t(n >> 16), std::uint8_t(n >> 8), std::uint8_t(n)}; }

// "3 2p 1": the entries in order, "p" after a pinned one.
QString Show(const std::vector<HistoryEntry>& entries) {
    QStringList shown;
    for (const HistoryEntry& e : entries) {
        shown << QString::number(e.color.red << 16 | e.color.green << 8 | e.color.blue) + (e.pinned ? "p" : "");
    }
    return shown.join(' ');
}

// Runs "+1 +2 p1 u1 -2 clear i3,1,4": add, pin, unpin, remove, clear unpinned, import.
History Run(const QString& steps) {
    History history;
    for (const QString& step : steps.split(' ', Qt::SkipEmptyParts)) {
        const int n = step.mid(1).toInt();
        switch (step.front().toLatin1()) {
        case '+': history.Add(C(n)); break;
        case 'p': history.SetPinned(C(n), true); break;
        case 'u': history.SetPinned(C(n), false); break;
        case '-': history.Remove(C(n)); break;
        case 'c': history.ClearUnpinned(); break;
        case 'i': {
            std::vector<Rgb> colors;
            for (const QString& number : step.mid(1).split(',')) {
                colors.push_back(C(number.toInt()));
            }
            history.Import(colors);
            break;
        }
        default: qFatal("unknown step %s", qPrintable(step));
        }
    }
    return history;
}

}  // namespace

class TestHistory : public QObject {
    Q_OBJECT

private slots:
    void changes_data() {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("entries");
        QTest::newRow("newest first") << "+1 +2 +3" << "3 2 1";
        QTest::newRow("a colour again moves to the top") << "+1 +2 +3 +1" << "1 3 2";
        QTest::newRow("the top colour again") << "+1 +2 +2" << "2 1";
        QTest::newRow("a pinned colour again stays") << "+1 +2 p1 +3 +1" << "3 2 1p";
        QTest::newRow("pinning a colour not kept") << "+1 p2" << "1";
        QTest::newRow("unpinned where it stands") << "+1 +2 p1 +3 u1" << "3 2 1";
        QTest::newRow("removed") << "+1 +2 +3 -2" << "3 1";
        QTest::newRow("a pinned colour removed") << "+1 +2 p2 -2" << "1";
        QTest::newRow("clearing keeps the pinned") << "+1 +2 +3 p2 c" << "2p";
        QTest::newRow("imported on top in order, pinned") << "+1 +2 i3,1,4" << "3p 4p 2 1p";
        QTest::newRow("imported twins once") << "i5,5,6,5" << "5p 6p";
    }
    void changes() {
        QFETCH(QString, steps);
        QFETCH(QString, entries);
        QCOMPARE(Show(Run(steps).Entries()), entries);
    }

    void windowAndMenuOrders() {
        const History history = Run("+1 +2 +3 p2 +4 p4 +5");
        QCOMPARE(Show(history.Entries()), "5 4p 3 2p 1");
        QCOMPARE(Show(history.PinnedFirst()), "4p 2p 5 3 1");
        QCOMPARE(history.Recent(3), (std::vector<Rgb>{C(5), C(4), C(3)}));
        QCOMPARE(history.Recent(10).size(), 5u);
    }

    // The oldest unpinned colour goes first; the pinned stay whatever their age.
    void limit_data() {
        QTest::addColumn<int>("pinned");
        QTest::newRow("none pinned") << 0;
        QTest::newRow("the three oldest pinned") << 3;
    }
    void limit() {
        QFETCH(int, pinned);
        History history;
        const int added = int(History::kUnpinnedLimit) + pinned + 5;
        for (int n = 1; n <= added; ++n) {
            history.Add(C(n));
            if (n <= pinned) {
                history.SetPinned(C(n), true);
            }
        }
        const std::vector<HistoryEntry> entries = history.Entries();
        QCOMPARE(entries.size(), History::kUnpinnedLimit + std::size_t(pinned));
        QCOMPARE(entries.front(), (HistoryEntry{C(added), false}));
        // The oldest unpinned kept is the 6th after the pinned: five were dropped.
        QCOMPARE(entries[History::kUnpinnedLimit - 1], (HistoryEntry{C(pinned + 6), false}));
        for (int n = 1; n <= pinned; ++n) {
            QCOMPARE(entries[entries.size() - std::size_t(n)], (HistoryEntry{C(n), true}));
        }
    }

    void unpinningPastTheLimitDropsTheOldest() {
        History history;
        for (int n = 1; n <= int(History::kUnpinnedLimit) + 1; ++n) {
            history.Add(C(n));
            history.SetPinned(C(n), n == 50);
        }
        QCOMPARE(history.Entries().size(), History::kUnpinnedLimit + 1);
        history.SetPinned(C(50), false);
        QCOMPARE(history.Entries().size(), History::kUnpinnedLimit);
        QCOMPARE(history.Entries().back(), (HistoryEntry{C(2), false}));
    }

    // From a file someone edited: each colour once, pinned when either twin is.
    void readEntriesKeptOnce() {
        const History history({{C(1), false}, {C(2), false}, {C(1), true}});
        QCOMPARE(Show(history.Entries()), "1p 2");
    }

    void importStopsAtTheEntryLimit() {
        std::vector<Rgb> colors;
        for (int n = 0; n < int(History::kEntryLimit) + 10; ++n) {
            colors.push_back(C(n));
        }
        History history = Run("+1 +2");
        history.Import(colors);
        QCOMPARE(history.Entries().size(), History::kEntryLimit);
        QCOMPARE(history.Entries().front(), (HistoryEntry{C(0), true}));
    }
};

QTEST_APPLESS_MAIN(TestHistory)
#include "tst_history.moc"
