#pragma once
// Text crossing between the toolkit's strings and the conversion rules: the rules read
// UTF-16 as the boxes hold it and write plain ASCII.

#include <QString>

#include <string_view>

namespace huemint::ui {

inline std::u16string_view ToU16(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

inline QString ToQString(std::string_view ascii) {
    return QString::fromLatin1(ascii.data(), static_cast<qsizetype>(ascii.size()));
}

}  // namespace huemint::ui
