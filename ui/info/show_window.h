#pragma once
// How the information windows open: at most one of each, without an owner, non-modal.

#include <QPointer>
#include <QWidget>

#include <utility>

namespace huemint::ui {

// Shows the one instance held in `instance`, creating it with `args` when there is none,
// and makes it the active window. The window deletes itself when closed, so the next
// call loads it afresh.
template <typename Window, typename... Args>
Window* ShowSingleInstance(QPointer<Window>& instance, Args&&... args) {
    if (instance.isNull()) {
        instance = new Window(std::forward<Args>(args)...);
        instance->setAttribute(Qt::WA_DeleteOnClose);
    }
    instance->setWindowState(instance->windowState() & ~Qt::WindowMinimized);
    instance->show();
    instance->raise();
    instance->activateWindow();
    return instance;
}

}  // namespace huemint::ui
