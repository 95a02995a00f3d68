#pragma once
// The application's metadata, fixed in the program.

#include "app/version.h"

#include <QIcon>
#include <QString>

class QApplication;

namespace huemint::app {

inline constexpr const char* Title = "Huemint";
inline constexpr const char* ProductName = Title;
inline constexpr const char* FileDescription = "HEX/DECIMAL Conversion Utility.";
inline constexpr const char* Comment = "Use in good taste...";
inline constexpr const char* Company = "The Huemint developers";

// The application icon: a 32 x 32 and a 16 x 16 image in 16 colours.
QIcon ApplicationIcon();

// Title, version, icon and default font on the application object, where the toolkit
// and the platform look for them; done once, before the first window.
void SetUp(QApplication& application);

}  // namespace huemint::app
