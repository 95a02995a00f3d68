// Without freedesktop's desktops, Qt loads no GTK theme.

#include "platform/without_gtk.h"

namespace huemint::platform {

WithoutGtk::WithoutGtk(int, char*[]) {}
WithoutGtk::~WithoutGtk() = default;

}  // namespace huemint::platform
