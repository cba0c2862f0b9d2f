/*
 * Checks the life of one final-battle enemy: how it picks a target and runs at it, how bullets,
 * stickmen, walls and blasts end it, and what its death pays, shows and sounds. An enemy stands
 * still until its start flag is set, and it takes its target from game->list, so tests of movement
 * or contact fill both. Tests of bullets leave the enemy standing and put motionless bullets on
 * it. A frame is 0.02 s, and the frame counts are chosen to fall just before or after the delays
 * under test.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/enemies/FinaleWorld.h"
#include "platform/physics/CapsuleCollider.h"

namespace {

using Quillon::SetEnemyMoves;

const char* const Boss = EndEnemyMove::BossPath;
const char* const Bomb = EndEnemyMove::BombPath;
const char* const PuTong = EndEnemyMove::PuTongPath;

class FinalEnemies : public FinaleWorld {
protected:
    // Plain objects at the given x (on the z axis); `gone` ones are destroyed at once.
    std::vector<Ref<GameObject>> Markers(const std::vector<float>& xs, const std::vector<int>& gone = {}) {
        // Destroying after the list is complete leaves empty Refs in it, so the indices in a case
        // still name the same entries.
        std::vector<Ref<GameObject>> list;
        for (float x : xs) {
            GameObject& marker = Create("Marker");
            marker.GetTransform().SetPosition({x, 0, 0});
            list.push_back(&marker);
        }
        for (int index : gone) DestroyImmediate(list[size_t(index)].Get());
        return list;
    }

    // Gives an empty string when the skin has no material, so a comparison fails instead of
    // following a null.
    static std::string MaterialOf(SetEnemyMoves& enemy) {
        return enemy.skin->SharedMaterial() ? enemy.skin->SharedMaterial().Path() : "";
    }
};

TEST_F(FinalEnemies, TargetIsTheNearestLiveEntry) {
    struct Case {
        const char* what;
        std::vector<float> xs;
        std::vector<int> gone;
        std::optional<int> expected;
    };
    // An empty Ref spoils the search wherever it stands: in {9, 2, 1} with the last one gone, the
    // live marker at 2 is not returned either. Nearness is plain distance, so -3 beats 3.5.
    const std::vector<Case> cases = {
        {"the nearest of three", {9, 2, 5}, {}, 1},
        {"distance, not side", {-3, 4, 3.5f}, {}, 0},
        {"a tie keeps the earlier entry", {6, 2, -2}, {}, 1},
        {"an empty list", {}, {}, std::nullopt},
        {"a gone first entry", {9, 2}, {0}, std::nullopt},
        {"a gone later entry spoils the whole search", {9, 2, 1}, {2}, std::nullopt},
        {"one entry", {40}, {}, 0},
    };
    for (const Case& c : cases) {
        std::vector<Ref<GameObject>> list = Markers(c.xs, c.gone);
        // Searches from the origin, so the distance to a marker is the absolute value of its x.
        GameObject* found = SetEnemyMoves::GetTarget(list, {0, 0, 0});
        if (!c.expected) {
            EXPECT_EQ(found, nullptr) << c.what;
        } else {
            EXPECT_EQ(found, list[size_t(*c.expected)].Get()) << c.what;
        }
    }
}

TEST_F(FinalEnemies, ReleasedEnemyRunsAtTheNearestStickman) {
    PlayerManger& far = Recruit(Stickman0, {-6, 0, 0});
    PlayerManger& near = Recruit(Stickman0, {3, 0, 0});
    game->list = {far.GetGameObject(), near.GetGameObject()};
    // The near stickman is 10 away and the far one about 13.5, so a run straight down z at x = 3
    // shows which was picked. The second enemy faces the far one but is not released.
    SetEnemyMoves& enemy = FinalEnemy(PuTong, {3, 0, 10});
    SetEnemyMoves& waiting = FinalEnemy(PuTong, {-6, 0, 10});
    enemy.start = true;
    Frames(25);  // 0.5 s at speed 5
    Vector3 at = enemy.GetTransform().Position();
    // With a speed of 5 the expected z is 10 - 2.5 = 7.5.
    EXPECT_NEAR(at.z, 10 - 0.5f * enemy.speed, 0.2f) << "speed units a second, straight at the near one";
    EXPECT_NEAR(at.x, 3, 0.05f);
    EXPECT_EQ(enemy.animator->GetInteger("State"), 0) << "running";
    EXPECT_LT(Vec3::Distance(waiting.GetTransform().Position(), {-6, 0, 10}), 1e-3f) << "not released: stays";

    // The far stickman is still alive and listed, yet the one empty entry is enough to have the
    // list cleared.
    DestroyImmediate(near.GetGameObject());
    Frames(1);
    EXPECT_TRUE(game->list.empty()) << "a gone stickman in the list loses every target and clears it";
}

TEST_F(FinalEnemies, BulletsWearItDownUnlessTheLevelIsInvincible) {
    struct Case {
        float hp;
        std::vector<float> shots;  // one a step
        bool invincible;
        bool dies;
        float hpLeft;
    };
    // Hp is not held at zero: 10 less a shot of 15 leaves -5. An invincible level leaves Hp
    // untouched, even when a shot of 10 meets an Hp of 5.
    const std::vector<Case> cases = {
        {40, {20}, false, false, 20},    {40, {20, 20}, false, true, 0}, {10, {15}, false, true, -5},
        {40, {20, 20}, true, false, 40}, {5, {10}, true, false, 5},
    };
    float x = 0;
    for (const Case& c : cases) {
        level->IsEnemyInvincible = c.invincible;
        SetEnemyMoves& enemy = FinalEnemy(PuTong, {x, 0, 20}, c.hp);
        // Watches the object without keeping it alive, so it reads false once the enemy is
        // destroyed.
        Ref<GameObject> object = enemy.GetGameObject();
        Frames(1);
        for (float damage : c.shots) {
            GameObject& bullet = Bullet({x, 1, 20}, damage);
            Frames(1);
            // The bullet would stay where it is, so it is taken away and a frame passes before the
            // next one. That makes each shot a contact of its own.
            DestroyImmediate(bullet);
            Frames(1);
        }
        EXPECT_EQ(enemy.IsDeath, c.dies) << "hp " << c.hp << " invincible " << c.invincible;
        EXPECT_FLOAT_EQ(enemy.Hp, c.hpLeft);
        if (c.dies) {
            EXPECT_EQ(MaterialOf(enemy), "Velkarn/Material/hui") << "grey when dead";
            EXPECT_EQ(enemy.animator->GetInteger("State"), 1) << "falls";
            EXPECT_FALSE(enemy.box->enabled) << "no more contacts";
            // 51 frames are 1.02 s, just past the delay.
            Frames(51);
            EXPECT_FALSE(object) << "gone 1 s after death";
        }
        x += 6;
    }
}

TEST_F(FinalEnemies, RedEnemyFlashesOnItsFirstHitOnlyAndStaysGreyWhenKilled) {
    SetEnemyMoves& red = FinalEnemy(PuTong, {0, 0, 20}, 100);
    SetEnemyMoves& killed = FinalEnemy(PuTong, {6, 0, 20}, 5);
    Frames(1);
    GameObject& first = Bullet({0, 1, 20}, 10);
    GameObject& fatal = Bullet({6, 1, 20}, 10);
    Frames(1);
    EXPECT_EQ(MaterialOf(red), "Velkarn/Material/Hit");
    // 12 frames are 0.24 s, just past the flash. The killed enemy was hit in the same frame, so
    // its flash would have ended by now too.
    Frames(12);
    EXPECT_EQ(MaterialOf(red), "Velkarn/Material/大红人") << "the flash lasts 0.2 s";
    EXPECT_EQ(MaterialOf(killed), "Velkarn/Material/hui") << "the flash's end does not make a dead enemy red";
    // The first bullet must go before the second comes, so that the second hit is a new contact.
    // The two hits of 10 take red from 100 to 80.
    DestroyImmediate(first);
    DestroyImmediate(fatal);
    Frames(1);
    Bullet({0, 1, 20}, 10);
    Frames(1);
    EXPECT_EQ(MaterialOf(red), "Velkarn/Material/大红人") << "only the first hit flashes";
    EXPECT_FLOAT_EQ(red.Hp, 80);
}

TEST_F(FinalEnemies, StickmanContactKillsItAndAfterAttackHpTheEnemy) {
    struct Case {
        const char* path;
        int attackHp;
        bool stickmanDies;
        bool enemyDies;
    };
    // An AttackHp of 0 or 1 is used up by one touch, while 3 and 5 outlast it.
    const std::vector<Case> cases = {
        {PuTong, 0, true, true}, {PuTong, 1, true, true}, {PuTong, 3, true, false},
        {Bomb, 1, false, true},  // the bomber only explodes: its blast spares a stickman younger than 1 s
        {Boss, 5, true, false},
    };
    float x = 0;
    for (const Case& c : cases) {
        Ref<GameObject> stickman = Recruit(Stickman0, {x, 0, 0}).GetGameObject();
        game->list = {stickman};
        SetEnemyMoves& enemy = FinalEnemy(c.path, {x, 0, 3});
        enemy.AttackHp = c.attackHp;
        enemy.start = true;
        // 40 frames are 0.8 s, so the stickman is still younger than 1 s when the bomber's blast
        // goes off.
        Frames(40);
        // A stickman counts as dead once it has left TeammateList, even if its object still
        // exists.
        bool alive = stickman && std::find(game->TeammateList.begin(), game->TeammateList.end(), stickman) !=
                                     game->TeammateList.end();
        EXPECT_EQ(!alive, c.stickmanDies) << c.path << " AttackHp " << c.attackHp;
        EXPECT_EQ(enemy.IsDeath, c.enemyDies) << c.path << " AttackHp " << c.attackHp;
        EXPECT_EQ(enemy.enemyboss, 1) << "one touch: then it is a trigger the crowd passes through";
        EXPECT_TRUE(enemy.rig->isKinematic);
        EXPECT_TRUE(enemy.box->isTrigger);
        if (c.enemyDies) {
            EXPECT_TRUE(enemy.setloolak) << "stops facing the leader";
        }
        game->list.clear();
        x += 8;
    }
}

TEST_F(FinalEnemies, BomberTouchExplodesAndTheBlastKillsOlderStickmen) {
    PlayerManger& stickman = Recruit(Stickman0, {0, 0, 0});
    PlayerManger& beside = Recruit(Stickman0, {1.2f, 0, 0});
    Frames(60);  // older than 1 s, so blasts kill them
    // The second stickman is left out of the list, so the bomber aims at the first. The one
    // standing 1.2 to the side shows how far the blast reaches.
    game->list = {stickman.GetGameObject()};
    SetEnemyMoves& bomber = FinalEnemy(Bomb, {0, 0, 3});
    bomber.AttackHp = 1;
    bomber.start = true;
    Frames(40);
    EXPECT_TRUE(bomber.IsDeath);
    EXPECT_TRUE(game->TeammateList.empty()) << "both within the blast";
    EXPECT_TRUE(bomber.BlastEffect->ActiveSelf());
    EXPECT_FALSE(bomber.Blast) << "the blast object is gone 0.1 s later";
    (void)beside;
}

TEST_F(FinalEnemies, QiangWallRemovesItAtOnce) {
    GameObject* wall = Instantiate("Velkarn/LevelParts/Qiang", Vector3{0, 0, 4}, Quat::Identity());
    ASSERT_NE(wall, nullptr);
    Recruit(Stickman0, {0, 0, 0});
    // Without a listed stickman the enemy would have no target and would not run into the wall.
    game->list = {game->TeammateList.back()};
    SetEnemyMoves& enemy = FinalEnemy(PuTong, {0, 0, 8});
    Ref<GameObject> object = enemy.GetGameObject();
    enemy.start = true;
    // 60 frames at speed 5 cover 6 units, enough to carry it from z = 8 past the wall at 4 if
    // nothing stopped it.
    Frames(60);
    EXPECT_FALSE(object) << "destroyed on the wall";
    EXPECT_EQ(game->TeammateList.size(), 1u) << "never reached the crowd";
}

TEST_F(FinalEnemies, GoldEnemiesPayTheEndGold) {
    PlayeData::SetAddGoldLvl(5);
    GiftGoldEffect& burst = EndGoldEffect();
    Frames(10);           // the burst's hidden coins are made
    // The first death sets EndGold to the gold level of 5 whatever it held, and later deaths add
    // one. If the first one added as well, the total would go above 40.
    level->EndGold = 40;  // whatever it was before
    struct Step {
        int endGold;
        int coins;
    };
    // The first death shows the burst and makes no coin of its own; the second and third leave one
    // coin each under EndGoldPos.
    const std::vector<Step> expected = {{5, 0}, {6, 1}, {7, 2}};
    float x = 0;
    for (const Step& step : expected) {
        SetEnemyMoves& boss = FinalEnemy(Boss, {x, 0, 20}, 5);
        Frames(1);
        Bullet({x, 1, 20}, 10);
        Frames(1);
        EXPECT_EQ(level->EndGold, step.endGold);
        EXPECT_EQ(CoinsUnderEndGoldPos(), step.coins);
        EXPECT_EQ(boss.Path, step.coins ? "Gold" : "");
        x += 6;
    }
    EXPECT_EQ(level->EndEnemyDeath, 3);
    Vector3 at = burst.GetTransform().Position();
    // The third boss stood at x = 12, so a burst still at x = 0 proves that later deaths do not
    // move it.
    EXPECT_LT(Vec3::Distance(at, {0, 2, 20}), 1e-4f) << "the burst moved over the first one";
    int shown = 0;
    for (const Ref<Transform>& position : burst.GiftGoldPos) shown += position->GetGameObject().ActiveSelf();
    EXPECT_EQ(shown, int(burst.GiftGoldPos.size())) << "the first death shows the whole pile";
    // Takes the last child as the newest coin, which belongs to the third boss.
    Transform* coin = level->EndGoldPos->GetChild(level->EndGoldPos->ChildCount() - 1);
    EXPECT_LT(Vec3::Distance(coin->Position(), {12, 2, 20}), 0.5f) << "a coin 2 above the third";
}

TEST_F(FinalEnemies, OneDeathPaysOnceThoughTwoBulletsKillInTheSameStep) {
    PlayeData::SetAddGoldLvl(3);
    EndGoldEffect();
    SetEnemyMoves& boss = FinalEnemy(Boss, {0, 0, 20}, 10);
    Frames(1);
    // Either bullet alone is fatal against an Hp of 10, so the second one meets an enemy that is
    // already dead. Were that paid too, EndGold would read 4 and a coin would lie under
    // EndGoldPos.
    Bullet({0, 1, 20}, 10);
    Bullet({0, 1.5f, 20}, 10);
    Frames(1);
    EXPECT_TRUE(boss.IsDeath);
    EXPECT_EQ(level->EndEnemyDeath, 1);
    EXPECT_EQ(level->EndGold, 3);
    EXPECT_EQ(CoinsUnderEndGoldPos(), 0);
}

TEST_F(FinalEnemies, SevenDeathsInOneFrameStartSixSounds) {
    std::vector<SetEnemyMoves*> enemies;
    // Standing 3 apart with a bullet each, so the seven deaths fall in one frame without sharing a
    // bullet.
    for (int i = 0; i < 7; ++i) enemies.push_back(&FinalEnemy(PuTong, {float(i) * 3, 0, 20}, 5));
    Frames(1);
    for (int i = 0; i < 7; ++i) Bullet({float(i) * 3, 1, 20}, 10);
    Frames(1);
    int sounding = 0;
    // Sums over all seven enemies, so the test does not depend on which of them stays silent.
    for (SetEnemyMoves* enemy : enemies)
        for (const Ref<GameObject>& sound : enemy->Audiodeath) sounding += sound->ActiveSelf();
    EXPECT_EQ(sounding, 6);
    EXPECT_EQ(level->EnemyDeathAudio, 6);
    // 16 frames are 0.32 s, after which the counter must be back at zero and free for new sounds.
    Frames(16);
    EXPECT_EQ(level->EnemyDeathAudio, 0) << "each counts for 0.3 s";
}

}  // namespace
