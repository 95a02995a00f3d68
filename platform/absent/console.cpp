// Outside Windows a program started from a terminal writes to it already.

#include "platform/console.h"

namespace huemint::platform {

void UseParentConsole() {}

}  // namespace huemint::platform
