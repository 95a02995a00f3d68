#pragma once
// What a store of the user's colours has to tell (platform/file_store.h): a file set
// aside, a file that cannot be saved, and saving that works again, each in one message
// box, naming what the file holds.

#include "platform/file_store.h"
#include "platform/message_boxes.h"

#include <QString>

namespace huemint::ui {

// `what` names the file's colours in a sentence: "its color history", "the palette Brand".
void ShowStoreNotices(platform::StoreFile& store, platform::MessageBoxes& messageBoxes, const QString& what);

}  // namespace huemint::ui
