/*
 * Lets one test drive three stores, a history, a named palette and saved forms, as if each were a
 * list of ints. A number becomes a colour or a form's name on the way in and is turned back on the
 * way out, oldest first for the history and in stored order for the others. EitherStore works
 * through the live store it holds, while ColorsInFile and FileOf read and build the file's bytes
 * without a store, so a test can compare the two sides.
 */
#include "tests/platform/either_store.h"

#include <QFile>

#include <algorithm>
#include <limits>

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

std::vector<int> Numbers(const color::SavedForms& forms) {
    std::vector<int> numbers;
    for (const color::SavedForm& form : forms) {
        // The number is what follows the first space: "form 12" gives "12", then 12. A name
        // without a space is parsed from its start, since npos + 1 wraps to 0, and std::stoi
        // throws if no number is there.
        numbers.push_back(std::stoi(form.name.substr(form.name.find(' ') + 1)));
    }
    return numbers;
}

// A form has no colour to carry the number, so its name does; the other two fields are the same
// for each form.
color::SavedForm Form(int n) { return {"form " + std::to_string(n), "{r}", true}; }

std::vector<int> Numbers(const color::NamedPalette& palette) {
    std::vector<int> numbers;
    for (const color::PaletteColor& each : palette.Colors()) {
        numbers.push_back(N(each.color));
    }
    return numbers;
}

}  // namespace

// C and N are inverses for 0 to 0xFFFFFF: 300 becomes {0, 1, 44}, and 1 << 8 | 44 is 300 again.
// Higher bits are dropped, so larger numbers don't come back.
color::Rgb C(int n) { return {std::uint8_t(n >> 16), std::uint8_t(n >> 8), std::uint8_t(n)}; }
int N(color::Rgb c) { return c.red << 16 | c.green << 8 | c.blue; }

// The index picks the alternative, so these must follow the order of the types in store_.
EitherStore::EitherStore(StoreKind kind, const QString& path)
    : store_(kind == StoreKind::History ? decltype(store_)(std::in_place_index<0>, path)
             : kind == StoreKind::Palette ? decltype(store_)(std::in_place_index<1>, path)
                                          : decltype(store_)(std::in_place_index<2>, path)) {}

void EitherStore::Add(int n) {
    if (auto* history = std::get_if<platform::HistoryStore>(&store_)) {
        history->Change([n](color::History& h) { h.Add(C(n)); });
    } else if (auto* palette = std::get_if<platform::PaletteStore>(&store_)) {
        palette->Change([n](color::NamedPalette& p) { p.Add(C(n)); });
    } else {
        std::get<platform::SavedFormsStore>(store_).Change([n](color::SavedForms& forms) { forms.push_back(Form(n)); });
    }
}

// Each number is a Change of its own, not one batch; only the history takes a different path from
// Add.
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
    if (auto* palette = std::get_if<platform::PaletteStore>(&store_)) {
        return Numbers(palette->Palette());
    }
    return Numbers(std::get<platform::SavedFormsStore>(store_).Forms());
}

std::optional<platform::StoreNotice> EitherStore::TakeNotice() {
    return std::visit([](auto& store) { return store.TakeNotice(); }, store_);
}

std::optional<std::vector<int>> ColorsInFile(StoreKind kind, const QString& path) {
    QFile file(path);
    // A file that can't be opened is handed to the reader as empty text, so the reader decides
    // between an empty list and nullopt.
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    const std::string_view text(bytes.constData(), std::size_t(bytes.size()));
    if (kind == StoreKind::History) {
        const auto entries = color::ReadPalette(text);
        return entries ? std::optional(Numbers(*entries)) : std::nullopt;
    }
    if (kind == StoreKind::Palette) {
        const auto palette = color::ReadNamedPalette(text);
        return palette ? std::optional(Numbers(*palette)) : std::nullopt;
    }
    const auto forms = color::ReadSavedForms(text);
    return forms ? std::optional(Numbers(*forms)) : std::nullopt;
}

QByteArray FileOf(StoreKind kind, const std::vector<int>& colors) {
    if (kind == StoreKind::History) {
        std::vector<color::HistoryEntry> entries;
        // Backwards, to put the newest first: {1, 2, 3} is written 3, 2, 1, which Numbers turns
        // round again.
        for (auto n = colors.rbegin(); n != colors.rend(); ++n) {
            entries.push_back({C(*n), true});
        }
        return QByteArray::fromStdString(color::WritePalette(entries));
    }
    if (kind == StoreKind::SavedForms) {
        color::SavedForms forms;
        for (const int n : colors) {
            forms.push_back(Form(n));
        }
        return QByteArray::fromStdString(color::WriteSavedForms(forms));
    }
    color::NamedPalette palette("Brand");
    for (const int n : colors) {
        palette.Add(C(n), "brand-" + std::to_string(n));
    }
    return QByteArray::fromStdString(color::WriteNamedPalette(palette));
}

std::size_t KeptAtMost(StoreKind kind) {
    switch (kind) {
    case StoreKind::History:
        return color::History::kUnpinnedLimit;
    case StoreKind::Palette:
        return color::NamedPalette::kColorLimit;
    case StoreKind::SavedForms:
        break;
    }
    // The largest int rather than the largest size_t, so the result also fits where a test counts
    // in int.
    return std::numeric_limits<int>::max();  // no limit
}

}  // namespace huemint::test
