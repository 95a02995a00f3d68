#pragma once
// What the windows need from outside the toolkit's widgets, handed to each window.

#include "platform/clipboard.h"
#include "platform/message_boxes.h"

namespace huemint::platform {

struct Services {
    MessageBoxes& messageBoxes;
    Clipboard& clipboard;
};

}  // namespace huemint::platform
