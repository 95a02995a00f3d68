#pragma once
// The whole program from its command line: the main window with no option, the picker
// alone with --pick, the conversions. Where the program is one file (Windows) main()
// runs it; elsewhere a launcher loads it and runs it (app/launcher/main.cpp).

#include "platform/screen_copy.h"

#include <future>

namespace huemint::app {

// Runs the program; its exit status. `earlyCopies`, where valid, are the screens' copies
// begun before the toolkit loaded, for a pick to take.
int RunProgram(int argc, char* argv[], std::future<platform::ScreenCopies> earlyCopies);

// The launcher finds the program's entry by this name, of this type.
inline constexpr char kProgramEntryName[] = "huemint_run";
using ProgramEntry = int (*)(int argc, char* argv[], std::future<platform::ScreenCopies>* earlyCopies);

}  // namespace huemint::app
