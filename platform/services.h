#pragma once
// What the windows need from outside the toolkit's widgets, handed to each window.

#include "platform/clipboard.h"
#include "platform/history_store.h"
#include "platform/message_boxes.h"
#include "platform/registry.h"
#include "platform/settings.h"
#include "platform/shell.h"

namespace huemint::platform {

struct Services {
    MessageBoxes& messageBoxes;
    Clipboard& clipboard;
    SystemInfoRegistry& systemInfoRegistry;
    Shell& shell;
    HistoryStore& history;
    Settings& settings;
};

}  // namespace huemint::platform
