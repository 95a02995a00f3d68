#include "platform/task_bar.h"

#include <QWidget>
#include <QWindow>

namespace huemint::platform {

void LeaveOutOfTaskBar([[maybe_unused]] QWidget& window, [[maybe_unused]] QWidget& owner) {
#ifdef _WIN32
    window.winId();  // the native windows exist only once asked for
    owner.winId();
    window.windowHandle()->setTransientParent(owner.windowHandle());
#endif
}

}  // namespace huemint::platform
