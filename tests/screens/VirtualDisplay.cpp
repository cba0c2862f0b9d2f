/*
 * Finds an X server program on PATH, runs it as a child process and learns its display number
 * through a pipe. The constructor does all the waiting: it spawns the server, then
 * ReadDisplayNumber collects the number byte by byte until a newline, the end of the pipe or the
 * deadline. An empty _name marks failure, and Stop then ends any server that did start.
 */
#include "screens/VirtualDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <vector>

extern char** environ;

namespace screentest {

namespace {

constexpr const char* ServerName = "Xvfb";
constexpr int ReadyTimeoutMs = 10000;
// Roomy enough for the game's 540 x 960 window; 24-bit colour, so pixels read back exact.
constexpr const char* ScreenGeometry = "1280x1024x24";

}  // namespace

std::string VirtualDisplay::FindServer() {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        if (folder.empty()) continue;
        std::filesystem::path candidate = std::filesystem::path(folder) / ServerName;
        if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
    }
    return {};
}

VirtualDisplay::VirtualDisplay(const std::string& server) {
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
        _error = "cannot make a pipe to hear from " + server;
        return;
    }
    // The writing end goes to the server on a number of its own, without close-on-exec;
    // the server writes its display number there once it takes connections.
    int reportTo = fcntl(pipeEnds[1], F_DUPFD, 10);
    // Once the server runs, this process must hold no writing end, neither this one nor reportTo
    // below; otherwise a server that dies would not end the pipe, and the wait would last the full
    // timeout.
    close(pipeEnds[1]);
    std::string reportArgument = std::to_string(reportTo);
    std::vector<std::string> args = {server, "-displayfd",   reportArgument, "-screen",
                                     "0",    ScreenGeometry, "-nolisten",    "tcp"};
    std::vector<char*> argv;
    // These pointers lead into args, which must stay unchanged until the spawn.
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    int failed = posix_spawn(&_pid, server.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(reportTo);
    if (failed) {
        _pid = -1;
        _error = "cannot start " + server;
    } else {
        std::string number = ReadDisplayNumber(pipeEnds[0]);
        if (!number.empty()) _name = ":" + number;
    }
    close(pipeEnds[0]);
    if (_name.empty()) Stop();
}

std::string VirtualDisplay::ReadDisplayNumber(int from) {
    std::string number;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ReadyTimeoutMs);
    while (std::chrono::steady_clock::now() < deadline) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                          std::chrono::steady_clock::now());
        pollfd wait{from, POLLIN, 0};
        // The cast drops fractions of a millisecond, so 0.4 ms left becomes 0; adding 1 makes poll
        // wait instead of spinning.
        if (poll(&wait, 1, int(left.count()) + 1) <= 0) break;
        char c;
        if (read(from, &c, 1) != 1) {
            _error = std::string(ServerName) + " ended before it reported a display";
            return {};
        }
        if (c == '\n') return number;
        number += c;
    }
    _error = std::string(ServerName) + " reported no display within " +
             std::to_string(ReadyTimeoutMs / 1000) + " s";
    return {};
}

VirtualDisplay::~VirtualDisplay() {
    Stop();
}

void VirtualDisplay::Stop() {
    // A pid of -1 given to kill would signal every process this user may signal. The guard also
    // lets the destructor call this again after a failed constructor.
    if (_pid <= 0) return;
    kill(_pid, SIGTERM);
    // Reaps the child, so no zombie is left and the server is gone on return.
    waitpid(_pid, nullptr, 0);
    _pid = -1;
}

}  // namespace screentest
