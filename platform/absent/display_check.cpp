#include "platform/display_check.h"

namespace huemint::platform {

bool CanReachDisplay(const QString&) { return true; }

}  // namespace huemint::platform
