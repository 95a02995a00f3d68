// Elsewhere the window manager places a full-screen window on its screen and gives it the
// keys when asked.

#include "platform/screen_cover.h"

#include <QWidget>

namespace huemint::platform {

void ShowCoveringScreen(QWidget& window) { window.showFullScreen(); }

void GiveKeys(QWidget& window) { window.activateWindow(); }

}  // namespace huemint::platform
