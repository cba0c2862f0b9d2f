#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "BotRun.h"
#include "Playthrough.h"

struct FrameRateCase {
    int level;
    int seconds;  // game time until the bot has seen the end screen, with a few to spare
};

class FrameRateRun : public ::testing::TestWithParam<FrameRateCase> {};

// The upgrades the plain spender had bought when it won `level` in the playthrough, as
// script lines that store them.
std::string UpgradesAt(int level) {
    std::vector<nlohmann::json> runs = playthrough::RunsOf(playthrough::Plain(), level);
    if (runs.empty()) return {};
    const nlohmann::json& had = runs.back()["upgradesBefore"];
    std::string lines;
    for (const auto& [key, name] : {std::pair{"role", "AddRoleLvl"},
                                    {"gold", "AddGoldLvl"},
                                    {"elite", "AddEliteLvl"},
                                    {"attack", "AttackNum"},
                                    {"speed", "AttackSpeedNum"}})
        lines += "store int Velkarn_" + std::string(name) + " " + std::to_string(had[key].get<int>()) + "\n";
    return lines;
}

// A phone at 30 or 120 Hz must play the game of 60 Hz: the bot, with the upgrades the plain
// spender has by then, wins the level at every frame rate and ends with as many stickmen,
// give or take 10 % (at least 2), as at 60. The runs stop soon after the end screen: the
// payout and the next level add nothing.
TEST_P(FrameRateRun, TheBotEndsTheLevelAlikeAtEveryFrameRate) {
    const FrameRateCase& c = GetParam();
    std::string upgrades = UpgradesAt(c.level);
    ASSERT_FALSE(upgrades.empty()) << "the playthrough never reached level " << c.level;
    int crowdAt60 = -1;
    for (int fps : {60, 30, 120, 240}) {
        SCOPED_TRACE(std::to_string(fps) + " fps");
        RunFolder folder;
        ASSERT_FALSE(folder.path.empty());
        nlohmann::json d = Play(folder,
                                upgrades + "store int Velkarn_Level " + std::to_string(c.level) + "\nwait " +
                                    std::to_string(c.seconds) + "\n",
                                "--autoplay --fps " + std::to_string(fps));
        ASSERT_TRUE(d.is_object()) << "no dump";
        ASSERT_TRUE(d["autoplay"].is_array() && !d["autoplay"].empty()) << "no run ended: " << d.dump();
        const nlohmann::json& run = d["autoplay"][0];
        EXPECT_EQ(run["level"], c.level);
        EXPECT_EQ(run["outcome"], "won");
        int crowd = run["crowd"].get<int>();
        if (fps == 60) {
            crowdAt60 = crowd;
            continue;
        }
        float allowed = std::max(2.0f, 0.1f * float(crowdAt60));
        EXPECT_LE(std::abs(crowd - crowdAt60), allowed)
            << crowd << " stickmen at the end, " << crowdAt60 << " at 60 fps";
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, FrameRateRun,
                         ::testing::Values(FrameRateCase{5, 71}, FrameRateCase{10, 109},
                                           FrameRateCase{20, 76}, FrameRateCase{30, 78},
                                           FrameRateCase{43, 81}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });
