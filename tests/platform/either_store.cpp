#include "tests/platform/either_store.h"

#include <QFile>

#include <algorithm>

namespace huemint::test {
namespace {

std::vector<int> Numbers(const std::vector<color::HistoryEntry>& entries) {
    std::vector<int> numbers;
    for (const color::HistoryEntry& entry : entries) {
        numbers.push_back(N(entry.color));
    }
    std::reverse(numbers.begin(), numbers.end());  // the history's file: newest first
    return numbers;
}

std::vector<int> Numbers(const color::NamedPalette& palette) {
    std::vector<int> numbers;
    for (const color::PaletteColor& each : palette.Colors()) {
        numbers.push_back(N(each.color));
    }
    return numbers;
}

}  // namespace

color::Rgb C(int n) { return {std::uint8_t(n >> 16), std::uint8_t(n >> 8), std::uint8_t(n)}; }
int N(color::Rgb c) { return c.red << 16 | c.green << 8 | c.blue; }

EitherStore::EitherStore(StoreKind kind, const QString& path)
    : store_(kind == StoreKind::History
                 ? std::variant<platform::HistoryStore, platform::PaletteStore>(std::in_place_index<0>, path)
                 : std::variant<platform::HistoryStore, platform::PaletteStore>(std::in_place_index<1>, path)) {}

void EitherStore::Add(int n) {
    if (auto* history = std::get_if<platform::HistoryStore>(&store_)) {
        history->Change([n](color::History& h) { h.Add(C(n)); });
    } else {
        std::get<platform::PaletteStore>(store_).Change([n](color::NamedPalette& p) { p.Add(C(n)); });
    }
}

void EitherStore::Keep(const std::vector<int>& colors) {
    for (const int n : colors) {
        if (auto* history = std::get_if<platform::HistoryStore>(&store_)) {
            history->Change([n](color::History& h) { h.Import({C(n)}); });
        } else {
            Add(n);
        }
    }
}

std::vector<int> EitherStore::Colors() {
    if (auto* history = std::get_if<platform::HistoryStore>(&store_)) {
        return Numbers(history->History().Entries());
    }
    return Numbers(std::get<platform::PaletteStore>(store_).Palette());
}

std::optional<platform::StoreNotice> EitherStore::TakeNotice() {
    return std::visit([](auto& store) { return store.TakeNotice(); }, store_);
}

std::optional<std::vector<int>> ColorsInFile(StoreKind kind, const QString& path) {
    QFile file(path);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    const std::string_view text(bytes.constData(), std::size_t(bytes.size()));
    if (kind == StoreKind::History) {
        const auto entries = color::ReadPalette(text);
        return entries ? std::optional(Numbers(*entries)) : std::nullopt;
    }
    const auto palette = color::ReadNamedPalette(text);
    return palette ? std::optional(Numbers(*palette)) : std::nullopt;
}

QByteArray FileOf(StoreKind kind, const std::vector<int>& colors) {
    if (kind == StoreKind::History) {
        std::vector<color::HistoryEntry> entries;
        for (auto n = colors.rbegin(); n != colors.rend(); ++n) {
            entries.push_back({C(*n), true});
        }
        return QByteArray::fromStdString(color::WritePalette(entries));
    }
    color::NamedPalette palette("Brand");
    for (const int n : colors) {
        palette.Add(C(n), "brand-" + std::to_string(n));
    }
    return QByteArray::fromStdString(color::WriteNamedPalette(palette));
}

std::size_t KeptAtMost(StoreKind kind) {
    return kind == StoreKind::History ? color::History::kUnpinnedLimit : color::NamedPalette::kColorLimit;
}

}  // namespace huemint::test
