#pragma once
// The plain spender's playthrough of every level (the autoplay bot with
// --autoplay-plan "spend=plain until=43 tries=3"), played once for all the tests that read it:
// the first test to ask plays it under a lock and leaves its dump beside the game binary, keyed
// by the binary's and the game data's last change; the others read that file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "BotRun.h"

namespace playthrough {

constexpr int LastLevel = 43;
constexpr const char* Plan = "spend=plain until=43 tries=3";
// The daily rewards follow the device's date: pinned, as scripts/balance pins it.
constexpr const char* Now = "2027-01-01T10:00:00";

// When the game or what it reads last changed: a cached playthrough older than that is stale.
inline long long NewestChange() {
    namespace fs = std::filesystem;
    auto stamp = [](const fs::path& path) {
        return (long long)fs::last_write_time(path).time_since_epoch().count();
    };
    long long newest = stamp(VELKARN_BINARY);
    for (const char* folder : {VELKARN_SOURCE_DIR "/assets", VELKARN_SOURCE_DIR "/content/levels"})
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file()) newest = std::max(newest, stamp(entry.path()));
    return newest;
}

// The dump of the whole playthrough; null when it could not be played.
inline const nlohmann::json& Plain() {
    static nlohmann::json dump = [] {
        std::filesystem::path folder = std::filesystem::path(VELKARN_BINARY).parent_path() / "playthrough";
        std::filesystem::create_directories(folder);
        std::string key = std::to_string(NewestChange()) + " " + Plan;
        int lock = open((folder / "lock").c_str(), O_CREAT | O_RDWR, 0644);
        if (lock >= 0) flock(lock, LOCK_EX);
        nlohmann::json made;
        if (ReadFile((folder / "key").string()) == key)
            made = nlohmann::json::parse(ReadFile((folder / "plain.json").string()), nullptr, false);
        if (!made.is_object()) {
            RunFolder run;
            made = Play(run, "wait 86400\n", std::string("--now ") + Now + " --autoplay-plan '" + Plan + "'");
            if (made.is_object()) {
                std::ofstream(folder / "plain.json") << made.dump();
                std::ofstream(folder / "key") << key;
            }
        }
        if (lock >= 0) close(lock);
        return made;
    }();
    return dump;
}

// The runs of `level` in the playthrough, in order (a lost run before the win).
inline std::vector<nlohmann::json> RunsOf(const nlohmann::json& dump, int level) {
    std::vector<nlohmann::json> runs;
    if (dump.is_object() && dump["autoplay"].is_array())
        for (const nlohmann::json& run : dump["autoplay"])
            if (run["level"] == level) runs.push_back(run);
    return runs;
}

}  // namespace playthrough
