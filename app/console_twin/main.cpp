// Huemint.com: the console twin of Huemint.exe. Huemint.exe is a GUI program, so that no
// console flashes when it is started from Explorer, but cmd and PowerShell do not wait
// for a GUI program: the prompt comes back before its output and its exit status is
// lost. Both shells try Huemint.com before Huemint.exe (PATHEXT order) and wait for a
// console program, so this one starts Huemint.exe from its own folder with the same
// arguments and the same standard handles, waits, and returns its exit status.
// It lives beside the program's start-up in app/ because it is part of starting it;
// plain Win32 without Qt, it stays a few kilobytes.
#include <windows.h>

#include <cwchar>
#include <string>

namespace {

// The command line after the program's own name, as it came, spaces included: the
// arguments reach Huemint.exe without being split and quoted again. The name ends as
// the C runtime reads it: at the closing quote, or at the first space or tab.
const wchar_t* ArgumentTail(const wchar_t* line) {
    if (*line == L'"') {
        ++line;
        while (*line != L'\0' && *line != L'"') {
            ++line;
        }
        return *line == L'"' ? line + 1 : line;
    }
    while (*line != L'\0' && *line != L' ' && *line != L'\t') {
        ++line;
    }
    return line;
}

// Huemint.exe in this program's folder.
std::wstring ProgramBeside() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) {
            return {};
        }
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    path.resize(path.find_last_of(L"\\/") + 1);
    return path + L"Huemint.exe";
}

// A job that ends Huemint.exe when this program ends first (Ctrl+C, or the console
// closed during a --pick), which Huemint.exe, a GUI program without the console, would
// not hear of. What Huemint.exe starts in turn (a browser, System Information) leaves the
// job and lives on.
HANDLE JobEndingWithThisProgram() {
    HANDLE job = CreateJobObjectW(nullptr, nullptr);
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE | JOB_OBJECT_LIMIT_SILENT_BREAKAWAY_OK;
    if (job != nullptr && !SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits)) {
        CloseHandle(job);
        return nullptr;
    }
    return job;
}

}  // namespace

int main() {
    const std::wstring program = ProgramBeside();
    const wchar_t* arguments = ArgumentTail(GetCommandLineW());
    std::wstring command_line = L"\"" + program + L"\"" + arguments;

    // The child writes straight to this program's console, pipes or files.
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION child{};
    if (program.empty() || !CreateProcessW(program.c_str(), command_line.data(), nullptr, nullptr, TRUE, 0,
                                           nullptr, nullptr, &startup, &child)) {
        const std::wstring message = L"Huemint: cannot start " + program + L"\r\n";
        DWORD written = 0;
        WriteConsoleW(startup.hStdError, message.c_str(), static_cast<DWORD>(message.size()), &written, nullptr);
        return 127;
    }
    CloseHandle(child.hThread);
    // Without options the window opens and the prompt comes back at once, as for any
    // desktop program started from a shell.
    if (arguments[wcsspn(arguments, L" \t")] == L'\0') {
        CloseHandle(child.hProcess);
        return 0;
    }
    if (HANDLE job = JobEndingWithThisProgram()) {
        AssignProcessToJobObject(job, child.hProcess);  // closed by the system when this program ends
    }
    WaitForSingleObject(child.hProcess, INFINITE);
    DWORD status = 1;
    GetExitCodeProcess(child.hProcess, &status);
    CloseHandle(child.hProcess);
    return static_cast<int>(status);
}
