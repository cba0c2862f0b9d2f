#pragma once
// A project folder of its own for level tests: <dir>/assets (the real assets, linked) and
// <dir>/content/levels with the real kinds table and the track files a test writes.
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "game/GameFixture.h"

class LevelFixture : public GameFixture {
protected:
    LevelFixture() {
        namespace fs = std::filesystem;
        assets = dataDir + "/assets";
        levels = dataDir + "/content/levels";
        fs::create_directories(levels);
        fs::create_directory_symlink(std::string(VELKARN_SOURCE_DIR) + "/assets", assets);
        fs::copy_file(std::string(VELKARN_SOURCE_DIR) + "/content/levels/kinds.json", levels + "/kinds.json");
        Resources::SetRoot(assets);
    }

    // Writes content/levels/<name>.track.
    void Track(const std::string& name, const std::string& text) const {
        std::ofstream(levels + "/" + name + ".track", std::ios::binary | std::ios::trunc) << text;
    }

    // Adds an entry to this project's copy of the kinds table.
    void AddKind(const std::string& name, const nlohmann::json& entry) const {
        std::string file = levels + "/kinds.json";
        nlohmann::json table = nlohmann::json::parse(std::ifstream(file));
        table["kinds"][name] = entry;
        std::ofstream(file, std::ios::trunc) << table.dump(2);
    }

    std::string assets;
    std::string levels;
};
