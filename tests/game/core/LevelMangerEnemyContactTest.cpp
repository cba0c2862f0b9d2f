#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "game/level/BotRun.h"

namespace {

// A project of its own (the real assets and kinds) whose only level is one straight with a
// barrier across it at 20 (the enemies it guards just behind) and `more` items, played by the
// real game with the bot steering and a lone stickman at the first attack power.
nlohmann::json PlayBarrierLevel(const RunFolder& folder, const std::string& barrier,
                                const std::string& more) {
    namespace fs = std::filesystem;
    std::string levels = folder.path + "/project/content/levels";
    fs::create_directories(levels);
    fs::create_directory_symlink(std::string(VELKARN_SOURCE_DIR) + "/assets",
                                 folder.path + "/project/assets");
    fs::copy_file(std::string(VELKARN_SOURCE_DIR) + "/content/levels/kinds.json", levels + "/kinds.json");
    std::ofstream(levels + "/Level1.track")
        << "moveSpeed 240\nstart 6\nsegment 200\n  at 20 " << barrier << more
        << "\n  at 100 finish\n  at 103 gold\n  at 105 camera\n"
           "  at 106 ends\n  at 114 ends\n  at 124 endmoney\n"
           "  at 136 endboard\n  at 190 enemy 1\n";
    return Play(folder, "store int Velkarn_Level 1\nwait 120\n",
                "--autoplay-plan 'spend=none tries=1 until=1'", folder.path + "/project/assets");
}

struct BarrierCase {
    const char* name;
    std::string barrier;  // the track item
    std::string more;     // lines of other items
    bool lost;
};

class LevelMangerEnemyContact : public ::testing::TestWithParam<BarrierCase> {};

// The leader's body is wider than the stickman it carries: were it stopped by the enemies
// an intact barrier leaves standing, a lone stickman was held short of them for good (the
// run never ended) or shoved them aside and ran on untouched. The stickman meets them: it
// dies with one, and the run is lost where they stand. A broken barrier takes its enemies
// away, and the same stickman runs on to win.
TEST_P(LevelMangerEnemyContact, ALoneStickmanMeetsTheEnemiesOfAnIntactBarrier) {
    const BarrierCase& c = GetParam();
    RunFolder folder;
    ASSERT_FALSE(folder.path.empty());
    nlohmann::json d = PlayBarrierLevel(folder, c.barrier, c.more);
    ASSERT_TRUE(d.is_object()) << "no dump";
    ASSERT_TRUE(d["autoplay"].is_array() && d["autoplay"].size() == 1)
        << "the run never ended, the leader held at " << d["leader"].dump();
    const nlohmann::json& run = d["autoplay"][0];
    EXPECT_EQ(run["outcome"], c.lost ? "failed" : "won");
    EXPECT_EQ(run["crowd"], c.lost ? 0 : 1);
    float reached = run["leader"][2].get<float>();
    if (c.lost) {
        // The barrier stands at 20, its enemies at 24.4 and 26.
        EXPECT_GT(reached, 20) << "the crowd ran through the barrier";
        EXPECT_LT(reached, 26) << "and died at the enemies behind it";
        EXPECT_LT(run["seconds"].get<float>(), 10) << "where they stand, at once";
    } else {
        EXPECT_GT(reached, 95) << "the crowd reached the finish";
    }
}

// The gates ahead draw the bot to the left, pressing the leader on the corner of the
// middle enemy: that held it for good.
const char* const GatesAhead = "\n  at 34 lane -2 addgate 6\n  at 34 lane 2 subgate 5";

INSTANTIATE_TEST_SUITE_P(
    Barriers, LevelMangerEnemyContact,
    ::testing::Values(BarrierCase{"BallInTheMiddle", "barrier ball 1000", "", true},
                      BarrierCase{"BallOffTheMiddle", "lane 0.8 barrier ball 1000", "", true},
                      BarrierCase{"BallWithGatesAhead", "barrier ball 1000", GatesAhead, true},
                      BarrierCase{"Vacuum", "barrier vacuum 1000", "", true},
                      BarrierCase{"BrokenBall", "lane -0.8 barrier ball 1", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
