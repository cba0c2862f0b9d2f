#pragma once
// The real game on a fresh data folder running tests/scenarios/<script>, and what it left:
// the dumps the script wrote, the stored progress and the statistics the host received.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <numeric>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "game/RunFolder.h"

// Runs the script `text` in the run folder, so a script's `dump NAME.json` lands there;
// returns the dump written when the run ends. The store stays in <folder>/data.
inline nlohmann::json RunScriptText(const RunFolder& folder, const std::string& text,
                                    const std::string& options) {
    std::string path = folder.path + "/script.txt";
    std::ofstream(path) << text;
    std::string command = "cd '" + folder.path + "' && env -u VELKARN_ASSETS timeout 600 '" +
                          std::string(VELKARN_BINARY) + "' --headless " + options + " --script '" + path +
                          "' --dump dump.json --data-dir data > out.txt 2>&1";
    int status = std::system(command.c_str());
    EXPECT_EQ(status, 0) << ReadFile(folder.path + "/out.txt");
    return nlohmann::json::parse(ReadFile(folder.path + "/dump.json"), nullptr, false);
}

// Runs `before` (store lines), tests/scenarios/<script> and `after`, as RunScriptText.
inline nlohmann::json RunScenario(const RunFolder& folder, const std::string& script,
                                  const std::string& before, const std::string& options,
                                  const std::string& after = {}) {
    return RunScriptText(folder, before + ReadFile(VELKARN_SOURCE_DIR "/tests/scenarios/" + script) + after,
                         options);
}

// The amounts the log lines of `label` followed by a number announced, in order.
inline std::vector<int> Announced(const std::string& log, const std::string& label) {
    std::vector<int> amounts;
    std::regex line(label + "(-?[0-9]+)");
    for (auto m = std::sregex_iterator(log.begin(), log.end(), line); m != std::sregex_iterator(); ++m)
        amounts.push_back(std::stoi((*m)[1].str()));
    return amounts;
}

inline int Sum(const std::vector<int>& amounts) {
    return std::accumulate(amounts.begin(), amounts.end(), 0);
}

// A dump the script wrote with `dump NAME`; not an object when there is none.
inline nlohmann::json ScriptDump(const RunFolder& folder, const std::string& name) {
    return nlohmann::json::parse(ReadFile(folder.path + "/" + name), nullptr, false);
}

// One statistics event the host received: event id and type.
using Statistic = std::pair<std::string, std::string>;

// The events of statistics.jsonl whose id starts with `prefix`, in the order sent.
inline std::vector<Statistic> Statistics(const RunFolder& folder, const std::string& prefix) {
    std::vector<Statistic> events;
    std::istringstream lines(ReadFile(folder.path + "/data/statistics.jsonl"));
    for (std::string line; std::getline(lines, line);) {
        nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
        if (!event.is_object()) {
            ADD_FAILURE() << "a statistics line is not a JSON object: " << line;
            continue;
        }
        std::string id = event.value("event", "");
        if (id.starts_with(prefix)) events.emplace_back(id, event.value("type", ""));
    }
    return events;
}

inline bool Lists(const nlohmann::json& names, const std::string& name) {
    return names.is_array() && std::find(names.begin(), names.end(), name) != names.end();
}

inline int StoredInt(const nlohmann::json& dump, const std::string& key) {
    const nlohmann::json& entry = dump["store"][key];
    return entry.is_object() ? entry["value"].get<int>() : 0;
}
