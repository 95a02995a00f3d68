#pragma once
// The colours a user got as results, newest first, each once. Plain rules over a list:
// where it is kept and how several programs share it is platform/history_store's.

#include "color/hex_color.h"

#include <cstddef>
#include <vector>

namespace huemint::color {

struct HistoryEntry {
    Rgb color;
    bool pinned = false;
    friend bool operator==(const HistoryEntry&, const HistoryEntry&) = default;
};

class History {
public:
    // Unpinned colours kept; past it the oldest unpinned is dropped. Pinned ones are never
    // dropped.
    static constexpr std::size_t kUnpinnedLimit = 100;
    // Every colour kept, so that the file stays far below the 1 MiB a reader takes
    // (a line is at most 27 bytes): Import adds nothing more past it.
    static constexpr std::size_t kEntryLimit = 30000;

    History() = default;
    // As read from a file: kept as they stand, each colour once (the first of twins,
    // pinned when either is).
    explicit History(const std::vector<HistoryEntry>& entries);

    // As kept: newest first, pinned colours where they were; the order of the file.
    const std::vector<HistoryEntry>& Entries() const { return entries_; }
    // The History window's order: the pinned colours, then the others, each newest first.
    std::vector<HistoryEntry> PinnedFirst() const;
    // Recent Colors: the first `count` colours, newest first.
    std::vector<Rgb> Recent(std::size_t count) const;

    // To the top; a colour already there moves to the top, unless it is pinned: a pinned
    // colour never moves. Drops the oldest unpinned colour past the limit.
    void Add(Rgb color);
    // Where it stands; unpinning may drop the oldest unpinned colour past the limit.
    void SetPinned(Rgb color, bool pinned);
    void Remove(Rgb color);
    void ClearUnpinned();
    // Each colour pinned, the new ones on top in the order given (the first topmost), the
    // ones already kept pinned where they stand.
    void Import(const std::vector<Rgb>& colors);

    friend bool operator==(const History&, const History&) = default;

private:
    void DropPastLimit();

    std::vector<HistoryEntry> entries_;
};

}  // namespace huemint::color
