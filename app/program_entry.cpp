// The program as the launcher loads it (app/launcher/main.cpp): the one name it exports.

#include "app/program.h"

#include <type_traits>
#include <utility>

extern "C" __attribute__((visibility("default"))) int huemint_run(
    int argc, char* argv[], std::future<huemint::platform::ScreenCopies>* earlyCopies) {
    return huemint::app::RunProgram(argc, argv, std::move(*earlyCopies));
}

// The launcher calls it through this type.
static_assert(std::is_same_v<decltype(&huemint_run), huemint::app::ProgramEntry>);
