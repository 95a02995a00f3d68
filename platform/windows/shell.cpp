#include "platform/shell.h"

#include <windows.h>
#include <shellapi.h>

#include <vector>

namespace huemint::platform {
namespace {

static_assert(ShowNormal == SW_SHOWNORMAL);

const char* TextOrNull(const std::optional<std::string>& text) { return text ? text->c_str() : nullptr; }

}  // namespace

std::intptr_t SystemShell::Open(const ShellRequest& request) {
    const HINSTANCE result =
        ShellExecuteA(reinterpret_cast<HWND>(request.ownerWindow), TextOrNull(request.verb), request.file.c_str(),
                      TextOrNull(request.parameters), TextOrNull(request.directory), request.showCommand);
    return reinterpret_cast<std::intptr_t>(result);
}

bool SystemShell::StartProgram(const std::string& path) {
    // The application name decides what runs, so blanks in the path cannot make the
    // system try a shorter path; the quoted path is only the program's own argument 0.
    const std::string quoted = '"' + path + '"';
    std::vector<char> commandLine(quoted.begin(), quoted.end());
    commandLine.push_back('\0');

    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
        return false;
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

bool SystemShell::IsOrdinaryFile(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    constexpr DWORD kNotOrdinary = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & kNotOrdinary) == 0;
}

}  // namespace huemint::platform
