#pragma once
// The user's own forms on disk (color/saved_forms.h), in forms.txt beside the history,
// kept by the store every document of the user's has (platform/file_store.h).

#include "color/saved_forms.h"
#include "platform/file_store.h"

namespace huemint::platform {

struct SavedFormsFile {
    using Document = color::SavedForms;
    static constexpr std::size_t kLargestFile = color::kLargestFormsFile;
    static std::optional<color::SavedForms> Read(std::string_view bytes) { return color::ReadSavedForms(bytes); }
    static std::string Write(const color::SavedForms& forms) { return color::WriteSavedForms(forms); }
};

class SavedFormsStore : public FileStore<SavedFormsFile> {
public:
    explicit SavedFormsStore(QString path = DefaultPath()) : FileStore(std::move(path)) {}

    // forms.txt in the folder of the history (HistoryStore::DefaultPath).
    static QString DefaultPath();

    const color::SavedForms& Forms() { return Current(); }
};

}  // namespace huemint::platform
