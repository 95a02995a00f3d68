#pragma once
// The stores' tests and their other program run each test on the history, a palette and
// the saved forms alike: the same mechanism with another document. Colour n is
// (n >> 16, n >> 8 & 255, n & 255), and among the saved forms the form named "form n";
// they are listed oldest first, as they were added, whichever order the file keeps them in.

#include "platform/history_store.h"
#include "platform/palette_folder.h"
#include "platform/saved_forms_store.h"

#include <QString>

#include <optional>
#include <variant>
#include <vector>

namespace huemint::test {

enum class StoreKind { History, Palette, SavedForms };

color::Rgb C(int n);
int N(color::Rgb c);

class EitherStore {
public:
    EitherStore(StoreKind kind, const QString& path);

    // Colour n added, unpinned in the history, nameless in a palette.
    void Add(int n);
    // As Add, and pinned in the history: one change each.
    void Keep(const std::vector<int>& colors);
    std::vector<int> Colors();
    std::optional<platform::StoreNotice> TakeNotice();

private:
    std::variant<platform::HistoryStore, platform::PaletteStore, platform::SavedFormsStore> store_;
};

// What the file holds, as EitherStore lists it; nothing where it does not read.
std::optional<std::vector<int>> ColorsInFile(StoreKind kind, const QString& path);
// A file of these colours, kept for good: pinned in the history.
QByteArray FileOf(StoreKind kind, const std::vector<int>& colors);
// The unpinned colours the history keeps at most; a palette and the saved forms keep
// every one.
std::size_t KeptAtMost(StoreKind kind);

}  // namespace huemint::test
