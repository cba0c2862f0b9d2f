/*
 * Checks how a wave loader turns placeholder children into enemy waves and opens them in order.
 * The first fixture builds loaders by hand and drives them through the level's wave index. The
 * second writes small track levels into a project folder of its own and lets the crowd leader run
 * past the markers, which advance that index. Waves are held inactive until opened, so most checks
 * compare active flags before and after a marker.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "enemies/EndEnemyMove.h"
#include "enemies/EnemyMove.h"
#include "enemies/LoadEnemy.h"
#include "enemies/StopA.h"
#include "game/crowd/RunFixture.h"
#include "game/enemies/EnemyWorld.h"
#include "platform/app/StateDump.h"
#include "track/ObstacleIronBall.h"

namespace {

class EnemyWaves : public EnemyWorld {
protected:
    // A loader with the children `names`, at z = 10, 20, 30 ... and turned by 10, 20, 30 ...
    LoadEnemy& Loader(const std::vector<std::string>& names, std::vector<int> types) {
        GameObject& object = Create("LoadEnemy");
        object.GetTransform().SetPosition({0, 0, 100});
        for (size_t i = 0; i < names.size(); ++i) {
            GameObject& child = Create(names[i], &object.GetTransform());
            // Placement is local to a loader standing at z = 100, so the child at index 3 lands at
            // world z 140. This lets the tests tell local placement from world placement.
            child.GetTransform().SetLocalPosition({1, 0, 10.0f * float(i + 1)});
            child.GetTransform().SetLocalEulerAngles({0, 10.0f * float(i + 1), 0});
            placeholders.push_back(&child);
        }
        // The types are set after the component is added, so the tests run a frame before they
        // look at the waves.
        auto& loader = object.AddComponent<LoadEnemy>();
        loader.EnemyType = std::move(types);
        return loader;
    }
    // Holds the children in creation order, including one named Pos, so its indices can differ
    // from the wave indices.
    std::vector<GameObject*> placeholders;
};

// Types go by wave and not by child: A takes 0 and becomes EnemyMove1, Pos is passed over without
// using up a type, B takes 5 and stays as it is, and C takes 2 and becomes EnemyMove3.
TEST_F(EnemyWaves, EachPlaceholderBecomesItsWaveInactiveWhereItStands) {
    LoadEnemy& loader = Loader({"A", "Pos", "B", "C"}, {0, 5, 2});
    Frames(1);
    ASSERT_EQ(loader.WavenumberobjPos.size(), 3u) << "a child named Pos is never a wave";
    ASSERT_EQ(loader.Wavenumberobj.size(), 3u);
    Transform& first = *loader.Wavenumberobj[0];
    EXPECT_EQ(first.Name(), "EnemyMove1");
    EXPECT_EQ(loader.Wavenumberobj[1].Get(), &placeholders[2]->GetTransform()) << "the placeholder itself";
    Transform& third = *loader.Wavenumberobj[2];
    EXPECT_EQ(third.Name(), "EnemyMove3");
    EXPECT_EQ(first.Parent(), &loader.GetTransform());
    EXPECT_LT(Vec3::Distance(first.Position(), {1, 0, 110}), 1e-4f);
    EXPECT_NEAR(first.LocalEulerAngles().y, 10, 1e-3);
    // C is the third wave but the fourth child, so it keeps that child's place and turn: 100 + 40
    // in z and 40 degrees.
    EXPECT_LT(Vec3::Distance(third.Position(), {1, 0, 140}), 1e-4f);
    EXPECT_NEAR(third.LocalEulerAngles().y, 40, 1e-3);
    EXPECT_FALSE(first.GetGameObject().ActiveSelf());
    EXPECT_FALSE(third.GetGameObject().ActiveSelf());
}

TEST_F(EnemyWaves, OpenEnemyShowsTheWaveOfTheLevelsIndexAndNothingPastTheLast) {
    LoadEnemy& loader = Loader({"A", "B"}, {1, 0});
    // The first wave must start hidden, or the first reading could not prove that OpenEnemy showed
    // it.
    placeholders[0]->SetActive(false);
    Frames(1);
    std::vector<bool> shown;
    for (int w = 0; w < 4; ++w) {
        level->Wavenumber = w;
        ASSERT_TRUE(loader.CallMethod("OpenEnemy")) << "the run driver calls it by name";
        for (const auto& wave : loader.Wavenumberobj) shown.push_back(wave->GetGameObject().ActiveSelf());
    }
    // Read as pairs of first and second wave for indices 0 to 3. Index 0 opens the first, index 1
    // adds the second without hiding the first, and 2 and 3 are past the end and change nothing.
    EXPECT_EQ(shown, (std::vector<bool>{true, false, true, true, true, true, true, true}));
}

// Registration happens as the component is added, with no frame run. A loader that came second is
// not promoted when the first goes: Instance stays null although Second still lives, until a new
// loader is added.
TEST_F(EnemyWaves, TheFirstLoaderStaysRegisteredUntilItGoes) {
    LoadEnemy& first = Loader({}, {});
    GameObject& second = Create("Second");
    second.AddComponent<LoadEnemy>();
    EXPECT_EQ(LoadEnemy::Instance(), &first);
    DestroyImmediate(first.GetGameObject());
    EXPECT_EQ(LoadEnemy::Instance(), nullptr);
    GameObject& third = Create("Third");
    EXPECT_EQ(LoadEnemy::Instance(), nullptr);
    LoadEnemy& next = third.AddComponent<LoadEnemy>();
    EXPECT_EQ(LoadEnemy::Instance(), &next);
}

// A level of our track format in a project folder of its own (the real assets and kinds):
// the run driver opens the waves at their markers as the crowd leader passes them.
class EnemyWavesInALevel : public RunFixture {
protected:
    // The assets are linked and kinds.json is copied into the test's own data folder, so Track can
    // write Level1 without touching the source tree. The folders must exist before the link, the
    // copy and the level file are made.
    EnemyWavesInALevel() {
        namespace fs = std::filesystem;
        std::string project = dataDir + "/project";
        fs::create_directories(project + "/content/levels");
        fs::create_directory_symlink(std::string(VELKARN_SOURCE_DIR) + "/assets", project + "/assets");
        fs::copy_file(std::string(VELKARN_SOURCE_DIR) + "/content/levels/kinds.json",
                      project + "/content/levels/kinds.json");
        Resources::SetRoot(project + "/assets");
        // Three wave markers stand before two groups, so the last marker has nothing left to open.
        Track(R"(moveSpeed 400
segment 300
  at 8 wave
  at 14 wave
  at 20 wave
  at 60 yaw 180 group 0
  at 90 yaw 180 group 2
  at 200 gold
  at 202 camera
  at 203 ends
)");
    }
    // Replaces the whole file, so a test can swap the default level for its own. The tests that do
    // so call this before StartRun or MakeGame.
    void Track(const std::string& text) {
        std::ofstream(dataDir + "/project/content/levels/Level1.track", std::ios::trunc) << text;
    }
    // Needs a registered loader, which is why callers assert Instance first.
    std::vector<Transform*> Waves() {
        std::vector<Transform*> waves;
        for (const auto& wave : LoadEnemy::Instance()->Wavenumberobj) waves.push_back(wave.Get());
        return waves;
    }
};

TEST_F(EnemyWavesInALevel, EachMarkerOpensTheNextWave) {
    StartRun();
    ASSERT_NE(LoadEnemy::Instance(), nullptr) << Resources::LastError();
    std::vector<Transform*> waves = Waves();
    ASSERT_EQ(waves.size(), 2u);
    EXPECT_EQ(waves[0]->Name(), "EnemyMove1");
    EXPECT_EQ(waves[1]->Name(), "EnemyMove3");
    EXPECT_NEAR(waves[0]->Position().z, 60, 0.01f);
    std::vector<std::pair<bool, bool>> seen;  // (first, second) shown, at each marker
    for (float markerZ : {8.0f, 14.0f, 20.0f}) {
        // The frame limit ends the loop if the leader gets stuck, and the assertion after it then
        // fails. Going half a unit past the marker gives the marker time to act.
        for (int frame = 0; frame < 500 && LeaderAt().z < markerZ + 0.5f; ++frame) Frames(1);
        ASSERT_GT(LeaderAt().z, markerZ) << "the leader runs on";
        seen.push_back({waves[0]->GetGameObject().ActiveSelf(), waves[1]->GetGameObject().ActiveSelf()});
    }
    EXPECT_EQ(seen, (std::vector<std::pair<bool, bool>>{{true, false}, {true, true}, {true, true}}));
    EXPECT_EQ(Level().Wavenumber, 3) << "the third marker still advances the index";
    Vector3 walked = waves[0]->Position();
    EXPECT_LT(walked.z, 60) << "an opened group walks at the crowd";
}

// An iron ball is a wave of its own: it stands still and unseen where the level put it
// until its marker, then rolls at the crowd and warns from its side; the next marker
// still opens the next group.
TEST_F(EnemyWavesInALevel, AnIronBallWaitsForItsMarkerThenRollsAtTheCrowd) {
    // Waves follow the order of the placed things along the track: the ball at 60 is wave 0 and
    // the group at 90 is wave 1. Group 0 therefore still gives EnemyMove1, though it is the second
    // wave.
    Track(R"(moveSpeed 400
segment 300
  at 8 wave
  at 14 wave
  at 60 lane 2 ironball 180 1
  at 90 yaw 180 group 0
  at 200 gold
  at 202 camera
  at 203 ends
)");
    StartRun();
    ASSERT_NE(LoadEnemy::Instance(), nullptr) << Resources::LastError();
    std::vector<Transform*> waves = Waves();
    ASSERT_EQ(waves.size(), 2u);
    ASSERT_NE(waves[0]->GetGameObject().GetComponent<ObstacleIronBall>(), nullptr);
    EXPECT_EQ(waves[1]->Name(), "EnemyMove1");
    GameObject& ball = waves[0]->GetGameObject();
    Vector3 placed = ball.GetTransform().Position();
    EXPECT_NEAR(placed.z, 60, 0.01f);
    // A starting value different from the expected 1, so the test can tell a warning not yet given
    // from one that was.
    Level().IronBallPosDir = -1;
    // Stops two units short of the marker at 8, while the ball must still be hidden and in place.
    for (int frame = 0; frame < 500 && LeaderAt().z < 6; ++frame) Frames(1);
    EXPECT_FALSE(ball.ActiveSelf()) << "no ball before its marker";
    EXPECT_EQ(ball.GetTransform().Position(), placed);
    EXPECT_EQ(Level().IronBallPosDir, -1) << "nor its warning";
    for (int frame = 0; frame < 500 && LeaderAt().z < 8.5f; ++frame) Frames(1);
    Frames(2);
    EXPECT_TRUE(ball.ActiveSelf());
    EXPECT_EQ(Level().IronBallPosDir, 1) << "warned from the right";
    EXPECT_FALSE(waves[1]->GetGameObject().ActiveSelf()) << "the group waits for the next marker";
    // Measured once the ball is already rolling: 25 frames are 0.5 s, which at 10 a second is 5
    // units.
    float z = ball.GetTransform().Position().z;
    Frames(25);
    EXPECT_NEAR(ball.GetTransform().Position().z, z - 5, 0.01f) << "10 a second back down the track";
    EXPECT_NEAR(ball.GetTransform().Position().x, placed.x, 0.01f) << "in its own lane";
    for (int frame = 0; frame < 500 && LeaderAt().z < 14.5f; ++frame) Frames(1);
    EXPECT_TRUE(waves[1]->GetGameObject().ActiveSelf()) << "the second marker opened the group";
}

TEST_F(EnemyWavesInALevel, TheDumpCountsTheEnemies) {
    StartRun();
    nlohmann::json enemies = StateDump::Build(engine)["enemies"];
    EXPECT_EQ(enemies["count"], 0) << "the waves wait inactive";
    EXPECT_EQ(enemies["waves"], 2);
    // 9 lies between the markers at 8 and 14, so just the first group is open when the dump is
    // taken again. The wave total does not depend on what is open, while the enemy count goes from
    // 0 to 3.
    for (int frame = 0; frame < 200 && LeaderAt().z < 9; ++frame) Frames(1);
    enemies = StateDump::Build(engine)["enemies"];
    EXPECT_EQ(enemies["count"], 3) << "the first group's three";
    EXPECT_EQ(enemies["Wavenumber"], 1);
}

TEST_F(EnemyWavesInALevel, AStopMarkerWithBattleReleasesTheLevelsFinalBattle) {
    Track(R"(segment 100
  at 50 stop battle
  at 60 battle 1 0 0
  at 80 gold
  at 82 camera
  at 83 ends
)");
    MakeGame();
    // Nobody runs to the marker here. The test looks at what the built stop holds: a single
    // object, which carries the final battle's EndEnemyMove.
    auto* stop = game->LeveObj->GetComponentInChildren<StopA>();
    ASSERT_NE(stop, nullptr) << Resources::LastError();
    ASSERT_EQ(stop->games.size(), 1u);
    EXPECT_NE(stop->games[0]->GetComponent<EndEnemyMove>(), nullptr);
}

}  // namespace
