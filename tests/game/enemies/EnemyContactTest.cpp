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

    // The first enemy of the footbridge obstacle as the level places it, or the enemy's
    // own template; either way facing -z at `at`.
    GameObject& BridgeEnemy(bool onTheBridge, Vector3 at) {
        if (!onTheBridge) return Waiting(at);
        // Far beyond: the crowd of a test never wakes the bridge's other enemies.
        GameObject& bridge = Spawn("Velkarn/Obstacle/Footbridge", at + Vector3{0, 0, 40});
        GameObject& enemy = bridge.GetTransform().Find("Enemies/0")->GetGameObject();
        enemy.GetTransform().SetPosition(at);
        return enemy;
    }

    // A block of `rows` x 3 stickmen, 0.8 apart, its front row at z = 0, walking to +z at
    // the crowd's 4 units a second.
    std::vector<Ref<GameObject>> Crowd(int rows) {
        std::vector<Ref<GameObject>> crowd;
        for (int row = 0; row < rows; ++row)
            for (int column = -1; column <= 1; ++column)
                crowd.push_back(Join({0.8f * float(column), 0, -0.8f * float(row)}));
        return crowd;
    }
    void Walk(int frames) {
        for (int i = 0; i < frames; ++i) {
            Transform& block = *formation->ParentObj;
            block.SetPosition(block.Position() + Vector3{0, 0, 4 * 0.02f});
            Frames(1);
        }
    }
    int Dead(const std::vector<Ref<GameObject>>& crowd) const {
        int dead = 0;
        for (const Ref<GameObject>& stickman : crowd) dead += !InTeam(stickman);
        return dead;
    }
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

// A footbridge enemy takes the crowd's bullets as every enemy does: the bullet stops at it
// and goes back to the pool, its hit points go down, and enough of them kill it on its
// run, where it stays until it is gone. Both the enemy's own template and those on the
// bridge.
TEST_F(Footbridge, EnemiesAreShotDownLikeEveryEnemy) {
    for (bool onTheBridge : {false, true}) {
        SCOPED_TRACE(onTheBridge ? "on the bridge" : "own template");
        GameObject& enemy = BridgeEnemy(onTheBridge, {0, 0, 6});
        ASSERT_TRUE(enemy.CompareTag("Enemy")) << "bullets stop at what is tagged Enemy";
        Enemy* unit = enemy.GetComponent<Enemy>();
        ASSERT_NE(unit, nullptr) << "its hit points and death are the enemy's";
        Ref<GameObject> alive = enemy;
        Of(enemy).IsAttack = true;
        Frames(20);
        ASSERT_TRUE(Of(enemy).IsMove);
        float hp = unit->Hp;
        ASSERT_GT(hp, 10);
        ShootAndWait(enemy, 10);
        EXPECT_FLOAT_EQ(unit->Hp, hp - 10);
        EXPECT_EQ(Out(BulletPath), 0) << "the bullet went back to the pool at the enemy";
        EXPECT_FALSE(unit->IsDead());
        Shoot(enemy, hp);
        Frames(2);
        EXPECT_TRUE(unit->IsDead());
        EXPECT_EQ(Look(enemy), DeadPath);
        Vector3 fell = enemy.GetTransform().Position();
        Frames(25);
        EXPECT_NEAR(Vec3::Distance(enemy.GetTransform().Position(), fell), 0, 1e-4f)
            << "the dead stop running";
        Frames(75);
        EXPECT_FALSE(alive) << "gone after its death";
    }
}

// Woken in front of a walking crowd, an enemy takes the first stickman it runs into with
// it and no other: once dead it is no longer solid to the rows that walk on into it.
TEST_F(Footbridge, EachEnemyKillsOneStickmanOfAWalkingCrowd) {
    for (bool onTheBridge : {false, true}) {
        SCOPED_TRACE(onTheBridge ? "on the bridge" : "own template");
        std::vector<Ref<GameObject>> crowd = Crowd(4);
        GameObject& enemy = BridgeEnemy(onTheBridge, {0, 0, 3});
        Ref<GameObject> alive = enemy;
        Of(enemy).IsAttack = true;
        Walk(120);  // the crowd walks 4.8 on, through the place the enemy fell
        EXPECT_EQ(Dead(crowd), 1);
        EXPECT_FALSE(alive);
        for (const Ref<GameObject>& stickman : crowd)
            if (stickman) Destroy(*stickman);
        formation->ParentObj->SetPosition({0, 0, 0});
        Frames(20);
        game->TeammateList.clear();
    }
}

}  // namespace
