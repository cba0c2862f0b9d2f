/*
 * Runs the real binary as a child process and collects its exit code and output. The constructor
 * builds the arguments and environment and spawns the child with stdout and stderr sent to files
 * in the object's scratch folder; Wait polls until it ends and reads those files. _pid ties the
 * methods together: it is positive while a child is still to be collected, and Wait sets it back
 * to -1 so the destructor leaves it alone.
 */
#include "platform/app/VelkarnProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace apptest {

namespace {

// Starts from the default removals and lets the caller's changes override them. Inherited
// variables named in the map are dropped before the set ones are appended, so none appears twice:
// LANG given as "C" replaces the inherited LANG, while nullopt only drops it.
std::vector<std::string> ChildEnvironment(const EnvChanges& changes) {
    EnvChanges all = {{"LC_ALL", std::nullopt},
                      {"LC_MESSAGES", std::nullopt},
                      {"LANG", std::nullopt},
                      {"VELKARN_ASSETS", std::nullopt}};
    for (const auto& [name, value] : changes) all[name] = value;
    std::vector<std::string> variables;
    for (char** entry = environ; *entry; ++entry) {
        std::string variable = *entry;
        if (!all.count(variable.substr(0, variable.find('=')))) variables.push_back(variable);
    }
    for (const auto& [name, value] : all)
        if (value) variables.push_back(name + "=" + *value);
    return variables;
}

// Builds the null-terminated array that posix_spawn expects. The pointers refer into `strings`,
// which must outlive them unchanged.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& text : strings) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

VelkarnProcess::VelkarnProcess(const std::vector<std::string>& args, const EnvChanges& env) {
    std::vector<std::string> argv = {VELKARN_BINARY};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<std::string> envp = ChildEnvironment(env);
    std::string out = _output / "stdout", err = _output / "stderr";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child writes to files, not pipes, so it cannot block on a full pipe while Wait is only
    // polling.
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // posix_spawn returns the error number itself, so any nonzero value is a failure.
    int failed =
        posix_spawn(&_pid, VELKARN_BINARY, &actions, nullptr, Pointers(argv).data(), Pointers(envp).data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed) throw std::runtime_error("cannot start " VELKARN_BINARY);
}

VelkarnProcess::~VelkarnProcess() {
    if (_pid <= 0) return;
    kill(_pid, SIGKILL);
    // Collects the killed child so it does not stay behind as a zombie.
    waitpid(_pid, nullptr, 0);
}

// For use between construction and Wait; afterwards _pid no longer names the child.
void VelkarnProcess::Signal(int signal) const {
    kill(_pid, signal);
}

RunResult VelkarnProcess::Wait(double timeoutSeconds) {
    RunResult result;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    int status = 0;
    // With WNOHANG, waitpid returns 0 as long as the child is still running.
    while (waitpid(_pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(_pid, SIGKILL);
            waitpid(_pid, &status, 0);
            // Also serves as the timeout mark: a non-empty err keeps exitCode at -1 below, and the
            // child's own stderr is appended after it.
            result.err = "timed out\n";
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The system may reuse the number of a collected process, so the destructor must not kill it.
    _pid = -1;
    if (WIFEXITED(status) && result.err.empty()) result.exitCode = WEXITSTATUS(status);
    result.out = ScratchFolder::Read(_output / "stdout");
    result.err += ScratchFolder::Read(_output / "stderr");
    return result;
}

}  // namespace apptest
