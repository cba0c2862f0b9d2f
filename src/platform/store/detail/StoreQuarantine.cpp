/*
 * Puts a damaged store file and its companions aside under one shared new suffix, and puts them
 * back if that cannot be completed. MoveAside takes a UTC stamp, asks FreeSuffix for a suffix that
 * collides with nothing on disk, then renames the group one by one and records each success. That
 * record is what Undo reverses when a rename fails or the store file itself turns out to be
 * missing.
 */
#include "platform/store/detail/StoreQuarantine.h"

#include <ctime>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

namespace detail {

namespace {

namespace fs = std::filesystem;

// The empty entry is the store file itself. It must stay first, because MoveAside looks at the
// first recorded move to tell whether that file was there.
constexpr const char* Companions[] = {"", "-wal", "-shm", "-journal"};
constexpr int MaxAttempts = 1000;

bool Present(const std::string& path) {
    // The link itself is examined, not its target, so a dangling symlink still occupies its name.
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

// The first suffix under which no member of the group would land on an existing name.
std::string FreeSuffix(const std::string& path, const std::string& stamp) {
    for (int attempt = 1; attempt <= MaxAttempts; ++attempt) {
        std::string suffix = ".corrupt-" + stamp;
        if (attempt > 1) suffix.append("-").append(std::to_string(attempt));
        bool taken = false;
        for (const char* companion : Companions) taken = taken || Present(path + companion + suffix);
        if (!taken) return suffix;
    }
    return "";
}

void Undo(const std::vector<std::pair<std::string, std::string>>& moved) {
    std::error_code ignored;
    // Newest first: the companions go back before the store file, which was moved first.
    for (auto it = moved.rbegin(); it != moved.rend(); ++it) fs::rename(it->second, it->first, ignored);
}

}  // namespace

std::string StoreQuarantine::MoveAside(const std::string& path, std::chrono::system_clock::time_point now,
                                       std::string& error) {
    std::string suffix = FreeSuffix(path, Stamp(now));
    if (suffix.empty()) {
        error = "every .corrupt- name for this second is taken";
        return "";
    }
    std::vector<std::pair<std::string, std::string>> moved;
    for (const char* companion : Companions) {
        std::string from = path + companion;
        if (!Present(from)) continue;
        std::error_code renameError;
        fs::rename(from, from + suffix, renameError);
        if (renameError) {
            error = "cannot rename " + from + ": " + renameError.message();
            Undo(moved);
            return "";
        }
        moved.emplace_back(from, from + suffix);
    }
    // With only a "-wal" on disk, the first record is path + "-wal", not path, so that move is
    // reversed and reported as a failure.
    if (moved.empty() || moved.front().first != path) {
        error = path + " is not there to move";
        Undo(moved);
        return "";
    }
    return path + suffix;
}

std::string StoreQuarantine::Stamp(std::chrono::system_clock::time_point time) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%S", &utc);
    return text;
}

}  // namespace detail
