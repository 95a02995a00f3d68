#pragma once
// Which windows the task bar shows.

class QWidget;

namespace huemint::platform {

// Keeps `window`, a dialog of the program, out of the task bar while `owner` lives: on
// Windows by making `owner` its owner, since the task bar shows every unowned window.
// X11 desktops leave dialogs out by their window type already, so elsewhere this does
// nothing. Call it before the window is first shown.
void LeaveOutOfTaskBar(QWidget& window, QWidget& owner);

}  // namespace huemint::platform
