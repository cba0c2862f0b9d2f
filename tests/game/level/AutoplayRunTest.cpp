#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "BotRun.h"

namespace {

// `level` steered by a finger from a fresh data folder: the start key, then `drags`, then
// `seconds` of running; the dump at the end, null when the run left none.
nlohmann::json Steer(int level, const std::string& drags, int seconds) {
    RunFolder folder;
    if (folder.path.empty()) {
        ADD_FAILURE() << "no scratch folder for the run";
        return {};
    }
    return Play(folder,
                "store int Velkarn_Level " + std::to_string(level) + "\nwait 3\nkey space\nwait 0.5\n" +
                    drags + "wait " + std::to_string(seconds) + "\n",
                "");
}

// The run was lost with the whole crowd, or it goes on with more than `grown` stickmen.
void ExpectOutcome(const nlohmann::json& d, bool lost, int grown) {
    ASSERT_TRUE(d.is_object()) << "no dump";
    EXPECT_EQ(d["run"]["IsGamePlay"], true) << "the run started";
    EXPECT_EQ(d["run"]["IsFail"], lost);
    if (lost)
        EXPECT_EQ(d["crowd"]["size"], 0);
    else
        EXPECT_GT(d["crowd"]["size"].get<int>(), grown) << "the better gates grew the crowd";
}

}  // namespace

struct AutoplayCase {
    int level;
    int seconds;             // game time the level needs, with the payout
    float yaw;               // the heading after the last turn
    float minX, maxX, minZ;  // where the leader must end up: past the last turn
    float maxZ = 1e9f;       // for a last straight that runs south (heading 180)
};

class AutoplayRun : public ::testing::TestWithParam<AutoplayCase> {};

// The bot steers like a finger; a level it cannot win, a crowd that leaves the road or
// misses a turn, or a camera that loses sight of it, shows in the dump. One level a test,
// so the runs share the cores.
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
    EXPECT_LE(z, c.maxZ);
    // Every half second of the run the camera showed the leader inside the picture's middle
    // with no scenery between, and had no scenery to hide to keep it so.
    const nlohmann::json& camera = d["camera"]["runs"];
    ASSERT_TRUE(camera.is_array() && !camera.empty()) << "no camera samples: " << d["camera"].dump();
    const nlohmann::json& seen = camera[0];
    EXPECT_EQ(seen["level"], c.level);
    EXPECT_GT(seen["samples"].get<int>(), 2 * 20) << "a run of at least 20 s, sampled twice a second";
    EXPECT_EQ(seen["offScreen"], 0) << "worst: " << seen["worst"].dump();
    EXPECT_EQ(seen["occluded"], 0) << "first: " << seen["firstOccluded"].dump();
    EXPECT_EQ(seen["faded"], 0) << "first: " << seen["firstOccluded"].dump();
    // From the finish line to the outcome the end view kept the fighting crowd in the picture.
    EXPECT_GT(seen["endSamples"].get<int>(), 0) << "the end view was watched";
    EXPECT_EQ(seen["endOffScreen"], 0) << "farthest out: " << seen["endWorst"].dump();
}

