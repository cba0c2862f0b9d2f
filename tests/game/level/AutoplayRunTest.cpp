#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "BotRun.h"
#include "Playthrough.h"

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
    float yaw;               // the heading after the last turn
    float minX, maxX, minZ;  // where the leader must end up: past the last turn
    float maxZ = 1e9f;       // for a last straight that runs south (heading 180)
};

class AutoplayRun : public ::testing::TestWithParam<AutoplayCase> {};

// The bot steers like a finger, and between runs spends its gold as the plain player does
// (Playthrough.h: every level in order, one playthrough for all the cases); a level it cannot
// win, a crowd that leaves the road or misses a turn, or a camera that loses sight of it, shows
// in the run of the level that ended it.
TEST_P(AutoplayRun, TheBotWinsOnTheRoadThroughEveryTurn) {
    const AutoplayCase& c = GetParam();
    const nlohmann::json& d = playthrough::Plain();
    ASSERT_TRUE(d.is_object()) << "no dump";
    ASSERT_TRUE(d["autoplay"].is_array() && !d["autoplay"].empty()) << "no run ended: " << d.dump();
    // The level's last run, and before it only lost ones (a lost level is played again).
    int last = -1;
    for (size_t i = 0; i < d["autoplay"].size(); ++i)
        if (d["autoplay"][i]["level"] == c.level) last = int(i);
    ASSERT_GE(last, 0) << "level " << c.level << " was never played";
    const nlohmann::json& run = d["autoplay"][size_t(last)];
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
    ASSERT_TRUE(camera.is_array() && camera.size() > size_t(last))
        << "no camera samples: " << d["camera"].dump();
    const nlohmann::json& seen = camera[size_t(last)];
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
    ::testing::Values(AutoplayCase{1, 0, -4, 4, 110},          // straight
                      AutoplayCase{2, 90, 60, 80, 68, 76},     // one right turn
                      AutoplayCase{3, 0, -60, -52, 92},        // left, then right
                      AutoplayCase{4, 90, 60, 200, 60},        // barriers
                      AutoplayCase{5, 0, -113, -32, 99},       // blades and a fan
                      AutoplayCase{6, 90, 41, 202, 60},        // enemy waves
                      AutoplayCase{7, 270, -194, -53, 60},     // hammers, final battle
                      AutoplayCase{8, 90, 60, 200, 60},        // the breather
                      AutoplayCase{9, 0, 18, 119, 140},        // swinging and turning
                      AutoplayCase{10, 90, 6, 218, 92},        // everything
                      AutoplayCase{11, 0, -63, -50, 151},      // saws and hammers on an S-bend
                      AutoplayCase{12, 0, -6, 6, 218},         // the long straight: pendulums, the first car
                      AutoplayCase{13, 180, 50, 63, -19, 12},  // U-turn, a footbridge
                      AutoplayCase{14, 270, -133, -103, 64},   // breather, a gun gantry
                      AutoplayCase{15, 0, 105, 118, 105},      // spinning mallets, three turns
                      AutoplayCase{16, 90, 114, 144, 84},      // trapdoors and bumpers, a car out of reach
                      AutoplayCase{17, 0, -86, -74, 111},      // pendulum alley
                      AutoplayCase{18, 0, -64, -51, 150},      // two footbridges
                      AutoplayCase{19, 0, -6, 6, 153},         // breather, a gun gantry
                      AutoplayCase{20, 90, 111, 142, 6},       // the first twenty
                      AutoplayCase{21, 90, 100, 131, 104},     // millstones, a car's group crosses
                      AutoplayCase{22, 0, -91, -78, 149},      // zigzag, four turns
                      AutoplayCase{23, 270, -105, -74, 104},   // four waves
                      AutoplayCase{24, 90, 107, 137, 59},      // breather, a car
                      AutoplayCase{25, 90, 157, 187, -6},      // hammer gauntlet
                      AutoplayCase{26, 270, -16, 15, 66},      // columns and mallets, U-turn
                      AutoplayCase{27, 0, 51, 64, 171},        // guards and trapdoors, a car out of reach
                      AutoplayCase{28, 270, -121, -90, 104},   // heavy barriers
                      AutoplayCase{29, 180, -6, 6, -131, -101},  // breather, southwards
                      AutoplayCase{30, 0, -7, 6, 147},           // four turns, everything
                      AutoplayCase{31, 270, -181, -151, -91},    // fans and millstones, S-bends
                      AutoplayCase{32, 180, -74, -61, 2, 33},    // bridges and waves, U-turn
                      AutoplayCase{33, 0, -126, -114, 99},  // pendulums and columns, a car's group crosses
                      AutoplayCase{34, 90, 63, 93, 64},     // breather
                      AutoplayCase{35, 90, 124, 155, 69},   // the edge gauntlet, a gun gantry
                      AutoplayCase{36, 270, -7, 24, 58},    // pits, bumpers, guards
                      AutoplayCase{37, 90, 15, 46, 106},    // the long road
                      AutoplayCase{38, 180, -96, -84, -137, -106},  // patrolling gates
                      AutoplayCase{39, 0, -6, 6, 147},              // breather, a gun gantry
                      AutoplayCase{40, 0, -98, -85, 67},            // four turns, seven bosses
                      AutoplayCase{41, 270, -111, -80, -116},       // the siege
                      AutoplayCase{42, 0, 75, 87, 150},             // the hardest stretch
                      AutoplayCase{43, 270, -84, -53, 124}),        // the last level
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
