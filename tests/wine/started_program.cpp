// Started by the Wine tests in place of the System Information viewer. It leaves its
// command line in a file named after itself with ".started" added.

#include <windows.h>

#include <fstream>
#include <string>

int main() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::ofstream(std::string(path) + ".started") << GetCommandLineA();
}
