// Without Wayland's client library, no screen copy: picking falls to the next picker.

#include "platform/screen_copy.h"

namespace huemint::platform {

ScreenCopies CopyScreens() { return {}; }

std::future<ScreenCopies> StartCopyingScreens() {
    std::promise<ScreenCopies> none;
    none.set_value(ScreenCopies{});
    return none.get_future();
}

}  // namespace huemint::platform
