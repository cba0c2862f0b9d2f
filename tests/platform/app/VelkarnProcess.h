#pragma once
#include <sys/types.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/app/ScratchFolder.h"

namespace apptest {

struct RunResult {
    int exitCode = -1;  // -1 when it died of a signal or had to be killed
    std::string out;
    std::string err;
};

// Variables to set (a value) or remove (nullopt) in the child's copy of our environment.
// The locale variables and VELKARN_ASSETS are always removed unless given, so a run never
// depends on the machine's locale.
using EnvChanges = std::map<std::string, std::optional<std::string>>;

// The real velkarn binary, started with `args`; stdout and stderr go to files that Wait()
// reads back. A process still running when this goes is killed.
class VelkarnProcess {
public:
    explicit VelkarnProcess(const std::vector<std::string>& args, const EnvChanges& env = {});
    ~VelkarnProcess();
    VelkarnProcess(const VelkarnProcess&) = delete;
    VelkarnProcess& operator=(const VelkarnProcess&) = delete;

    void Signal(int signal) const;
    // Waits at most `timeoutSeconds`, then kills it (exitCode -1, "timed out" in err).
    RunResult Wait(double timeoutSeconds = 60);

private:
    ScratchFolder _output;
    pid_t _pid = -1;
};

inline RunResult RunVelkarn(const std::vector<std::string>& args, const EnvChanges& env = {}) {
    return VelkarnProcess(args, env).Wait();
}

}  // namespace apptest
