#include <gtest/gtest.h>

#include "enemies/EnemyFootbridge.h"
#include "enemies/EnemyMove.h"
#include "game/enemies/EnemyWorld.h"

namespace {

class EnemyContact : public EnemyWorld {
protected:
    // A dead stickman leaves the team at once and the scene 0.2 s later.
    bool InTeam(const Ref<GameObject>& stickman) const {
        if (!stickman) return false;
        for (const auto& mate : game->TeammateList)
            if (mate.Get() == stickman.Get()) return true;
        return false;
    }
    Ref<GameObject> Join(Vector3 at = {0, 0, 0}) { return Recruit(Stickman0, at).GetGameObject(); }
    static GameObject& Child(GameObject& parent, const char* name) {
        return parent.GetTransform().Find(name)->GetGameObject();
    }
};

// A group of three walks at the crowd: the one in the stickman's lane reaches it and both
// die; the two beside it walk on.
TEST_F(EnemyContact, WalkingGroupKillsTheStickmanItRunsInto) {
    Ref<GameObject> stickman = Join();
    GameObject& group = Spawn("Velkarn/Enemy/EnemyMove1", {0, 0, 6}, 180);
    GameObject& middle = Child(group, "Enemy1");
    Ref<GameObject> left = Child(group, "Enemy0");
    Frames(50);  // 1 s at 3 a second: still 3 apart
    ASSERT_TRUE(InTeam(stickman));
    Frames(100);
    EXPECT_FALSE(InTeam(stickman)) << "the stickman died through UpdateDeadState";
    EXPECT_TRUE(Unit(middle).IsDead());
    EXPECT_TRUE(Unit(middle).rig->isKinematic);
    ASSERT_TRUE(left);
    EXPECT_FALSE(Unit(*left).IsDead());
    EXPECT_LT(left->GetTransform().Position().z, 0) << "the others walked on past";
}

// A bomber does not kill by touch: its blast kills every stickman in reach that has lived
// for more than a second, and is gone 0.1 s later.
TEST_F(EnemyContact, BomberExplodesOnTouchAndItsBlastKillsTheOlderStickmen) {
    struct Case {
        int settleFrames;  // how long the stickmen live before the touch
        bool die;
    };
    const Case cases[] = {{60, true}, {5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settleFrames);
        Ref<GameObject> touched = Join({0, 0, 0});
        Ref<GameObject> near = Join({1.2f, 0, 0});
        Ref<GameObject> far = Join({6, 0, 0});
        Frames(c.settleFrames);
        GameObject& carrier = Create("Carrier");
        carrier.GetTransform().SetPosition({0, 0, 3});
        carrier.GetTransform().SetEulerAngles({0, 180, 0});
        carrier.AddComponent<EnemyMove>().IsMove = true;
        GameObject& bomber = Spawn("Velkarn/Enemy/Enemy2", {0, 0, 3}, 180, &carrier.GetTransform());
        Ref<GameObject> blast = Unit(bomber).Blast;
        Frames(60);
        EXPECT_TRUE(Unit(bomber).IsDead());
        EXPECT_TRUE(Unit(bomber).BlastEffect->ActiveSelf());
        EXPECT_FALSE(blast) << "the blast lasts 0.1 s";
        EXPECT_EQ(InTeam(touched), !c.die);
        EXPECT_EQ(InTeam(near), !c.die);
        EXPECT_TRUE(InTeam(far));
        Destroy(carrier);
        for (const Ref<GameObject>& unit : {touched, near, far})
            if (unit) Destroy(*unit);
        Frames(100);
        game->TeammateList.clear();
    }
}

class Footbridge : public EnemyContact {
protected:
    GameObject& Waiting(Vector3 at) { return Spawn("Velkarn/Enemy/EnemyFootbridge", at, 180); }
    static EnemyFootbridge& Of(GameObject& enemy) { return *enemy.GetComponent<EnemyFootbridge>(); }
};

TEST_F(Footbridge, WaitsThenJumpsThenRunsForward) {
    GameObject& enemy = Waiting({0, 3, 10});
    Frames(20);
    EXPECT_NEAR(enemy.GetTransform().Position().z, 10, 1e-4) << "it waits until woken";
    Of(enemy).IsAttack = true;
    Frames(1);
    EXPECT_TRUE(Of(enemy).IsTiao);
    EXPECT_FALSE(Of(enemy).IsAttack);
    EXPECT_TRUE(Of(enemy).animator->GetBool("tiao"));
    Frames(15);  // the 0.3 s jump is over
    EXPECT_NEAR(enemy.GetTransform().Position().y, 3.5f, 1e-3);
    EXPECT_FALSE(Of(enemy).IsTiao);
    EXPECT_TRUE(Of(enemy).IsMove);
    float z = enemy.GetTransform().Position().z;
    Frames(50);
    EXPECT_NEAR(enemy.GetTransform().Position().z, z - 2.5f, 0.06f) << "2.5 a second along its forward";
}

TEST_F(Footbridge, StopsAtAStickmanOrALayerElevenObjectAndGoesASecondLater) {
    struct Case {
        bool stickman;  // else a wall on layer 11
    };
    for (Case c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.stickman ? "stickman" : "layer 11");
        Ref<GameObject> victim;
        GameObject* wall = nullptr;
        if (c.stickman) {
            victim = Join();
        } else {
            wall = &Create("Wall");
            wall->SetLayer(11);
            wall->AddComponent<BoxCollider>().size = {8, 4, 0.5f};
        }
        GameObject& enemy = Waiting({0, 0, 2});
        Ref<GameObject> alive = enemy;
        Of(enemy).IsAttack = true;
        Frames(60);
        EXPECT_FALSE(Of(enemy).IsMove);
        EXPECT_FALSE(Of(enemy).IsTiao);
        if (c.stickman) {
            EXPECT_FALSE(InTeam(victim));
        }
        Frames(50);
        EXPECT_FALSE(alive) << "gone 1 s after the touch";
        if (wall) Destroy(*wall);
        Frames(20);
        game->TeammateList.clear();
    }
}

}  // namespace
