/*
 * Covers which level the controller loads, how a reload replaces it and what a load resets. A test
 * launches the controller, whose first frame loads the stored level, and may then call LoadLevel,
 * which does its work within the call. LiveLevel compares the scene with the controller's own
 * record after a load, so the two cannot drift apart unnoticed. Draws above the last level come
 * from the engine's random generator, which has to be seeded to make them repeatable.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/PlayeData.h"
#include "game/core/GameMangerFixture.h"
#include "platform/log/Log.h"

namespace {

class GameMangerLevels : public GameMangerFixture {
protected:
    // The templates and screens must exist before a controller does, because its first frame
    // already uses them.
    GameMangerLevels() {
        WriteLevels();
        MakeUi();
    }

    // A launch: the controller is made, and its first frame loads the stored level.
    GameManger& Launch() {
        GameManger& game = MakeGame();
        Frames(1);
        return game;
    }

    // The loaded level by what the scene holds, checked against what the controller says.
    int LiveLevel(GameManger& game) {
        std::vector<GameObject*> roots = LevelRoots();
        EXPECT_EQ(roots.size(), 1u) << "level instances in the scene";
        // -1 means there is no single level to report. Returning here also keeps the lines below
        // from indexing an empty list or following an empty reference.
        if (roots.size() != 1 || !game.LeveObj) return -1;
        EXPECT_EQ(roots[0], game.LeveObj.Get());
        EXPECT_EQ(roots[0]->Name(), "Level" + std::to_string(game.LoadedLevelNumber()));
        return game.LoadedLevelNumber();
    }

    // Seeds once, then loads count times. No frame runs in between, so LiveLevel's check for a
    // single root holds only if LoadLevel removes the old level within the call.
    std::vector<int> Draws(GameManger& game, uint64_t seed, int count) {
        engine.GetRandom().Seed(seed);
        std::vector<int> levels;
        for (int i = 0; i < count; ++i) {
            game.LoadLevel();
            levels.push_back(LiveLevel(game));
        }
        return levels;
    }
};

}  // namespace

TEST_F(GameMangerLevels, TheStoredLevelPicksTheTemplate) {
    struct Case {
        int stored;
        int lowest;
        int highest;
    };
    // A stored 0 is raised to 1, numbers up to 43 are used as they are, and from 44 on the level
    // is drawn from 5 to 42. Both ends of a range are given because a draw has no single right
    // answer.
    const Case cases[] = {{0, 1, 1}, {1, 1, 1}, {17, 17, 17}, {43, 43, 43}, {44, 5, 42}, {100, 5, 42}};
    for (const Case& c : cases) {
        PlayeData::SetLevel(c.stored);
        GameManger& game = Launch();
        int level = LiveLevel(game);
        EXPECT_GE(level, c.lowest) << "stored " << c.stored;
        EXPECT_LE(level, c.highest) << "stored " << c.stored;
        // The level and its controller must be gone before the next case, or LiveLevel would count
        // two level roots.
        DestroyImmediate(game.LeveObj.Get());
        DestroyImmediate(game.GetGameObject());
    }
}

TEST_F(GameMangerLevels, AboveTheLastLevelEveryLoadDrawsAgainFromTheSeededRandom) {
    PlayeData::SetLevel(GameManger::LastLevel + 1);
    GameManger& game = Launch();
    // With 38 levels to draw from, two seeds agreeing on all 30 draws by chance is practically
    // impossible.
    std::vector<int> first = Draws(game, 7, 30);
    EXPECT_EQ(Draws(game, 7, 30), first) << "the same seed gives the same levels";
    EXPECT_NE(Draws(game, 8, 30), first) << "another seed gives other levels";
    // Enough draws to see every level of the range, its two ends included, and no other.
    std::vector<int> many = Draws(game, 1, 400);
    // 400 draws over 38 levels give each about ten hits, and the fixed seed makes the outcome the
    // same on every run. The set drops the repeats.
    std::set<int> seen(many.begin(), many.end());
    std::set<int> range;
    for (int n = GameManger::FirstRandomLevel; n <= GameManger::LastRandomLevel; ++n) range.insert(n);
    EXPECT_EQ(seen, range);
}

TEST_F(GameMangerLevels, ReloadingReplacesTheLevelAtOnce) {
    PlayeData::SetLevel(3);
    GameManger& game = Launch();
    // A Ref turns false once its object is destroyed, so this copy tells whether the first level
    // is gone.
    Ref<GameObject> first = game.LeveObj;
    ASSERT_TRUE(first);
    game.LoadLevel();
    // Gone within the call, so the new level's controller is the only one that registered.
    EXPECT_FALSE(first);
    ASSERT_TRUE(game.LeveObj);
    ASSERT_NE(LevelManger::Instance(), nullptr);
    EXPECT_EQ(&LevelManger::Instance()->GetGameObject(), game.LeveObj.Get());
    // This load replaces a level that has not yet had a frame, and the one after Frames(2)
    // replaces a level that has. Neither may leave a second LevelManger behind.
    game.LoadLevel();
    Frames(2);
    game.LoadLevel();
    Frames(1);
    EXPECT_EQ(LiveLevel(game), 3);
    EXPECT_EQ(FindObjectsOfType<LevelManger>(true).size(), 1u);
}

TEST_F(GameMangerLevels, LoadingResetsTheRunAndDestroysCrowdAndEnemies) {
    GameManger& game = Launch();
    Ref<GameObject> stickman = Create("Stickman");
    Ref<GameObject> enemy = Create("Enemy");
    game.TeammateList = {stickman, Create("Stickman 2")};
    game.EnemyList = {enemy};
    // Each run flag is set to the opposite of its reset value, so one that LoadLevel forgets fails
    // the check below.
    game.IsFail = game.IsWin = game.IsGamePlay = game.IsGame = game.IsAddEnd = game.IsPropAms = true;
    game.AmsType = 3;
    game.IsCloseShock = true;  // a switch, not run state
    LevelManger::IsLoad = true;
    game.LoadLevel();
    EXPECT_TRUE(game.TeammateList.empty());
    EXPECT_TRUE(game.EnemyList.empty());
    EXPECT_FALSE(game.IsFail || game.IsWin || game.IsGamePlay || game.IsGame || game.IsAddEnd ||
                 game.IsPropAms);
    EXPECT_EQ(game.AmsType, 0);
    EXPECT_TRUE(game.IsCloseShock);
    EXPECT_FALSE(LevelManger::IsLoad);
    // The lists are empty as soon as the call returns, but the objects are only required to be
    // gone after a frame.
    Frames(1);
    EXPECT_FALSE(stickman);
    EXPECT_FALSE(enemy);
}

TEST_F(GameMangerLevels, AMissingTemplateIsOneErrorAndNoLevel) {
    std::filesystem::remove(dataDir + "/Velkarn/Level/Level9.json");
    PlayeData::SetLevel(9);
    GameManger* game = nullptr;
    {
        LogCapture capture;
        game = &Launch();
        // The extra frames would expose an error that is repeated on every update.
        Frames(3);
        std::string said = capture.Text();
        size_t first = said.find("Velkarn/Level/Level9");
        EXPECT_NE(first, std::string::npos) << said;
        // The search resumes at the end of the line with the first hit, because a single message
        // may name the path more than once.
        EXPECT_EQ(said.find("Velkarn/Level/Level9", said.find('\n', first)), std::string::npos)
            << "one line names the level:\n"
            << said;
    }
    EXPECT_FALSE(game->LeveObj);
    EXPECT_TRUE(LevelRoots().empty());
    // The failed load does not stop the rest of the start: the loading screen still shows, and a
    // later load with an existing template works.
    EXPECT_TRUE(Showing("LoadPanel"));
    PlayeData::SetLevel(10);
    game->LoadLevel();
    EXPECT_EQ(LiveLevel(*game), 10);
}

TEST_F(GameMangerLevels, SetDieDestroysEveryTaggedEnemy) {
    GameManger& game = Launch();
    std::vector<Ref<GameObject>> enemies;
    for (int i = 0; i < 3; ++i) {
        GameObject& enemy = Create("Enemy " + std::to_string(i));
        enemy.SetTag("Enemy");
        enemies.push_back(enemy);
    }
    Ref<GameObject> stickman = Create("Stickman");
    stickman->SetTag("Player");
    // These enemies were never put in EnemyList, so SetDie has to find them by their tag. The
    // Player object shows that nothing else is taken.
    game.SetDie();
    EXPECT_EQ(game.enemys.size(), 3u);
    Frames(1);
    for (const Ref<GameObject>& enemy : enemies) EXPECT_FALSE(enemy);
    EXPECT_TRUE(stickman);
}
