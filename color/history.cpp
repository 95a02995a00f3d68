#include "color/history.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

namespace huemint::color {
namespace {

std::uint32_t Key(Rgb color) { return std::uint32_t(color.red) << 16 | std::uint32_t(color.green) << 8 | color.blue; }

auto Find(std::vector<HistoryEntry>& entries, Rgb color) {
    return std::find_if(entries.begin(), entries.end(), [color](const HistoryEntry& e) { return e.color == color; });
}

}  // namespace

History::History(const std::vector<HistoryEntry>& entries) {
    std::unordered_map<std::uint32_t, std::size_t> kept;  // where each colour stands
    for (const HistoryEntry& entry : entries) {
        const auto [at, added] = kept.try_emplace(Key(entry.color), entries_.size());
        if (added) {
            entries_.push_back(entry);
        } else {
            entries_[at->second].pinned = entries_[at->second].pinned || entry.pinned;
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

// Thousands of colours may come at once: looked up in a table, not one by one.
void History::Import(const std::vector<Rgb>& colors) {
    std::unordered_map<std::uint32_t, std::size_t> kept;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        kept.emplace(Key(entries_[i].color), i);
    }
    constexpr std::size_t kAdded = SIZE_MAX;  // stands among the colours added, pinned
    std::vector<HistoryEntry> added;
    for (const Rgb color : colors) {
        const auto at = kept.find(Key(color));
        if (at != kept.end()) {
            if (at->second != kAdded) {
                entries_[at->second].pinned = true;
            }
        } else if (entries_.size() + added.size() < kEntryLimit) {
            kept.emplace(Key(color), kAdded);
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
