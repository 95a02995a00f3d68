// Without Wayland's client library, no screen copy: picking falls to the next picker.

#include "platform/screen_capture.h"

namespace huemint::platform {

FrozenScreens CaptureScreens() { return {}; }

void StartCapturingScreens() {}

}  // namespace huemint::platform
