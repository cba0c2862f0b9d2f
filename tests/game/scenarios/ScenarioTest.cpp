#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "game/RunFolder.h"
#include "platform/store/Store.h"

namespace {

// The real game on a fresh data folder, running tests/scenarios/<script>; `before` lines
// (store lines) run first. Returns the state dump at the end; the store stays in
// <folder>/data.
nlohmann::json RunScenario(const RunFolder& folder, const std::string& script, const std::string& before,
                           const std::string& options) {
    std::string path = folder.path + "/script.txt";
    std::ofstream(path) << before << ReadFile(VELKARN_SOURCE_DIR "/tests/scenarios/" + script);
    std::string dump = folder.path + "/dump.json";
    std::string command = "env -u VELKARN_ASSETS timeout 600 '" + std::string(VELKARN_BINARY) +
                          "' --headless " + options + " --script '" + path + "' --dump '" + dump +
                          "' --data-dir '" + folder.path + "/data' > '" + folder.path + "/out.txt' 2>&1";
    int status = std::system(command.c_str());
    EXPECT_EQ(status, 0) << ReadFile(folder.path + "/out.txt");
    return nlohmann::json::parse(ReadFile(dump), nullptr, false);
}

}  // namespace

// The whole loop unattended: the bot starts, wins level 1, taps through the win screen and
// starts level 2; the stored progress says so when read back from the file.
TEST(Scenario, FirstLaunchWinsLevelOneAndStoresTheNextLevelAndTheGold) {
    RunFolder folder;
    ASSERT_FALSE(folder.path.empty());
    nlohmann::json d = RunScenario(folder, "first_win.txt", "", "--autoplay");
    ASSERT_TRUE(d.is_object()) << "no dump";
    ASSERT_FALSE(d["autoplay"].empty()) << "no run ended";
    EXPECT_EQ(d["autoplay"][0]["level"], 1);
    EXPECT_EQ(d["autoplay"][0]["outcome"], "won");
    EXPECT_EQ(d["level"]["number"], 2) << "the win screen was left for the next level";
    std::unique_ptr<Store> store = Store::Open(folder.path + "/data");
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("Velkarn_Level"), 2);
    EXPECT_GT(store->GetInt("Velkarn_Gold"), 0) << "the payout reached the stored gold";
}

struct UpgradeCase {
    const char* name;
    int gold;          // before the press
    const char* host;  // how a video ends
    int goldAfter;
    int roleAfter;
};

class ScenarioUpgrade : public ::testing::TestWithParam<UpgradeCase> {};

// The stickman upgrade costs 50 gold at level 1: paid when the gold covers it, else a
// video that upgrades for nothing when it is watched and changes nothing when it fails.
TEST_P(ScenarioUpgrade, PaysOrPlaysAVideo) {
    const UpgradeCase& c = GetParam();
    RunFolder folder;
    ASSERT_FALSE(folder.path.empty());
    std::string before =
        "store int Velkarn_Gold " + std::to_string(c.gold) + "\nstore int Velkarn_AddRoleLvl 1\n";
    nlohmann::json d = RunScenario(folder, "upgrade_role.txt", before, std::string("--host ") + c.host);
    ASSERT_TRUE(d.is_object()) << "no dump";
    std::unique_ptr<Store> store = Store::Open(folder.path + "/data");
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("Velkarn_Gold"), c.goldAfter);
    EXPECT_EQ(store->GetInt("Velkarn_AddRoleLvl"), c.roleAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScenarioUpgrade,
                         ::testing::Values(UpgradeCase{"EnoughGoldPays", 120, "fail", 70, 2},
                                           UpgradeCase{"ShortGoldWatchedVideo", 30, "success", 30, 2},
                                           UpgradeCase{"ShortGoldFailedVideo", 30, "fail", 30, 1}),
                         [](const auto& info) { return std::string(info.param.name); });
