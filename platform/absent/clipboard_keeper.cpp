// Systems whose clipboard keeps the text after the program has ended.

#include "platform/clipboard_keeper.h"

namespace huemint::platform {

QString ClipboardMarkerType() { return {}; }

void HandClipboardToKeeper() {}

bool KeepWithoutWindow(const QString& /*text*/) { return false; }

}  // namespace huemint::platform
