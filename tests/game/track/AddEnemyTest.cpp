/*
 * Drives the breakable track barriers through bullets and crowd contact, and checks what each
 * variant then does to the enemies it holds. The tests share one pattern: a barrier is placed with
 * chosen hit points, a frame runs, Shoot wears it down, and Touch brings a body into it. Breaking
 * only arms the barrier; the contact that follows starts the iron ball or the vacuum. Outcomes are
 * read from local scales, active flags and the sign text after a counted number of frames, so the
 * expectations depend on the 0.02 s frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/GameManger.h"
#include "game/track/TrackWorld.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/time/FrameRate.h"
#include "track/AddEnemy.h"

namespace {

const char* const BallBarrier = "Velkarn/Prop/AddEnemy/0";
const char* const VacuumBarrier = "Velkarn/Prop/AddEnemy/1";

class Barriers : public TrackWorld {
protected:
    // Hit points are the only thing a case varies; the spot is the same each time, so a loop has
    // to destroy one barrier before placing the next.
    AddEnemy& Place(const char* path, float hp) {
        return TrackWorld::Place<AddEnemy>(path, {0, 0, 4}, [&](AddEnemy& barrier) { barrier.Hp = hp; });
    }

    // Which of the four pieces have shrunk away: "0000" intact, "1111" all gone.
    static std::string Fallen(AddEnemy& barrier) {
        std::string fallen;
        // The test for zero is exact: a piece still shrinking counts as standing, so callers run
        // enough frames for the shrink to end before they read this.
        for (const Ref<Transform>& piece : barrier.board) fallen += piece->LocalScale().x == 0 ? '1' : '0';
        return fallen;
    }

    // A body on `layer` walked up to the barrier's face and a little into it.
    void Touch(int layer) {
        // The body spends one frame outside, at z 2, before it moves to the barrier's z 4, so the
        // contact begins on a known frame. That second frame already counts toward any timing
        // measured after the call.
        GameObject& walker = Walker(layer, {0, 0.9f, 2});
        Frames(1);
        walker.GetTransform().SetPosition({0, 0.9f, 4});
        Frames(1);
        DestroyImmediate(walker);
    }

    static bool AnyActive(const std::vector<Ref<Transform>>& enemies) {
        // Empty references are skipped, and an empty list gives false, so a caller waiting for
        // enemies to vanish must first make sure there are some.
        for (const Ref<Transform>& enemy : enemies)
            if (enemy && enemy->GetGameObject().ActiveSelf()) return true;
        return false;
    }
};

struct WearCase {
    float hp;
    std::vector<std::pair<int, const char*>> after;  // bullets so far, pieces fallen
};

}  // namespace

TEST_F(Barriers, PiecesFallAtEveryQuarterOfTheHitPoints) {
    // The bullet counts are running totals. With 40 hit points a piece goes at 10, 20, 30 and 40,
    // and the counts 9, 19, 29 and 39 pin the last bullet before each fall. With 8 the step is 2,
    // so 5 bullets still show two pieces gone.
    const WearCase cases[] = {
        {40,
         {{9, "0000"},
          {10, "1000"},
          {19, "1000"},
          {20, "1100"},
          {29, "1100"},
          {30, "1110"},
          {39, "1110"},
          {40, "1111"}}},
        {4, {{1, "1000"}, {2, "1100"}, {3, "1110"}, {4, "1111"}}},
        {8, {{1, "0000"}, {2, "1000"}, {4, "1100"}, {5, "1100"}, {6, "1110"}, {8, "1111"}}},
    };
    for (const WearCase& c : cases) {
        SCOPED_TRACE("Hp " + std::to_string(c.hp));
        AddEnemy& barrier = Place(BallBarrier, c.hp);
        Frames(1);
        int shot = 0;
        for (const auto& [bullets, fallen] : c.after) {
            // Only the difference is fired: going from 9 to 10 shoots one bullet.
            Shoot(barrier.GetGameObject(), bullets - shot);
            shot = bullets;
            Frames(6);  // a piece shrinks in 0.1 s
            EXPECT_EQ(Fallen(barrier), fallen) << "after " << bullets << " bullets";
            EXPECT_EQ(barrier.IsBroken(), bullets >= int(c.hp));
        }
        EXPECT_EQ(barrier.textnum->GetText(), "SMASHED");
        Destroy(barrier.GetGameObject());
        Frames(1);
    }
}

TEST_F(Barriers, SignAndBreakReadInTheGamesLanguage) {
    struct Case {
        int chinese;
        const char* sign;
        const char* broken;
    };
    for (const Case c : {Case{0, "SHOOT", "SMASHED"}, Case{1, "射击", "粉碎"}}) {
        for (const char* path : {BallBarrier, VacuumBarrier}) {
            SCOPED_TRACE(std::string(path) + (c.chinese ? " in Chinese" : " in English"));
            // The language is a static shared with other tests, so it is set before the barrier is
            // placed and put back to 0 after the loop.
            GameManger::isChineseVersionID = c.chinese;
            AddEnemy& barrier = Place(path, 2);
            Frames(1);
            EXPECT_EQ(barrier.textnum->GetText(), c.sign);
            Shoot(barrier.GetGameObject(), 2);
            EXPECT_EQ(barrier.textnum->GetText(), c.broken);
            Destroy(barrier.GetGameObject());
            Frames(1);
        }
    }
    GameManger::isChineseVersionID = 0;
}

TEST_F(Barriers, TheCrowdTouchingAnIntactBarrierOnlyHearsIt) {
    for (int layer : {19, 8}) {
        SCOPED_TRACE("layer " + std::to_string(layer));
        AddEnemy& barrier = Place(BallBarrier, 4);
        Frames(1);
        // Three bullets against four hit points leave the barrier one short of breaking.
        Shoot(barrier.GetGameObject(), 3);
        // Stopped first, so that a playing sound afterwards can only come from the touch.
        increase->Stop();
        Touch(layer);
        EXPECT_TRUE(increase->IsPlaying());
        EXPECT_TRUE(barrier.GetComponent<BoxCollider>()->enabled);
        // 1.2 s is longer than the ball's 0.5 s rise and 0.3 s wait, so a sequence started by
        // mistake would show.
        Frames(60);
        EXPECT_TRUE(barrier.EnemyObj->ActiveSelf()) << "the enemies stay to meet the crowd";
        EXPECT_EQ(barrier.IronBall->LocalPosition().y, -2);
        Destroy(barrier.GetGameObject());
        Frames(1);
    }
}

TEST_F(Barriers, BrokenIronBallBarrierCrushesItsEnemiesWhenTheCrowdComes) {
    for (int layer : {19, 8}) {
        SCOPED_TRACE("layer " + std::to_string(layer));
        AddEnemy& barrier = Place(BallBarrier, 4);
        Frames(1);
        Shoot(barrier.GetGameObject(), 4);
        Frames(30);
        EXPECT_TRUE(barrier.EnemyObj->ActiveSelf()) << "nothing happens before the crowd comes";
        increase->Stop();
        Touch(layer);
        EXPECT_TRUE(increase->IsPlaying());
        EXPECT_FALSE(barrier.GetComponent<BoxCollider>()->enabled);
        Transform& ball = *barrier.IronBall;
        Frames(20);  // 0.4 s of the 0.5 s rise
        EXPECT_TRUE(barrier.EnemyObj->ActiveSelf());
        // 26 frames since the touch make 0.52 s, just past the rise and still inside the wait
        // before the shrink.
        Frames(6);
        EXPECT_FLOAT_EQ(ball.LocalPosition().y, 3);
        EXPECT_FALSE(barrier.EnemyObj->ActiveSelf());
        EXPECT_GT(ball.LocalScale().x, 1) << "the ball waits 0.3 s before it shrinks";
        Frames(35);
        EXPECT_EQ(ball.LocalScale(), Vector3(0, 0, 0));
        Destroy(barrier.GetGameObject());
        Frames(1);
    }
}

TEST_F(Barriers, BulletsAfterTheBreakArmNothingMore) {
    AddEnemy& barrier = Place(BallBarrier, 4);
    Frames(1);
    // Six bullets more than the four hit points, to show the surplus changes neither the pieces
    // nor the single run that follows.
    Shoot(barrier.GetGameObject(), 10);
    Frames(6);
    EXPECT_EQ(Fallen(barrier), "1111");
    EXPECT_EQ(barrier.textnum->GetText(), "SMASHED");
    Touch(19);
    Frames(70);
    EXPECT_FALSE(barrier.EnemyObj->ActiveSelf());
    Touch(19);  // the collider is off: nothing runs twice
    EXPECT_EQ(barrier.IronBall->LocalScale(), Vector3(0, 0, 0));
}

TEST_F(Barriers, VacuumPulsesTwiceAndHidesTheEnemiesWhenTheSecondPassReachesTheFifthPart) {
    AddEnemy& barrier = Place(VacuumBarrier, 4);
    Frames(1);
    ASSERT_GE(barrier.VacuumCleaner.size(), 5u);
    ASSERT_FALSE(barrier.Enemy.empty());
    Shoot(barrier.GetGameObject(), 4);
    Vector3 mouth = barrier.MovPos->Position();
    // Measured before the touch, as the yardstick for how far the enemies are drawn in.
    float startDistance = Vec3::Distance(barrier.Enemy[0]->Position(), mouth);
    Touch(19);
    // A part every 0.05 s from the contact, the second pass one wait after the last of the
    // first, its fifth part four waits later; a wait ends on the first 60 Hz frame past it
    // (0.05 s), which a 0.02 s frame replays before its step.
    float wait = FrameRate::ReferenceWait(0.05f);
    // With n parts the first pass takes waits 0 to n - 1, the second starts at n, and its fifth
    // part comes at n + 4; five parts would give nine waits.
    float hideAt = wait * float(barrier.VacuumCleaner.size() + 4);
    // The parts end at scale 1 again, so growth is visible only as the largest scale sampled along
    // the way.
    std::vector<float> peak(barrier.VacuumCleaner.size(), 0);
    // Stays negative if the enemies are never hidden, which then fails the time check below.
    float hiddenAt = -1;
    for (int frame = 1; frame <= 60; ++frame) {
        Frames(1);
        for (size_t i = 0; i < peak.size(); ++i)
            peak[i] = std::max(peak[i], barrier.VacuumCleaner[i]->LocalScale().x);
        if (hiddenAt < 0 && !AnyActive(barrier.Enemy)) hiddenAt = float(frame) * 0.02f;
    }
    for (size_t i = 0; i < peak.size(); ++i) {
        EXPECT_NEAR(peak[i], 1.5f, 1e-3f) << "part " << i << " grows in the first pass";
        EXPECT_EQ(barrier.VacuumCleaner[i]->LocalScale(), Vector3(1, 1, 1))
            << "and shrinks back in the second";
    }
    // The tolerance is one and a half frames, since the hiding is noticed only at whole 0.02 s
    // steps and the touch has already used one.
    EXPECT_NEAR(hiddenAt, hideAt, 0.03f);
    for (const Ref<Transform>& enemy : barrier.Enemy) {
        EXPECT_EQ(enemy->LocalScale(), Vector3(0.5f, 0.5f, 0.5f)) << enemy->GetGameObject().Name();
        // Sucked into the mouth; the bodies piled there push one another apart a little.
        EXPECT_LT(Vec3::Distance(enemy->Position(), mouth), startDistance / 3)
            << enemy->GetGameObject().Name();
    }
}

TEST_F(Barriers, VacuumWithFewerThanFivePartsLeavesTheEnemiesShrunkAtTheMouth) {
    AddEnemy& barrier = Place(VacuumBarrier, 1);
    // Cut to four parts, so the second pass ends before the fifth, the one whose turn hides the
    // enemies; they must still shrink and be drawn in.
    barrier.VacuumCleaner.resize(4);
    Frames(1);
    Shoot(barrier.GetGameObject(), 1);
    Vector3 mouth = barrier.MovPos->Position();
    float startDistance = Vec3::Distance(barrier.Enemy[0]->Position(), mouth);
    Touch(19);
    Frames(100);
    for (const Ref<Transform>& enemy : barrier.Enemy) {
        EXPECT_TRUE(enemy->GetGameObject().ActiveSelf()) << enemy->GetGameObject().Name();
        EXPECT_EQ(enemy->LocalScale(), Vector3(0.5f, 0.5f, 0.5f));
        EXPECT_LT(Vec3::Distance(enemy->Position(), mouth), startDistance / 3);
    }
}
