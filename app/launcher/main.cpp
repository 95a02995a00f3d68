// The program's start on Linux: a launcher without the toolkit, which loads the program
// from a library (app/program.h) and runs it. Loading the toolkit's libraries takes about
// as long as the rest of the start: a pick without the main window asks the compositor for
// the screens' copy first, so that the compositor copies meanwhile and the frozen screens
// need not wait for it.

#include "app/program.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <future>
#include <string>
#include <system_error>

namespace {

// As a shell reports a program it cannot run.
constexpr int kCannotLoad = 127;

// An argument "--pick" before any "--", in a Wayland session. The program reads its
// command line and checks the display itself: a copy begun for a command line that asks
// for no pick is dropped.
bool AsksToPickOnWayland(int argc, char* argv[]) {
    const char* display = std::getenv("WAYLAND_DISPLAY");
    if (display == nullptr || *display == '\0') {
        return false;
    }
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (std::strcmp(argv[i], "--pick") == 0) {
            return true;
        }
    }
    return false;
}

// The library beside the launcher where it was built, else in the library folder where
// it is installed (HUEMINT_INSTALLED_PROGRAM, from the launcher's folder).
std::filesystem::path ProgramLibrary() {
    std::error_code failed;
    const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe", failed).parent_path();
    const std::filesystem::path built = folder / HUEMINT_PROGRAM_FILE;
    return std::filesystem::exists(built, failed) ? built : folder / HUEMINT_INSTALLED_PROGRAM;
}

}  // namespace

int main(int argc, char* argv[]) {
    std::future<huemint::platform::ScreenCopies> earlyCopies;
    if (AsksToPickOnWayland(argc, argv)) {
        earlyCopies = huemint::platform::StartCopyingScreens();
    }
    void* program = dlopen(ProgramLibrary().c_str(), RTLD_LAZY | RTLD_LOCAL);
    const auto run = program != nullptr ? reinterpret_cast<huemint::app::ProgramEntry>(
                                              dlsym(program, huemint::app::kProgramEntryName))
                                        : nullptr;
    if (run == nullptr) {
        // Named as the program's own messages name it.
        const std::string name = argc > 0 ? std::filesystem::path(argv[0]).filename().string() : "huemint";
        std::fprintf(stderr, "%s: cannot load the program: %s\n", name.c_str(), dlerror());
        return kCannotLoad;
    }
    return run(argc, argv, &earlyCopies);
}
