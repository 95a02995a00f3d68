#pragma once
// Writing an export the user asked for: the whole file or nothing (QSaveFile), and where
// it cannot be written, a message box naming the file and the reason.

#include "platform/message_boxes.h"

#include <QString>

#include <string_view>

namespace huemint::ui {

// `title` is the title of the window's export, shown on the message box.
void WriteExportFile(platform::MessageBoxes& messageBoxes, const QString& path, std::string_view text,
                     const QString& title);

}  // namespace huemint::ui