INSTANTIATE_TEST_SUITE_P(
    Levels, AutoplayRun,
    ::testing::Values(AutoplayCase{1, 60, 0, -4, 4, 110},       // straight
                      AutoplayCase{2, 60, 90, 60, 80, 68, 76},  // one right turn
                      AutoplayCase{3, 60, 0, -60, -52, 92},     // left, then right
                      AutoplayCase{4, 75, 90, 60, 200, 60},     // barriers
                      AutoplayCase{5, 75, 0, -120, -40, 120},   // blades and a fan
                      AutoplayCase{6, 75, 90, 60, 220, 60},     // enemy waves
                      AutoplayCase{7, 75, 270, -200, -60, 60},  // hammers, final battle
                      AutoplayCase{8, 75, 90, 60, 200, 60},     // the breather
                      AutoplayCase{9, 100, 0, 50, 150, 180},    // swinging and turning
                      AutoplayCase{10, 130, 90, 40, 250, 150},  // everything
                      AutoplayCase{11, 85, 0, -66, -54, 156},   // saws and hammers on an S-bend
                      AutoplayCase{12, 92, 0, -6, 6, 218},      // the long straight: pendulums, the first car
                      AutoplayCase{13, 95, 180, 64, 76, -36, -6},  // U-turn, a footbridge
                      AutoplayCase{14, 71, 270, -133, -103, 64},   // breather, a gun gantry
                      AutoplayCase{15, 90, 0, 114, 126, 124},      // spinning mallets, three turns
                      AutoplayCase{16, 92, 90, 147, 177, 84},     // trapdoors and bumpers, a car out of reach
                      AutoplayCase{17, 80, 0, -86, -74, 117},     // pendulum alley
                      AutoplayCase{18, 90, 0, -76, -64, 163},     // two footbridges
                      AutoplayCase{19, 71, 0, -6, 6, 153},        // breather, a gun gantry
                      AutoplayCase{20, 90, 90, 136, 166, -6},     // the first twenty
                      AutoplayCase{21, 95, 90, 135, 165, 104},    // millstones, a car's group crosses
                      AutoplayCase{22, 90, 0, -106, -94, 167},    // zigzag, four turns
                      AutoplayCase{23, 80, 270, -117, -87, 104},  // four waves
                      AutoplayCase{24, 70, 90, 107, 137, 59},     // breather, a car
                      AutoplayCase{25, 75, 90, 157, 187, -6},     // hammer gauntlet
                      AutoplayCase{26, 85, 270, -20, 10, 74},     // columns and mallets, U-turn
                      AutoplayCase{27, 97, 0, 69, 81, 197},       // guards and trapdoors, a car out of reach
                      AutoplayCase{28, 85, 270, -129, -99, 104},  // heavy barriers
                      AutoplayCase{29, 55, 180, -6, 6, -131, -101},  // breather, southwards
                      AutoplayCase{30, 95, 0, -11, 1, 170},          // four turns, everything
                      AutoplayCase{31, 90, 270, -201, -171, -106},   // fans and millstones, S-bends
                      AutoplayCase{32, 90, 180, -91, -79, -9, 21},   // bridges and waves, U-turn
                      AutoplayCase{33, 100, 0, -126, -114,
                                   145},                       // pendulums and columns, a car's group crosses
                      AutoplayCase{34, 60, 90, 63, 93, 64},    // breather
                      AutoplayCase{35, 96, 90, 165, 195, 69},  // the edge gauntlet, a gun gantry
                      AutoplayCase{36, 90, 270, -18, 12, 74},  // pits, bumpers, guards
                      AutoplayCase{37, 95, 90, 17, 47, 119},   // the long road
                      AutoplayCase{38, 85, 180, -96, -84, -147, -117},  // patrolling gates
                      AutoplayCase{39, 66, 0, -6, 6, 147},              // breather, a gun gantry
                      AutoplayCase{40, 95, 0, -116, -104, 68},          // four turns, four bosses
                      AutoplayCase{41, 85, 270, -127, -97, -116},       // the siege
                      AutoplayCase{42, 95, 0, 94, 106, 177},            // the hardest stretch
                      AutoplayCase{43, 95, 270, -91, -61, 137}),        // the last level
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
        ExpectOutcome(Steer(2, "drag " + std::to_string(c.dragX) + " 0 0.8\n", 12), c.lost, 2);
    }
}

// Level 1's first pair, "+1" on the right and "+5" on the left, stands so close that a
// crowd of one running straight on touches both: it must come out with what the worse
// gate gives, never the better one, and a finger into either gate gets that gate's number.
TEST(SteeringChoice, RunningStraightThroughLevelOnesFirstPairTakesTheWorseGate) {
    struct Case {
        const char* name;
        const char* drag;
        int crowd;  // past the pair, before the next
    };
    const Case cases[] = {{"straight", "", 2},
                          {"into the right gate", "drag 150 0 0.8\n", 2},
                          {"into the left gate", "drag -150 0 0.8\n", 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nlohmann::json d = Steer(1, c.drag, 4);
        ASSERT_TRUE(d.is_object()) << "no dump";
        EXPECT_EQ(d["run"]["IsGamePlay"], true) << "the run started";
        EXPECT_EQ(d["crowd"]["size"], c.crowd);
    }
}

// Level 41 hands a crowd of one its first gate; the gates after it decide. A finger that
// keeps to the worse side (a loss, then gold over stickmen, then the next loss) has too
// few left for the last gate before the turn; one that crosses to the better gates
// reaches the turn with a grown crowd. Both take the same first gate and run as long.
TEST(SteeringChoice, LevelFortyOneIsLostOnItsWorseGatesAfterTheFirstAndKeptOnTheBetterOnes) {
    struct Case {
        const char* name;
        std::string drags;  // from the start: into the first gate, then across
        bool lost;
    };
    const Case cases[] = {
        {"worse gates", "drag -150 0 0.8\nwait 10.5\ndrag 300 0 0.8\nwait 4\ndrag -300 0 0.8\n", true},
        {"better gates", "drag -150 0 0.8\nwait 3\ndrag 300 0 0.8\nwait 12.3\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nlohmann::json d = Steer(41, c.drags, 9);
        ASSERT_TRUE(d.is_object()) << "no dump";
        EXPECT_EQ(d["level"]["number"], 41) << "the level is there to play";
        ExpectOutcome(d, c.lost, 10);
    }
}
