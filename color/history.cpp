#include "color/history.h"

#include <algorithm>

namespace huemint::color {
namespace {

auto Find(std::vector<HistoryEntry>& entries, Rgb color) {
    return std::find_if(entries.begin(), entries.end(), [color](const HistoryEntry& e) { return e.color == color; });
}

}  // namespace

History::History(const std::vector<HistoryEntry>& entries) {
    for (const HistoryEntry& entry : entries) {
        const auto kept = Find(entries_, entry.color);
        if (kept == entries_.end()) {
            entries_.push_back(entry);
        } else {
            kept->pinned = kept->pinned || entry.pinned;
        }
    }
}

std::vector<HistoryEntry> History::PinnedFirst() const {
    std::vector<HistoryEntry> ordered = entries_;
    std::stable_partition(ordered.begin(), ordered.end(), [](const HistoryEntry& e) { return e.pinned; });
    return ordered;
}

std::vector<Rgb> History::Recent(std::size_t count) const {
    std::vector<Rgb> recent;
    for (std::size_t i = 0; i < entries_.size() && i < count; ++i) {
        recent.push_back(entries_[i].color);
    }
    return recent;
}

void History::Add(Rgb color) {
    const auto kept = Find(entries_, color);
    if (kept != entries_.end()) {
        if (kept->pinned) {
            return;
        }
        entries_.erase(kept);
    }
    entries_.insert(entries_.begin(), HistoryEntry{color, false});
    DropPastLimit();
}

void History::SetPinned(Rgb color, bool pinned) {
    const auto kept = Find(entries_, color);
    if (kept != entries_.end()) {
        kept->pinned = pinned;
        DropPastLimit();
    }
}

void History::Remove(Rgb color) {
    const auto kept = Find(entries_, color);
    if (kept != entries_.end()) {
        entries_.erase(kept);
    }
}

void History::ClearUnpinned() {
    std::erase_if(entries_, [](const HistoryEntry& e) { return !e.pinned; });
}

void History::Import(const std::vector<Rgb>& colors) {
    std::vector<HistoryEntry> added;
    for (const Rgb color : colors) {
        const auto kept = Find(entries_, color);
        if (kept != entries_.end()) {
            kept->pinned = true;
        } else if (Find(added, color) == added.end() && entries_.size() + added.size() < kEntryLimit) {
            added.push_back(HistoryEntry{color, true});
        }
    }
    entries_.insert(entries_.begin(), added.begin(), added.end());
}

void History::DropPastLimit() {
    const auto unpinned = [](const HistoryEntry& e) { return !e.pinned; };
    std::size_t count = static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), unpinned));
    // The oldest stand last.
    for (auto entry = entries_.end(); count > kUnpinnedLimit && entry != entries_.begin();) {
        --entry;
        if (unpinned(*entry)) {
            entry = entries_.erase(entry);
            --count;
        }
    }
}

}  // namespace huemint::color
