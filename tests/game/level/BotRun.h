#pragma once
// The real game played from a fresh data folder by an automation script, and the state
// dump it leaves at the end.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "game/RunFolder.h"

// The real game from a fresh data folder running `script`, with `options`; the state
// dump at the end. `assets` is another project's assets folder (its levels beside it).
inline nlohmann::json Play(const RunFolder& folder, const std::string& script, const std::string& options,
                           const std::string& assets = "") {
    std::string scriptFile = folder.path + "/play.txt";
    std::ofstream(scriptFile) << script;
    std::string dump = folder.path + "/dump.json";
    std::string environment = assets.empty() ? "-u VELKARN_ASSETS" : "VELKARN_ASSETS='" + assets + "'";
    std::string command = "env " + environment + " timeout 600 '" + std::string(VELKARN_BINARY) +
                          "' --headless " + options + " --script '" + scriptFile + "' --dump '" + dump +
                          "' --data-dir '" + folder.path + "/data' > '" + folder.path + "/out.txt' 2>&1";
    int status = std::system(command.c_str());
    EXPECT_EQ(status, 0) << ReadFile(folder.path + "/out.txt");
    return nlohmann::json::parse(ReadFile(dump), nullptr, false);
}

// `level` with the bot at the controls for `seconds` of game time, with more `options`.
inline nlohmann::json Autoplay(const RunFolder& folder, int level, int seconds,
                               const std::string& options = "") {
    return Play(
        folder,
        "store int Velkarn_Level " + std::to_string(level) + "\nwait " + std::to_string(seconds) + "\n",
        "--autoplay " + options);
}
