// Without Wayland's client library, no compositor to ask.

#include "platform/window_frames.h"

namespace huemint::platform {

bool CompositorDrawsWindowFrames() { return false; }

}  // namespace huemint::platform
