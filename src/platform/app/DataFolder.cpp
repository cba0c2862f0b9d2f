/*
 * Works out the default data folder and creates a data folder with its parents. DefaultPath only
 * builds a path and leaves the disk alone; Make walks a path from its root and creates each level
 * through MakeOne, stopping at the first failure. Levels made before a failure stay in place.
 */
#include "platform/app/DataFolder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace {

// An empty HOME counts as unset. The working folder is the last resort, so the result is never
// missing.
std::string HomeFolder(const Environment& environment) {
    if (auto home = environment.Get("HOME"); home && !home->empty()) return *home;
    // No HOME (a stripped service environment): the password database still knows.
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return ".";
}

bool MakeOne(const std::filesystem::path& folder, std::string& error) {
    if (mkdir(folder.c_str(), 0700) == 0) return true;
    // Saved because the stat call below may overwrite errno.
    int reason = errno;
    struct stat info {};
    // EEXIST is also reported for a plain file, so the type is checked; stat follows links, which
    // makes a link to a folder acceptable.
    if (reason == EEXIST && stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return true;
    error = "cannot make the data folder " + folder.string() + ": " +
            (reason == EEXIST ? std::string("a file of that name is in the way") : std::strerror(reason));
    return false;
}

}  // namespace

std::string DataFolder::DefaultPath(const Environment& environment) {
    // The XDG rules say a relative XDG_DATA_HOME is invalid and must be ignored.
    if (auto xdg = environment.Get("XDG_DATA_HOME"); xdg && !xdg->empty() && xdg->front() == '/')
        return (std::filesystem::path(*xdg) / "velkarn").string();
    return (std::filesystem::path(HomeFolder(environment)) / ".local" / "share" / "velkarn").string();
}

bool DataFolder::Make(const std::string& path, std::string& error) {
    if (path.empty()) {
        error = "the data folder path is empty";
        return false;
    }
    std::filesystem::path folder;
    for (const auto& part : std::filesystem::path(path)) {
        folder /= part;
        // These parts belong in the path but name nothing to create: "/a/b/" makes /a, then /a/b.
        if (part.empty() || part == "/" || part == "." || part == "..") continue;
        if (!MakeOne(folder, error)) return false;
    }
    return true;
}
