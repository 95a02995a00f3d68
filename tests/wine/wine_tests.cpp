// The registry and shell code for Windows, and the System Info lookup over it, against
// Wine's own registry and file system. Run by ctest in the Wine session of the Windows
// tests; started_program.exe must lie beside this program.

#include "platform/registry.h"
#include "platform/shell.h"
#include "ui/info/sys_info.h"

#include <windows.h>

#include <cstdio>
#include <fstream>
#include <source_location>
#include <sstream>
#include <string>
#include <vector>

namespace {

using huemint::platform::SystemInfoRegistry;
using huemint::platform::RegistryKey;
using huemint::platform::Shell;
using huemint::platform::ShellRequest;
using huemint::platform::SystemRegistry;
using huemint::platform::SystemShell;
using huemint::ui::sysinfo::GetKeyValue;
using huemint::ui::sysinfo::StartViewer;

int passed = 0;
int failed = 0;

void Check(bool condition, const std::string& what, std::source_location where = std::source_location::current()) {
    if (condition) {
        ++passed;
    } else {
        ++failed;
        std::printf("FAIL %s (line %u)\n", what.c_str(), static_cast<unsigned>(where.line()));
    }
}

const char* const kViewerKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const char* const kLocationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";

// The real registry, counting the keys that are open.
class CountingRegistry final : public SystemInfoRegistry {
public:
    std::int32_t OpenKey(RegistryKey root, const std::string& subKey, std::uint32_t access,
                         RegistryKey& key) override {
        opened.push_back(subKey);
        const std::int32_t status = real_.OpenKey(root, subKey, access, key);
        openKeys += status == huemint::platform::RegistryOk ? 1 : 0;
        return status;
    }
    std::int32_t QueryValue(RegistryKey key, const std::string& valueName, std::uint32_t& type,
                            std::span<std::uint8_t> data, std::uint32_t& size) override {
        return real_.QueryValue(key, valueName, type, data, size);
    }
    std::int32_t CloseKey(RegistryKey key) override {
        const std::int32_t status = real_.CloseKey(key);
        openKeys -= status == huemint::platform::RegistryOk ? 1 : 0;
        return status;
    }

    std::vector<std::string> opened;
    int openKeys = 0;

private:
    SystemRegistry real_;
};

// The real shell, recording which programs it was asked to start.
class RecordingShell final : public Shell {
public:
    std::intptr_t Open(const ShellRequest& request) override { return real_.Open(request); }
    bool StartProgram(const std::string& path) override {
        started.push_back(path);
        return real_.StartProgram(path);
    }
    bool IsOrdinaryFile(const std::string& path) override { return real_.IsOrdinaryFile(path); }

    std::vector<std::string> started;

private:
    SystemShell real_;
};

// --- Setting up the registry and the files ---------------------------------------------

void DeleteKey(const char* key) {
    RegDeleteTreeA(HKEY_LOCAL_MACHINE, key);
    RegDeleteKeyA(HKEY_LOCAL_MACHINE, key);
}

void SetValue(const char* key, const char* name, DWORD type, const std::string& data) {
    HKEY handle = nullptr;
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, key, 0, nullptr, 0, KEY_WRITE, nullptr, &handle, nullptr) !=
            ERROR_SUCCESS ||
        RegSetValueExA(handle, name, 0, type, reinterpret_cast<const BYTE*>(data.data()),
                       static_cast<DWORD>(data.size())) != ERROR_SUCCESS) {
        std::printf("cannot set %s\\%s\n", key, name);
    }
    RegCloseKey(handle);
}

std::string String(const std::string& text) { return text + '\0'; }

std::string Dword(std::int32_t number) {
    const auto bits = static_cast<std::uint32_t>(number);
    return {static_cast<char>(bits & 0xFF), static_cast<char>((bits >> 8) & 0xFF),
            static_cast<char>((bits >> 16) & 0xFF), static_cast<char>(bits >> 24)};
}

std::string Folder(const std::string& path) { return path.substr(0, path.find_last_of('\\')); }

// The viewer's file in a folder, as the lookup in location 2 names it.
std::string ViewerIn(const std::string& folder) { return folder + "\\MSINFO32.EXE"; }

std::string ReadFile(const std::string& path) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

// The command line a started program recorded, waiting up to ten seconds for it to
// run; empty when it did not.
std::string WaitForStart(const std::string& program) {
    std::string commandLine;
    for (int i = 0; i < 100 && commandLine.empty(); ++i) {
        Sleep(100);
        commandLine = ReadFile(program + ".started");
    }
    return commandLine;
}

std::string Quoted(const std::string& path) { return '"' + path + '"'; }

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

struct Files {
    std::string viewer;         // a program in a folder whose name has a blank
    std::string folderViewer;   // the viewer as the folder of location 2 holds it
    std::string decoy;          // what a command line split at the blank would start
    std::string emptyFolder;
    std::string hiddenFolder;   // its MSINFO32.EXE is hidden
    std::string systemFolder;   // its MSINFO32.EXE is a system file
    std::string folderFolder;   // its MSINFO32.EXE is a folder
    std::string readOnlyFolder; // its MSINFO32.EXE is read-only
};

