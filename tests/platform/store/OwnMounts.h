#pragma once
// A child process with a mount namespace of its own, for tests that need a folder or a
// file the kernel refuses to write: running as root ignores permission bits, so only a
// read-only bind mount does that for everyone. Mounts die with the child.
//
//   std::string skipped = WithOwnMounts([&] { ... ReadOnlyMount(dir) ... EXPECT ... });
//   if (!skipped.empty()) GTEST_SKIP() << skipped;
//
// The body's failures print from the child and fail the test through its exit status.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>

namespace own_mounts {

constexpr int SkipStatus = 77;

inline bool WriteText(const char* path, const std::string& text) {
    int fd = open(path, O_WRONLY);
    bool done = fd >= 0 && write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    if (fd >= 0) close(fd);
    return done;
}

// Root gets a namespace of its own at once; anyone else through a user namespace in
// which they are root.
inline std::string EnterOwnMounts() {
    if (unshare(CLONE_NEWNS) != 0) {
        uid_t uid = geteuid();
        gid_t gid = getegid();
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return std::string("no mount namespace of our own here: ") + std::strerror(errno);
        WriteText("/proc/self/setgroups", "deny");
        if (!WriteText("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !WriteText("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
            return "cannot map our user into the new namespace";
    }
    if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return std::string("cannot keep our mounts private: ") + std::strerror(errno);
    return "";
}

}  // namespace own_mounts

// Thrown from the body (in the child) when a mount cannot be made; the test skips.
struct CannotMount : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Makes `path` (a folder or a file) read-only for this process until Unmount.
inline void ReadOnlyMount(const std::string& path) {
    if (mount(path.c_str(), path.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
        mount(nullptr, path.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
        throw CannotMount("cannot make " + path + " read-only: " + std::strerror(errno));
}

// Lazily: files opened through the mount keep it until closed; new opens see the
// writable path beneath.
inline void Unmount(const std::string& path) {
    if (umount2(path.c_str(), MNT_DETACH) != 0)
        ADD_FAILURE() << "cannot unmount " << path << ": " << std::strerror(errno);
}

// "" when the body ran (its failures fail the test), else why it could not.
inline std::string WithOwnMounts(const std::function<void()>& body) {
    int reasons[2];
    if (pipe(reasons) != 0) return "no pipe";
    pid_t child = fork();
    if (child == 0) {
        close(reasons[0]);
        std::string skip = own_mounts::EnterOwnMounts();
        if (skip.empty()) {
            try {
                body();
            } catch (const CannotMount& e) {
                skip = e.what();
            }
        }
        if (!skip.empty()) {
            [[maybe_unused]] ssize_t told = write(reasons[1], skip.data(), skip.size());
            _exit(own_mounts::SkipStatus);
        }
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    close(reasons[1]);
    std::string reason;
    char buffer[256];
    for (ssize_t n; (n = read(reasons[0], buffer, sizeof buffer)) > 0;) reason.append(buffer, n);
    close(reasons[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == own_mounts::SkipStatus) return reason;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child failed (its output is above)";
    return "";
}
