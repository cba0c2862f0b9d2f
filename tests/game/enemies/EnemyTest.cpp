/*
 * Exercises an enemy's life under fire: losing hit points to bullets, dying, leaving its group and
 * the enemy list, and the gold, sound, colour and log effects that go with it. Each test spawns
 * enemies from the game's templates, runs a frame, then shoots and advances frames until the
 * effect is due. The level controller holds the shared state that the tests set up and read back:
 * the invincible flag, the end gold, the count of fallen gold enemies and the number of death
 * sounds. Timed effects are checked just before and just after they are due, so the frame counts
 * matter.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ads/PlanManager.h"
#include "core/PlayeData.h"
#include "game/enemies/EnemyWorld.h"
#include "platform/log/Log.h"

namespace {

class EnemyUnit : public EnemyWorld {
protected:
    static constexpr const char* CaptureLine = "PlanManager: the screen is captured for sharing";
    // Each search resumes one character past the last match, so overlapping matches would count
    // too.
    static int Count(const std::string& text, const std::string& part) {
        int found = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++found;
        return found;
    }
};

TEST_F(EnemyUnit, BulletsWearItDownToDeath) {
    struct Case {
        const char* path;
        float damage;
        int hitsToDie;
    };
    // The templates' own hit points: Enemy 30, Enemy1 60, the bomber 20, Enemy3 40.
    const Case cases[] = {
        {"Velkarn/Enemy/Enemy", 10, 3}, {"Velkarn/Enemy/Enemy", 30, 1},  {"Velkarn/Enemy/Enemy1", 25, 3},
        {"Velkarn/Enemy/Enemy2", 7, 3}, {"Velkarn/Enemy/Enemy3", 40, 1},
    };
    // Every hit but the last must leave the enemy alive. With 25 a hit, 60 goes to 35, 10 and then
    // -15, so the third kills; the overshoot is why the final check accepts hit points below zero.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " hit by " + std::to_string(c.damage));
        GameObject& enemy = Spawn(c.path, {0, 0, 10});
        Frames(1);
        for (int hit = 1; hit < c.hitsToDie; ++hit) {
            ShootAndWait(enemy, c.damage);
            ASSERT_FALSE(Unit(enemy).IsDead()) << "after hit " << hit;
        }
        ShootAndWait(enemy, c.damage);
        EXPECT_TRUE(Unit(enemy).IsDead());
        EXPECT_LE(Unit(enemy).Hp, 0);
        // The next case spawns its enemy on the same spot, so this one has to be gone first.
        Destroy(enemy);
        Frames(1);
    }
}

TEST_F(EnemyUnit, DeathGreysLaysDownDetachesAndGoesAfterOneAndAHalfSeconds) {
    GameObject& carrier = Create("Carrier");
    GameObject& enemy = Spawn("Velkarn/Enemy/Enemy", {3, 0, 10}, 0, &carrier.GetTransform());
    // Listed by hand, so that the check after death shows a removal.
    game->EnemyList.push_back(&enemy);
    Frames(1);
    Shoot(enemy, 100);
    Frames(1);
    ASSERT_TRUE(Unit(enemy).IsDead());
    EXPECT_EQ(State(enemy), 1);
    EXPECT_EQ(Look(enemy), DeadPath);
    EXPECT_FALSE(Unit(enemy).box->enabled);
    EXPECT_TRUE(Unit(enemy).rig->isKinematic);
    EXPECT_EQ(enemy.GetTransform().Parent(), nullptr) << "a dying enemy leaves its group";
    EXPECT_NEAR(enemy.GetTransform().Position().x, 3, 1e-4) << "and stays where it fell";
    EXPECT_FALSE(Listed(enemy));
    // The handle turns empty once the object is destroyed, which a plain reference could not show.
    Ref<GameObject> body = enemy;
    // Destroying a parent takes its children along, so the body outlasts this only because it was
    // detached.
    Destroy(carrier);
    Frames(60);  // 1.2 s
    EXPECT_TRUE(body) << "the body lies on after its group is gone";
    Frames(20);
    EXPECT_FALSE(body);
}

TEST_F(EnemyUnit, BulletsPassThroughWhileEnemiesAreInvincible) {
    GameObject& enemy = Spawn("Velkarn/Enemy/Enemy", {0, 0, 10});
    Frames(1);
    level->IsEnemyInvincible = true;
    Shoot(enemy, 100, 3);
    Frames(5);
    EXPECT_FALSE(Unit(enemy).IsDead());
    // Full hit points show that the bullets took nothing, not merely that they failed to kill.
    EXPECT_EQ(Unit(enemy).Hp, 30);
    level->IsEnemyInvincible = false;
    ShootAndWait(enemy, 100);
    EXPECT_TRUE(Unit(enemy).IsDead());
}

TEST_F(EnemyUnit, GoldEnemyDrawsFortyEightyOrAHundred) {
    std::set<float> drawn;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        // The draw happens during the spawn or its first frame, so the seed has to be set before
        // both.
        engine.GetRandom().Seed(seed);
        GameObject& enemy = Spawn("Velkarn/Enemy/Enemy4", {0, 0, 10});
        Frames(1);
        drawn.insert(Unit(enemy).Hp);
        DestroyImmediate(enemy);
    }
    // Comparing whole sets checks two things: no other value is drawn, and each of the three turns
    // up within the 40 seeds.
    EXPECT_EQ(drawn, (std::set<float>{40, 80, 100}));
}

TEST_F(EnemyUnit, GoldEnemyOfFortyDiesOnItsSecondTwentyHit) {
    // The loop has no end condition of its own: it returns once a seed has given 40 hit points and
    // been tested, or fails at seed 100.
    for (uint64_t seed = 1;; ++seed) {
        ASSERT_LT(seed, 100u) << "no seed drew 40 hit points";
        engine.GetRandom().Seed(seed);
        GameObject& enemy = Spawn("Velkarn/Enemy/Enemy4", {0, 0, 10});
        Frames(1);
        if (Unit(enemy).Hp != 40) {
            DestroyImmediate(enemy);
            continue;
        }
        ShootAndWait(enemy, 20);
        EXPECT_FALSE(Unit(enemy).IsDead());
        ShootAndWait(enemy, 20);
        EXPECT_TRUE(Unit(enemy).IsDead());
        return;
    }
}

TEST_F(EnemyUnit, FirstGoldEnemySetsTheEndGoldLaterOnesDropACoinEach) {
    PlayeData::SetAddGoldLvl(5);
    // A value unlike the stored level, so that overwriting can be told from adding: 5 is expected,
    // not 42.
    level->EndGold = 37;
    GameObject& effect = Create("EndGoldEffect");
    level->EndGoldEffect = &effect;
    GameObject& coins = Create("EndGoldPos");
    level->EndGoldPos = coins.GetTransform();
    GameObject& first = Spawn("Velkarn/Enemy/Enemy4", {1, 0, 10});
    GameObject& second = Spawn("Velkarn/Enemy/Enemy4", {-2, 0, 14});
    GameObject& third = Spawn("Velkarn/Enemy/Enemy4", {2, 0, 18});
    Frames(1);

    Shoot(first, 100);
    Frames(1);
    EXPECT_EQ(level->EndEnemyDeath, 1);
    EXPECT_EQ(level->EndGold, 5) << "the stored gold level, whatever it was before";
    Vector3 burst = effect.GetTransform().Position();
    EXPECT_NEAR(burst.x, 1, 1e-4);
    EXPECT_NEAR(burst.y, 2, 1e-4);
    EXPECT_NEAR(burst.z, 10, 1e-4);
    EXPECT_EQ(coins.GetTransform().ChildCount(), 0);

    // Both fall in the same frame, each adding one to the gold: 5 becomes 7. The first coin is
    // expected at the second enemy's place, 2 above the ground, so the order of these shots
    // matters.
    Shoot(second, 100);
    Shoot(third, 100);
    Frames(1);
    EXPECT_EQ(level->EndEnemyDeath, 3);
    EXPECT_EQ(level->EndGold, 7);
    ASSERT_EQ(coins.GetTransform().ChildCount(), 2);
    Vector3 coin = coins.GetTransform().GetChild(0)->Position();
    EXPECT_NEAR(coin.x, -2, 1e-4);
    EXPECT_NEAR(coin.y, 2, 1e-4);
    EXPECT_NEAR(coin.z, 14, 1e-4);
}

// The moment the first gold enemy falls is pictured once for sharing; later ones are not.
TEST_F(EnemyUnit, FirstGoldEnemyIsCapturedOnce) {
    LogCapture quiet;  // the plan has no host here, and says so
    Create("PlanManager").AddComponent<PlanManager>();
    GameObject& first = Spawn("Velkarn/Enemy/Enemy4", {1, 0, 10});
    GameObject& second = Spawn("Velkarn/Enemy/Enemy4", {-2, 0, 14});
    Frames(1);
    std::string log;
    {
        // Opened after the set-up, so the text counted below covers just the two deaths.
        LogCapture capture;
        Shoot(first, 100);
        Frames(2);
        Shoot(second, 100);
        Frames(2);
        log = capture.Text();
    }
    // Without this, a second enemy that survived would also leave a single capture line.
    ASSERT_EQ(level->EndEnemyDeath, 2);
    EXPECT_EQ(Count(log, CaptureLine), 1) << log;
}

TEST_F(EnemyUnit, OtherEnemiesPayNoGold) {
    level->EndGold = 3;
    GameObject& enemy = Spawn("Velkarn/Enemy/Enemy", {0, 0, 10});
    Frames(1);
    ShootAndWait(enemy, 100);
    ASSERT_TRUE(Unit(enemy).IsDead());
    EXPECT_EQ(level->EndEnemyDeath, 0);
    EXPECT_EQ(level->EndGold, 3);
}

TEST_F(EnemyUnit, RedEnemyFlashesOnEveryHitAndTurnsRedAgain) {
    GameObject& enemy = Spawn("Velkarn/Enemy/Enemy5", {0, 0, 10});
    Frames(1);
    // Two bullets at once share one flash, yet both cost hit points: with the later shot three
    // points are lost, ending at 57.
    Shoot(enemy, 1, 2);
    Frames(1);
    EXPECT_EQ(Look(enemy), HitPath);
    Frames(9);  // 0.18 s after the hit
    EXPECT_EQ(Look(enemy), HitPath);
    Frames(2);
    EXPECT_EQ(Look(enemy), RedPath);
    // The guard let go at the next step, so a later hit flashes again.
    Shoot(enemy, 1);
    Frames(1);
    EXPECT_EQ(Look(enemy), HitPath);
    Frames(12);
    EXPECT_EQ(Look(enemy), RedPath);
    EXPECT_EQ(Unit(enemy).Hp, 57);
}

TEST_F(EnemyUnit, RedEnemyKilledByItsFlashingHitStaysGrey) {
    GameObject& enemy = Spawn("Velkarn/Enemy/Enemy5", {0, 0, 10});
    Frames(1);
    Shoot(enemy, 100);
    Frames(1);
    ASSERT_TRUE(Unit(enemy).IsDead());
    // 0.4 s is well past the end of a flash, so a return to red would show by now.
    Frames(20);
    EXPECT_EQ(Look(enemy), DeadPath);
}

TEST_F(EnemyUnit, SixDeathSoundsAtMostStartTogether) {
    struct Case {
        int dying;
        bool muted;
        int playing;
    };
    const Case cases[] = {{3, false, 3}, {7, false, 6}, {7, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dying) + (c.muted ? " dying, muted" : " dying"));
        audio->IsCloseAudio = c.muted;
        std::vector<GameObject*> enemies;
        for (int i = 0; i < c.dying; ++i) enemies.push_back(&Spawn("Velkarn/Enemy/Enemy", {3.0f * i, 0, 10}));
        Frames(1);
        for (GameObject* enemy : enemies) Shoot(*enemy, 100);
        Frames(1);
        EXPECT_EQ(level->EnemyDeathAudio, c.playing);
        int sounding = 0;
        // Counts the sound objects really active, to hold the level's counter against them.
        for (GameObject* enemy : enemies)
            for (const auto& sound : Unit(*enemy).Audiodeath) sounding += sound->ActiveSelf();
        EXPECT_EQ(sounding, c.playing);
        Frames(16);  // 0.32 s
        EXPECT_EQ(level->EnemyDeathAudio, 0);
        // Lets the bodies go, 1.5 s after death, before the next case spawns on the same places.
        Frames(70);
    }
}

}  // namespace
