#pragma once
// Windows that cover a whole screen and take the keys, as the frozen screens of the picker
// do: the window manager, where there is one, may neither move them nor keep the keys.

class QWidget;

namespace huemint::platform {

// Shows a frameless window over the whole of the screen it is on.
void ShowCoveringScreen(QWidget& window);
// Gives such a window the keys.
void GiveKeys(QWidget& window);

}  // namespace huemint::platform
