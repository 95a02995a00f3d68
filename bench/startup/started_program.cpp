/*
 * Spawns a command as the leader of its own process group and ends it when the object goes. The
 * destructor asks the group to end, then kills it, reaps the leader and finally clears adopted
 * orphans. EndOrphans kills every child listed for this process, so only one StartedProgram may
 * live at a time, and KeepOrphans must come before the first.
 */
#include "bench/startup/started_program.h"

#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Passed on as it stands at the spawn, so variables a measurer sets just before reach the program.
extern char** environ;

namespace huemint::bench {
namespace {

using namespace std::chrono_literals;

constexpr auto kGraceTime = 3s;  // for ending on SIGTERM before SIGKILL
constexpr auto kPollInterval = 10ms;

// Ends and reaps the processes this one adopted, and theirs in turn.
void EndOrphans() {
    const std::string children = "/proc/self/task/" + std::to_string(getpid()) + "/children";
    // Read afresh each time: killing one orphan hands its own children to this process, and they
    // show up in the next listing.
    for (;;) {
        std::ifstream list(children);
        pid_t orphan = 0;
        if (!(list >> orphan)) {
            return;
        }
        kill(orphan, SIGKILL);
        waitpid(orphan, nullptr, 0);
    }
}

}  // namespace

StartedProgram::StartedProgram(const std::vector<std::string>& command, int errorOutput) {
    std::vector<char*> argv;
    for (const std::string& argument : command) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // Comes after the line above, because without errorOutput standard error copies the /dev/null
    // just opened as standard output.
    posix_spawn_file_actions_adddup2(&actions, errorOutput >= 0 ? errorOutput : STDOUT_FILENO, STDERR_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    const int error = posix_spawnp(&pid_, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        throw std::runtime_error("cannot start " + command[0] + ": " + std::strerror(error));
    }
}

StartedProgram::~StartedProgram() {
    kill(-pid_, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + kGraceTime;
    while (!HasEnded() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(kPollInterval);
    }
    // Also for group members that ignored SIGTERM or outlived the leader.
    kill(-pid_, SIGKILL);
    if (!ended_) {
        waitpid(pid_, nullptr, 0);
    }
    EndOrphans();
}

bool StartedProgram::HasEnded() {
    if (!ended_) {
        // Zero while it runs, the pid once reaped; a process can be reaped only once, so ended_
        // remembers it.
        ended_ = waitpid(pid_, nullptr, WNOHANG) == pid_;
    }
    return ended_;
}

double StartedProgram::MemoryMiB(std::string_view field) const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        // "VmRSS:	   31244 kB"
        if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':') {
            // stod skips the blanks and stops before kB: 31244 kB gives about 30.5 MiB.
            return std::stod(line.substr(field.size() + 1)) / 1024.0;
        }
    }
    throw std::runtime_error("no " + std::string(field) + " in /proc: the program has ended");
}

void KeepOrphans() { prctl(PR_SET_CHILD_SUBREAPER, 1); }

}  // namespace huemint::bench
