// Systems whose clipboard keeps the text after the program has ended.

#include "platform/clipboard_keeper.h"

namespace huemint::platform {

void HandClipboardToKeeper() {}

}  // namespace huemint::platform
