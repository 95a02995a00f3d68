#pragma once
// The system's own services, gathered once for the program, `huemint --pick` and the
// benchmarks: the real message boxes, clipboard, registry, shell, history file and
// settings.

#include "platform/clipboard.h"
#include "platform/history_store.h"
#include "platform/message_boxes.h"
#include "platform/registry.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "platform/shell.h"

namespace huemint::platform {

struct SystemServices {
    // `title` is what a message box without a title of its own shows.
    explicit SystemServices(const QString& title) : messageBoxes(title) {}

    QtMessageBoxes messageBoxes;
    QtClipboard clipboard;
    SystemRegistry registry;
    SystemShell shell;
    HistoryStore history;  // read when first needed, after the window shows
    QtSettings settings;
    Services services{messageBoxes, clipboard, registry, shell, history, settings};
};

}  // namespace huemint::platform
