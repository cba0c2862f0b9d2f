#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/enemies/FinaleWorld.h"
#include "platform/resources/Instantiate.h"

namespace {

// The final battle's bombers against the crowd, with the game's own templates: a crowd
// laid out by the formation as a run leaves it, the real bomber and the real group.
class FinalBattleBombers : public FinaleWorld {
protected:
    // `count` stickmen on the formation's rings around the origin, old enough for blasts.
    std::vector<Ref<GameObject>> Crowd(int count) {
        std::vector<Ref<GameObject>> crowd;
        for (int i = 0; i < count; ++i) {
            GameObject& slot = Create("Slot", formation->ParentObj.Get());
            formation->ObjList.push_back(&slot);
        }
        formation->OnLoad(count);
        for (const Ref<GameObject>& slot : formation->ObjList) {
            GameObject* stickman = Instantiate(Stickman0, &slot->GetTransform());
            EXPECT_NE(stickman, nullptr) << Resources::LastError();
            game->TeammateList.push_back(stickman);
            crowd.push_back(stickman);
        }
        Frames(60);  // past the second in which a new stickman shrugs blasts off
        return crowd;
    }
    int Standing(const std::vector<Ref<GameObject>>& crowd) const {
        int standing = 0;
        for (const Ref<GameObject>& stickman : crowd)
            for (const Ref<GameObject>& mate : game->TeammateList) standing += mate.Get() == stickman.Get();
        return standing;
    }
};

// A bomber that gets through takes the stickmen around the one it touches, a good bite of
// the crowd, but not the whole crowd: a big crowd lives through one.
TEST_F(FinalBattleBombers, OneThatReachesTheCrowdTakesItsNeighboursNotTheCrowd) {
    const int size = 40;
    std::vector<Ref<GameObject>> crowd = Crowd(size);
    ASSERT_EQ(Standing(crowd), size);
    Quillon::SetEnemyMoves& bomber = FinalEnemy("Velkarn/Enemy/Enemybomb2", {0, 0, 6}, 20);
    game->list = game->TeammateList;
    bomber.start = true;
    Ref<Quillon::SetEnemyMoves> running(&bomber);
    bool wentOff = false;
    for (int frame = 0; frame < 100 && !wentOff; ++frame) {
        Frames(1);
        wentOff = running && running->IsDeath;
    }
    ASSERT_TRUE(wentOff) << "it reached the crowd and went off";
    Frames(10);  // the blast's 0.1 s
    int lost = size - Standing(crowd);
    EXPECT_GE(lost, 4) << "a blast, not a single touch";
    EXPECT_LE(lost, size / 2) << "a blast that takes most of a crowd leaves no fight";
}

// The group's spawn points put its bombers, after its bosses, in the middle lanes, where
// the fire of a crowd running at the group reaches them before the stop marker silences
// it: the crowd is some three wide, and bullets stop at the first enemy in their lane.
TEST_F(FinalBattleBombers, StandInTheMiddleLanesOfTheGroup) {
    struct Case {
        int boss, bomb, normal;
    };
    const Case cases[] = {{1, 1, 4}, {1, 2, 6}, {2, 3, 8}};
    float z = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.boss << " " << c.bomb << " " << c.normal);
        GameObject* made = Instantiate("Velkarn/Enemy/EndEnemyMove", {0, 0, z += 40}, Quat::Identity());
        ASSERT_NE(made, nullptr) << Resources::LastError();
        auto& group = *made->GetComponent<EndEnemyMove>();
        group.bossNum = c.boss;
        group.bombNum = c.bomb;
        group.PuTongNum = c.normal;
        Frames(20);
        ASSERT_EQ(int(group.enemybomb.size()), c.bomb);
        for (const Ref<GameObject>& bomber : group.enemybomb) {
            ASSERT_TRUE(bomber);
            EXPECT_LE(std::fabs(bomber->GetTransform().Position().x), 1.6f) << bomber->Name();
        }
    }
}

}  // namespace
