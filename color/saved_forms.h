#pragma once
// The user's own forms, each a template (color_template.h) under a name, and the text of
// the file they are kept in: a first line that names it, then one form a line, its name,
// a tab, 1 where Copy As shows it (else 0), a tab and its template. Tabs, line breaks and
// backslashes in a name or a template are written \t, \n, \r and \\.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace huemint::color {

struct SavedForm {
    std::string name;
    std::string text;     // the template, as the user wrote it; read again where it is used
    bool copyAs = true;   // shown in Copy As
    friend bool operator==(const SavedForm&, const SavedForm&) = default;
};
using SavedForms = std::vector<SavedForm>;

inline constexpr std::size_t kLargestFormsFile = 1024 * 1024;
inline constexpr std::string_view kSavedFormsHeader = "# Huemint forms 1";

// The forms of the file's text; nothing where it is not such a file (no first line that
// names it, a line without its three fields, an unknown escape, a flag other than 0 or 1).
std::optional<SavedForms> ReadSavedForms(std::string_view bytes);
std::string WriteSavedForms(const SavedForms& forms);

// The first form of that name; nothing where there is none.
const SavedForm* FindSavedForm(const SavedForms& forms, std::string_view name);

}  // namespace huemint::color
