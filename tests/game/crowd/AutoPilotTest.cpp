/*
 * Lets the bot play generated levels and checks when it starts the run and where it steers the
 * leader. The tests write the level first, then build the game and the bot, then step frames and
 * read the leader's x at chosen distances. The bot looks at the current AppSettings and at the
 * crowd list, so both have to be in place before it begins a run.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "RunFixture.h"
#include "crowd/AutoPilot.h"
#include "platform/app/AppSettings.h"
#include "platform/log/Log.h"

class AutoPlay : public RunFixture {
protected:
    AutoPlay() {
        settings.autoplay = true;
        // The address is registered, not a copy, so a test can flip settings.autoplay later and
        // the bot sees it without another call.
        AppSettings::SetCurrent(&settings);
    }
    // The settings are a member of this fixture, so the global pointer has to be cleared before
    // they go.
    ~AutoPlay() override { AppSettings::SetCurrent(nullptr); }

    // The game with the bot, and a crowd of one for the bot to wait for.
    void MakeBotGame() {
        MakeGame();
        Create("AutoPilot").AddComponent<AutoPilot>();
        game->TeammateList.push_back(Create("Stickman"));
    }

    // Runs until the leader is `z` along the track; its x there.
    float XAt(float z) {
        // The frame limit turns a blocked leader into a failed check instead of an endless loop.
        // Since the leader runs forward, calls in one test have to ask for rising distances.
        for (int i = 0; i < 3000 && LeaderAt().z < z; ++i) Frames(1);
        EXPECT_GE(LeaderAt().z, z) << "the run got stuck before " << z;
        return LeaderAt().x;
    }

    AppSettings settings;
};

TEST_F(AutoPlay, StartsTheRunOnlyWithAutoplayAndACrowd) {
    WriteLevel(250);
    MakeGame();
    Create("AutoPilot").AddComponent<AutoPilot>();
    {
        // Lives in its own block so that it records just the wait without a crowd.
        LogCapture capture;
        Frames(400);
        EXPECT_FALSE(game->IsGamePlay) << "an empty crowd would lose at once";
        EXPECT_NE(capture.Text().find("no crowd"), std::string::npos) << "it says what it waits for";
    }
    game->TeammateList.push_back(Create("Stickman"));
    settings.autoplay = false;
    // Longer than the 70 frames that are enough for a start below, so a bot ignoring the setting
    // would be caught.
    Frames(100);
    EXPECT_FALSE(game->IsGamePlay) << "without --autoplay the bot keeps its hands off";
    settings.autoplay = true;
    Frames(70);
    EXPECT_TRUE(game->IsGamePlay) << "a second of the home screen, then the start";
    EXPECT_FALSE(panels["MainPanel"]->ActiveSelf());
    EXPECT_TRUE(panels["BattlePanel"]->ActiveSelf());
}

TEST_F(AutoPlay, SteersAroundAnObstacleAndBackToTheCentre) {
    // A block from x -1 to 4 across the road: the way past it is on the left.
    WriteLevel(250, {{"Block", "obstacle", 15, 1.5f, 5}});
    MakeBotGame();
    float passing = XAt(15);
    // The block's edge is at -1 and the leader's half width is 0.5, so -1.5 is the nearest clear
    // line. The second bound allows one unit more.
    EXPECT_LT(passing, -1.5f) << "the leader's half width clear of the block";
    EXPECT_GT(passing, -2.5f) << "and no further than it needs";
    EXPECT_NEAR(XAt(40), 0, 0.3f) << "back on the centre line once past it";
}

TEST_F(AutoPlay, TakesTheBetterGateOfEachPair) {
    struct Pair {
        const char* left;
        const char* right;
        float side;  // -1 left, +1 right
    };
    // The better side changes between pairs, so holding one side cannot pass. The last row sets
    // money against a loss.
    const Pair pairs[] = {{"+10", "-5", -1}, {"-5", "+3", 1}, {"+2", "+8", 1}, {"$40", "-1", -1}};
    std::vector<Marker> gates;
    float z = 12;
    for (const Pair& pair : pairs) {
        // The distance is part of the name, which keeps the names apart. A board 3 wide centred on
        // 2.5 covers 1 to 4 on its side of the road.
        gates.push_back({"L" + std::to_string(int(z)), "DigitalBoard", z, -2.5f, 3, pair.left});
        gates.push_back({"R" + std::to_string(int(z)), "DigitalBoard", z, 2.5f, 3, pair.right});
        z += 28;
    }
    WriteLevel(250, gates);
    MakeBotGame();
    // Back to the first pair: the same distances are now visited in the order in which the level
    // was written.
    z = 12;
    for (const Pair& pair : pairs) {
        SCOPED_TRACE(std::string(pair.left) + " or " + pair.right);
        float x = XAt(z);
        // Multiplying by the side folds left and right into one range: x -2 at a left gate becomes
        // 2, while a leader on the wrong side comes out negative.
        EXPECT_GT(x * pair.side, 0.75f) << "through the better gate, at " << x;
        EXPECT_LT(x * pair.side, 4) << "inside the road";
        z += 28;
    }
}
