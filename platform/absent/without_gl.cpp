// Without Qt's Wayland platform, Qt loads no buffer integration as a window shows: there
// is nothing to choose.

#include "platform/without_gl.h"

namespace huemint::platform {

WithoutGl::WithoutGl() = default;
WithoutGl::~WithoutGl() = default;

}  // namespace huemint::platform
