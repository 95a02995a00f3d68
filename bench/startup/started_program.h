#pragma once
// One run of a measured program, in a process group of its own, its output discarded or
// its standard error passed to the measurer.

#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace huemint::bench {

class StartedProgram {
public:
    // Starts `command` (a program looked up on PATH, then its arguments), its standard
    // error going to `errorOutput` where one is given; throws std::runtime_error when it
    // cannot be started.
    explicit StartedProgram(const std::vector<std::string>& command, int errorOutput = -1);
    // Ends the program and whatever it left behind (see KeepOrphans).
    ~StartedProgram();
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    bool HasEnded();
    pid_t Pid() const { return pid_; }

    // A memory figure of the program's own process from /proc, such as "VmRSS", in MiB.
    double MemoryMiB(std::string_view field) const;

private:
    pid_t pid_ = 0;
    bool ended_ = false;
};

// Makes this process adopt the descendants that programs leave behind on ending, such as
// daemons they started, so that each run can end them before the next.
void KeepOrphans();

}  // namespace huemint::bench
