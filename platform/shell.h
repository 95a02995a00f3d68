#pragma once
// The desktop shell: handing a document or address to the program that opens it,
// starting a program, and telling whether a file is there. Texts are in the system's
// 8-bit code page. Plain C++, so that the Windows implementation builds without the
// GUI toolkit.

#include <cstdint>
#include <optional>
#include <string>

namespace huemint::platform {

inline constexpr int ShowNormal = 1;

// One hand-over to the shell; an absent text reaches the shell as no value at all.
struct ShellRequest {
    std::intptr_t ownerWindow = 0;
    std::optional<std::string> verb;  // none: the default action, usually open
    std::string file;
    std::optional<std::string> parameters;
    std::optional<std::string> directory;
    int showCommand = ShowNormal;
    friend bool operator==(const ShellRequest&, const ShellRequest&) = default;
};

// Above this a hand-over succeeded; at or below it is an error code.
inline constexpr std::intptr_t ShellErrorLimit = 32;

class Shell {
public:
    Shell() = default;
    virtual ~Shell() = default;
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    virtual std::intptr_t Open(const ShellRequest& request) = 0;

    // Starts the program file at `path` itself, with a normal, focused window; the path
    // is never read as a command line. False when it could not be started.
    virtual bool StartProgram(const std::string& path) = 0;

    // True for a file that a plain directory listing shows: a folder, or a hidden or
    // system file, counts as absent.
    virtual bool IsOrdinaryFile(const std::string& path) = 0;
};

class SystemShell final : public Shell {
public:
    std::intptr_t Open(const ShellRequest& request) override;
    bool StartProgram(const std::string& path) override;
    bool IsOrdinaryFile(const std::string& path) override;
};

}  // namespace huemint::platform
