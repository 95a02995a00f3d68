/*
 * Turns the list of saved forms into text and back, one form a line with tabs between its fields.
 * Escaping leaves no raw tab or line break inside a field, so the reader can split on the raw ones
 * first and unescape afterwards. One malformed line refuses the whole text.
 */
#include "color/saved_forms.h"

namespace huemint::color {
namespace {

void AppendEscaped(std::string& out, std::string_view text) {
    for (const char c : text) {
        switch (c) {
        // The backslash needs escaping too, or a typed backslash and "t" would read back as a tab.
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out.push_back(c);
        }
    }
}

std::optional<std::string> Unescaped(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out.push_back(text[i]);
            continue;
        }
        // Steps onto the letter after the backslash; a backslash that ends the field has none and
        // is refused.
        if (++i == text.size()) {
            return std::nullopt;
        }
        switch (text[i]) {
        case '\\': out.push_back('\\'); break;
        case 't': out.push_back('\t'); break;
        case 'n': out.push_back('\n'); break;
        case 'r': out.push_back('\r'); break;
        default: return std::nullopt;
        }
    }
    return out;
}

}  // namespace

std::optional<SavedForms> ReadSavedForms(std::string_view bytes) {
    SavedForms forms;
    bool header = false;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        bytes = end == std::string_view::npos ? std::string_view{} : bytes.substr(end + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (!header) {
            if (line != kSavedFormsHeader) {
                return std::nullopt;
            }
            header = true;
            continue;
        }
        const std::size_t first = line.find('\t');
        const std::size_t second = first == std::string_view::npos ? first : line.find('\t', first + 1);
        // Exactly one character must stand between the tabs: in "red", tab, "1", tab they are at 3
        // and 5. A blank line has no tabs and is refused as well.
        if (second == std::string_view::npos || second != first + 2 ||
            (line[first + 1] != '0' && line[first + 1] != '1')) {
            return std::nullopt;
        }
        auto name = Unescaped(line.substr(0, first));
        auto text = Unescaped(line.substr(second + 1));
        // A form needs a name, but its template may be empty.
        if (!name || !text || name->empty()) {
            return std::nullopt;
        }
        forms.push_back({std::move(*name), std::move(*text), line[first + 1] == '1'});
    }
    // Reached without a header only when the text is empty; a header alone gives an empty list.
    if (!header) {
        return std::nullopt;
    }
    return forms;
}

std::string WriteSavedForms(const SavedForms& forms) {
    std::string out(kSavedFormsHeader);
    out.push_back('\n');
    for (const SavedForm& form : forms) {
        AppendEscaped(out, form.name);
        out += form.copyAs ? "\t1\t" : "\t0\t";
        AppendEscaped(out, form.text);
        out.push_back('\n');
    }
    return out;
}

// The pointer is into `forms` and holds only until that list changes.
const SavedForm* FindSavedForm(const SavedForms& forms, std::string_view name) {
    for (const SavedForm& form : forms) {
        if (form.name == name) {
            return &form;
        }
    }
    return nullptr;
}

}  // namespace huemint::color
