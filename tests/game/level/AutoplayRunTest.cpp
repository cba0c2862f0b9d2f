#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "game/RunFolder.h"

namespace {

// The real game from a fresh data folder running `script`, with `options`; the state
// dump at the end.
nlohmann::json Play(const RunFolder& folder, const std::string& script, const std::string& options) {
    std::string scriptFile = folder.path + "/play.txt";
    std::ofstream(scriptFile) << script;
    std::string dump = folder.path + "/dump.json";
    std::string command = "env -u VELKARN_ASSETS timeout 600 '" + std::string(VELKARN_BINARY) +
                          "' --headless " + options + " --script '" + scriptFile + "' --dump '" + dump +
                          "' --data-dir '" + folder.path + "/data' > '" + folder.path + "/out.txt' 2>&1";
    int status = std::system(command.c_str());
    EXPECT_EQ(status, 0) << ReadFile(folder.path + "/out.txt");
    return nlohmann::json::parse(ReadFile(dump), nullptr, false);
}

// `level` with the bot at the controls for `seconds` of game time.
nlohmann::json Autoplay(const RunFolder& folder, int level, int seconds) {
    return Play(
        folder,
        "store int Velkarn_Level " + std::to_string(level) + "\nwait " + std::to_string(seconds) + "\n",
        "--autoplay");
}

}  // namespace

struct AutoplayCase {
    int level;
    int seconds;             // game time the level needs, with the payout
    float yaw;               // the heading after the last turn
    float minX, maxX, minZ;  // where the leader must end up: past the last turn
};

class AutoplayRun : public ::testing::TestWithParam<AutoplayCase> {};

// The bot steers like a finger; a level it cannot win, or a crowd that leaves the road
// or misses a turn, shows in the dump. One level a test, so the runs share the cores.
TEST_P(AutoplayRun, TheBotWinsOnTheRoadThroughEveryTurn) {
    const AutoplayCase& c = GetParam();
    RunFolder folder;
    ASSERT_FALSE(folder.path.empty());
    nlohmann::json d = Autoplay(folder, c.level, c.seconds);
    ASSERT_TRUE(d.is_object()) << "no dump";
    // The bot goes on to the next level after a win: the run's end is in its record.
    ASSERT_TRUE(d["autoplay"].is_array() && !d["autoplay"].empty()) << "no run ended: " << d.dump();
    const nlohmann::json& run = d["autoplay"][0];
    EXPECT_EQ(run["level"], c.level);
    EXPECT_EQ(run["outcome"], "won");
    EXPECT_GT(run["crowd"].get<int>(), 0) << "the crowd is alive at the end";
    float x = run["leader"][0], y = run["leader"][1], z = run["leader"][2];
    EXPECT_NEAR(y, 0.0f, 0.5f) << "the leader stays on the road";
    EXPECT_NEAR(run["yaw"].get<float>(), c.yaw, 0.5f);
    EXPECT_GE(x, c.minX);
    EXPECT_LE(x, c.maxX);
    EXPECT_GE(z, c.minZ);
}

INSTANTIATE_TEST_SUITE_P(Levels, AutoplayRun,
                         ::testing::Values(AutoplayCase{1, 75, 0, -4, 4, 120},        // straight
                                           AutoplayCase{2, 75, 90, 60, 200, 60},      // one right turn
                                           AutoplayCase{3, 75, 0, -120, -20, 90},     // left, then right
                                           AutoplayCase{4, 75, 90, 60, 200, 60},      // barriers
                                           AutoplayCase{5, 75, 0, -120, -40, 120},    // blades and a fan
                                           AutoplayCase{6, 75, 90, 60, 220, 60},      // enemy waves
                                           AutoplayCase{7, 75, 270, -200, -60, 60},   // hammers, final battle
                                           AutoplayCase{8, 75, 90, 60, 200, 60},      // the breather
                                           AutoplayCase{9, 100, 0, 50, 150, 180},     // swinging and turning
                                           AutoplayCase{10, 130, 90, 40, 250, 150}),  // everything
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

// Level 2 opens with a choice: the left gate adds, the right one takes more than the
// starting crowd has. A finger that drags into the right gate loses the run there; the
// same drag to the left keeps the crowd running.
TEST(SteeringChoice, TheWorstGateOfLevelTwoLosesTheRunAndTheBestOneKeepsItGoing) {
    struct Case {
        int dragX;
        bool lost;
    };
    for (const Case c : {Case{150, true}, Case{-150, false}}) {
        SCOPED_TRACE("drag " + std::to_string(c.dragX));
        RunFolder folder;
        ASSERT_FALSE(folder.path.empty());
        nlohmann::json d = Play(folder,
                                "store int Velkarn_Level 2\nwait 3\nkey space\nwait 0.5\ndrag " +
                                    std::to_string(c.dragX) + " 0 0.8\nwait 12\n",
                                "");
        ASSERT_TRUE(d.is_object()) << "no dump";
        EXPECT_EQ(d["run"]["IsGamePlay"], true) << "the run started";
        EXPECT_EQ(d["run"]["IsFail"], c.lost);
        if (c.lost)
            EXPECT_EQ(d["crowd"]["size"], 0);
        else
            EXPECT_GT(d["crowd"]["size"].get<int>(), 2) << "the adding gate grew the crowd";
    }
}
