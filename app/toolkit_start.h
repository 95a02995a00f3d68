#pragma once
// Starting the toolkit. Where none of its platforms can show a window (a Wayland session
// without Qt's Wayland platform and no X server, say), Qt aborts with a page of advice;
// the program says so in one line instead and ends with status 1, as where it finds no
// display at all.

#include <QApplication>

#include <memory>

namespace huemint::app {

inline constexpr int kNoWindowSystem = 1;

// The application object; where no platform starts, does not return. What Qt reports
// while it starts is passed on once it has started.
std::unique_ptr<QApplication> StartToolkit(int& argc, char* argv[]);

}  // namespace huemint::app
