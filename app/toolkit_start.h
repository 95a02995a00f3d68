#pragma once
// Starting the toolkit. Where none of its platforms can show a window (a Wayland session
// without Qt's Wayland platform and no X server, say), Qt aborts with a page of advice;
// the program says so in one line instead and ends with the status it gives where it
// finds no display at all.

#include <QApplication>

#include <memory>

namespace huemint::app {

inline constexpr int kNoWindowSystem = 1;

// The application object; where no platform starts, ends the program with
// `noWindowStatus`. What Qt reports while it starts is passed on once it has started.
std::unique_ptr<QApplication> StartToolkit(int& argc, char* argv[], int noWindowStatus);

}  // namespace huemint::app
