/*
 * Checks how a spawner turns a wave's comma-separated counts into enemies. The position of a count
 * picks the template, and each enemy made takes the next spawn point of that wave's list and joins
 * the game's EnemyList. IndexPos carries the next point across types and waves, so the order of
 * calls decides who stands where. Bad input is logged while the remaining enemies still appear.
 */
#include <gtest/gtest.h>

#include "enemies/EnemyPos.h"
#include "game/enemies/EnemyWorld.h"
#include "platform/log/Log.h"

namespace {

class EnemySpawner : public EnemyWorld {
protected:
    EnemySpawner() {
        // The object's name is data here: the enemies' Wavenumber is read from it, so it has to be
        // a number.
        GameObject& object = Create("3");
        spawner = &object.AddComponent<EnemyPos>();
        for (int list = 0; list < 2; ++list)
            for (int i = 0; i < 8; ++i) {
                GameObject& point = Create("P" + std::to_string(list) + std::to_string(i));
                // The first list stands at z = 10 and the second at z = 20, eight points each,
                // which leaves room for the running index.
                point.GetTransform().SetPosition({float(i), 0, 10.0f * (list + 1)});
                (list == 0 ? spawner->pos : spawner->pos1).push_back(point.GetTransform());
            }
    }
    // What stands on a spawn point: the enemy template's root name, or "".
    static std::string On(const Ref<Transform>& point) {
        return point->ChildCount() ? point->GetChild(0)->Name() : "";
    }
    EnemyPos* spawner = nullptr;
};

TEST_F(EnemySpawner, AWaveBringsItsCountsOfEachTypeOnItsOwnPoints) {
    // "2,0,1" means two of type 0, none of type 1 and one of type 2, so points 0 and 1 get Enemy
    // and point 2 gets Enemy2.
    spawner->WaveEnemyTypeNum = {"2,0,1", "0,1,0,0,0,1,9"};
    spawner->IsGroup = true;
    spawner->LoadEnemy(0);
    EXPECT_EQ(On(spawner->pos[0]), "Enemy");
    EXPECT_EQ(On(spawner->pos[1]), "Enemy");
    EXPECT_EQ(On(spawner->pos[2]), "Enemy2");
    EXPECT_EQ(On(spawner->pos[3]), "");
    EXPECT_EQ(spawner->IndexPos, 3);
    // The index runs on: wave 1 starts at its list's fourth point; the seventh count has
    // no type and brings nobody.
    spawner->LoadEnemy(1);
    EXPECT_EQ(On(spawner->pos1[2]), "");
    EXPECT_EQ(On(spawner->pos1[3]), "Enemy1");
    EXPECT_EQ(On(spawner->pos1[4]), "Enemy5");
    EXPECT_EQ(On(spawner->pos1[5]), "");
    EXPECT_EQ(spawner->IndexPos, 5);
    ASSERT_EQ(game->EnemyList.size(), 5u);
    for (const auto& made : game->EnemyList) {
        const Enemy& enemy = *made->GetComponent<Enemy>();
        EXPECT_TRUE(enemy.IsGroup);
        EXPECT_EQ(enemy.Wavenumber, 3) << "the spawner's name";
        EXPECT_EQ(made->GetTransform().LocalPosition(), Vec3::Zero());
    }
}

TEST_F(EnemySpawner, TypesFromFiveUpUseTheLastTemplate) {
    const std::pair<int, const char*> cases[] = {{0, "Velkarn/Enemy/Enemy"},
                                                 {1, "Velkarn/Enemy/Enemy1"},
                                                 {4, "Velkarn/Enemy/Enemy4"},
                                                 {5, "Velkarn/Enemy/Enemy5"},
                                                 {9, "Velkarn/Enemy/Enemy5"}};
    // The clamp belongs to the path lookup alone: type 9 maps to Enemy5 here, though LoadEnemy
    // brings nobody for a seventh count.
    for (const auto& [type, path] : cases) EXPECT_EQ(EnemyPos::EnemyPath(type), path) << type;
}

TEST_F(EnemySpawner, AWaveOutsideTheSixListsLeavesItsEnemiesWithoutAParent) {
    // Wave 7, type 3, two enemies. No list belongs to that wave, yet both are made and listed, and
    // the index still moves on by 2.
    spawner->LoadWEnemyType(7, 3, 2);
    ASSERT_EQ(game->EnemyList.size(), 2u);
    for (const auto& made : game->EnemyList) {
        EXPECT_EQ(made->GetTransform().Parent(), nullptr);
        EXPECT_EQ(made->Name(), "Enemy3");
        EXPECT_FALSE(made->GetComponent<Enemy>()->IsGroup);
    }
    EXPECT_EQ(spawner->IndexPos, 2);
}

TEST_F(EnemySpawner, BadCountsAndShortListsAreSaidNotRead) {
    spawner->WaveEnemyTypeNum = {"1,x,1"};
    // With one point left, the first enemy takes point 0 and the one from the third count asks for
    // the absent point 1. It is reported but still spawned.
    spawner->pos.resize(1);
    LogCapture capture;
    spawner->LoadEnemy(0);
    std::string said = capture.Text();
    EXPECT_NE(said.find("'x'"), std::string::npos) << said;
    EXPECT_NE(said.find("spawn point 1"), std::string::npos) << said;
    EXPECT_EQ(game->EnemyList.size(), 2u) << "the good counts still spawn";
}

}  // namespace