Files MakeFiles() {
    char self[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    const std::string base = Folder(self);
    const std::string program = base + "\\started_program.exe";
    const std::string root = base + "\\sysinfo cases";
    Files files{root + "\\with blank\\viewer.exe", ViewerIn(root + "\\viewer folder"), root + "\\with.exe",
                root + "\\empty", root + "\\hidden", root + "\\system", root + "\\folder", root + "\\read-only"};
    for (const std::string& folder : {root, Folder(files.viewer), Folder(files.folderViewer), files.emptyFolder,
                                      files.hiddenFolder, files.systemFolder, files.folderFolder,
                                      files.readOnlyFolder, ViewerIn(files.folderFolder)}) {
        CreateDirectoryA(folder.c_str(), nullptr);
    }
    for (const std::string& copy : {files.viewer, files.folderViewer, files.decoy, ViewerIn(files.hiddenFolder),
                                    ViewerIn(files.systemFolder), ViewerIn(files.readOnlyFolder)}) {
        SetFileAttributesA(copy.c_str(), FILE_ATTRIBUTE_NORMAL);  // a rerun finds them read-only or hidden
        CopyFileA(program.c_str(), copy.c_str(), FALSE);
    }
    SetFileAttributesA(ViewerIn(files.hiddenFolder).c_str(), FILE_ATTRIBUTE_HIDDEN);
    SetFileAttributesA(ViewerIn(files.systemFolder).c_str(), FILE_ATTRIBUTE_SYSTEM);
    SetFileAttributesA(ViewerIn(files.readOnlyFolder).c_str(), FILE_ATTRIBUTE_READONLY);
    return files;
}

void ForgetStarts(const Files& files) {
    for (const std::string& program : {files.viewer, files.folderViewer, files.decoy,
                                       ViewerIn(files.readOnlyFolder)}) {
        DeleteFileA((program + ".started").c_str());
    }
}

// --- Cases -----------------------------------------------------------------------------

// One System Info lookup over the real registry, as the About box runs it.
struct Lookup {
    std::string name;
    void (*setUp)(const Files&);
    bool started;
    std::vector<std::string> (*expectedStarts)(const Files&);
    std::size_t keysOpened;
};

void RunLookup(const Lookup& lookup, const Files& files) {
    DeleteKey(kViewerKey);
    DeleteKey(kLocationKey);
    ForgetStarts(files);
    lookup.setUp(files);

    CountingRegistry registry;
    RecordingShell shell;
    const bool started = StartViewer(registry, shell);
    const std::vector<std::string> expected = lookup.expectedStarts(files);

    Check(started == lookup.started, lookup.name + ": viewer started or not");
    Check(shell.started == expected, lookup.name + ": programs asked for");
    Check(registry.openKeys == 0, lookup.name + ": every key closed");
    Check(registry.opened.size() == lookup.keysOpened, lookup.name + ": locations read");
    if (lookup.started) {
        Check(WaitForStart(expected.back()) == Quoted(expected.back()), lookup.name + ": the program ran");
    }
}

std::vector<std::string> NoStart(const Files&) { return {}; }
std::vector<std::string> ViewerStart(const Files& files) { return {files.viewer}; }
std::vector<std::string> FolderStart(const Files& files) { return {files.folderViewer}; }

// Location 2 in every case that must not get to it holds a viewer that would start.
void SetFolder(const std::string& folder) { SetValue(kLocationKey, "MSINFO", REG_SZ, String(folder)); }
void SetGoodFolder(const Files& files) { SetFolder(Folder(files.folderViewer)); }

const Lookup kLookups[] = {
    {"location 1 a string",
     [](const Files& files) {
         SetValue(kViewerKey, "PATH", REG_SZ, String(files.viewer));
         SetGoodFolder(files);
     },
     true, ViewerStart, 1},
    {"location 1 a number",
     [](const Files& files) {
         SetValue(kViewerKey, "PATH", REG_DWORD, Dword(42));
         SetGoodFolder(files);
     },
     false, [](const Files&) { return std::vector<std::string>{"42"}; }, 1},
    {"location 1 another type",
     [](const Files& files) {
         SetValue(kViewerKey, "PATH", REG_BINARY, files.viewer);
         SetGoodFolder(files);
     },
     false, [](const Files&) { return std::vector<std::string>{""}; }, 1},
    {"location 1 of size 0",
     [](const Files& files) {
         SetValue(kViewerKey, "PATH", REG_SZ, "");
         SetGoodFolder(files);
     },
     false, NoStart, 1},
    {"location 1 over 1024 bytes",
     [](const Files& files) {
         SetValue(kViewerKey, "PATH", REG_SZ, String(files.viewer + std::string(1024, 'x')));
         SetGoodFolder(files);
     },
     true, FolderStart, 2},
    {"location 1 key missing", SetGoodFolder, true, FolderStart, 2},
    {"location 1 value missing",
     [](const Files& files) {
         SetValue(kViewerKey, "OTHER", REG_SZ, String(files.viewer));
         SetGoodFolder(files);
     },
     true, FolderStart, 2},
    {"location 2 read-only viewer", [](const Files& files) { SetFolder(files.readOnlyFolder); }, true,
     [](const Files& files) { return std::vector<std::string>{ViewerIn(files.readOnlyFolder)}; }, 2},
    {"location 2 without the viewer", [](const Files& files) { SetFolder(files.emptyFolder); }, false, NoStart, 2},
    {"location 2 with a hidden viewer", [](const Files& files) { SetFolder(files.hiddenFolder); }, false, NoStart,
     2},
    {"location 2 with a system file", [](const Files& files) { SetFolder(files.systemFolder); }, false, NoStart, 2},
    {"location 2 with a folder of that name", [](const Files& files) { SetFolder(files.folderFolder); }, false,
     NoStart, 2},
    {"neither location", [](const Files&) {}, false, NoStart, 2},
};

// GetKeyValue itself on values as the registry stores them.
void ReadValues() {
    const char* const key = "SOFTWARE\\Huemint Tests";
    DeleteKey(key);
    struct Case {
        const char* name;
        DWORD type;
        std::string data;
        bool read;
        std::string value;
    };
    const Case cases[] = {
        {"string", REG_SZ, String("C:\\a b\\c.exe"), true, "C:\\a b\\c.exe"},
        {"string stored without its zero", REG_SZ, "abc", true, "abc"},
        {"1024 bytes", REG_SZ, String(std::string(1023, 'p')), true, std::string(1023, 'p')},
        {"1025 bytes", REG_SZ, String(std::string(1024, 'p')), false, ""},
        {"negative number", REG_DWORD, Dword(-5), true, "-5"},
        {"largest number", REG_DWORD, Dword(2147483647), true, "2147483647"},
        {"expandable string", REG_EXPAND_SZ, String("%SystemRoot%"), true, "before"},
    };
    for (const Case& value : cases) {
        SetValue(key, value.name, value.type, value.data);
    }
    for (const Case& value : cases) {
        CountingRegistry registry;
        std::string text = "before";
        const bool read = GetKeyValue(registry, huemint::platform::LocalMachine, key, value.name, text);
        Check(read == value.read && text == value.value, std::string("reads ") + value.name);
        Check(registry.openKeys == 0, std::string("closes the key after ") + value.name);
    }
    CountingRegistry registry;
    std::string text = "before";
    Check(!GetKeyValue(registry, huemint::platform::LocalMachine, key, "missing", text) && text.empty(),
          "a missing value is not read");
    Check(registry.openKeys == 0, "closes the key after a missing value");
    DeleteKey(key);
}

// The shell's own operations on real files.
void ShellOperations(const Files& files) {
    SystemShell shell;
    ForgetStarts(files);
    Check(shell.StartProgram(files.viewer), "starts a program whose path has a blank");
    Check(WaitForStart(files.viewer) == Quoted(files.viewer), "the program itself ran, without arguments");
    Check(!Exists(files.decoy + ".started"), "the part of the path before the blank did not run");
    Check(!shell.StartProgram(ViewerIn(files.emptyFolder)), "a missing program does not start");
    Check(!shell.StartProgram(files.emptyFolder), "a folder does not start");

    Check(shell.IsOrdinaryFile(files.viewer), "an ordinary file is there");
    Check(shell.IsOrdinaryFile(ViewerIn(files.readOnlyFolder)), "a read-only file is there");
    Check(!shell.IsOrdinaryFile(ViewerIn(files.hiddenFolder)), "a hidden file counts as absent");
    Check(!shell.IsOrdinaryFile(ViewerIn(files.systemFolder)), "a system file counts as absent");
    Check(!shell.IsOrdinaryFile(ViewerIn(files.folderFolder)), "a folder counts as absent");
    Check(!shell.IsOrdinaryFile(ViewerIn(files.emptyFolder)), "a missing file is absent");

    ForgetStarts(files);
    ShellRequest open;
    open.file = files.folderViewer;
    Check(shell.Open(open) > huemint::platform::ShellErrorLimit, "the shell opens a program");
    Check(!WaitForStart(files.folderViewer).empty(), "the program the shell opened ran");
    open.file = files.emptyFolder + "\\missing.txt";
    Check(shell.Open(open) <= huemint::platform::ShellErrorLimit, "the shell reports a missing file");
}

}  // namespace

int main() {
    const Files files = MakeFiles();
    ReadValues();
    for (const Lookup& lookup : kLookups) {
        RunLookup(lookup, files);
    }
    ShellOperations(files);
    DeleteKey(kViewerKey);
    DeleteKey(kLocationKey);
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
