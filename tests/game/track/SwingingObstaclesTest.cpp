#include <cmath>

#include "game/track/ObstacleWorld.h"
#include "platform/tween/Tween.h"
#include "track/Hammer.h"
#include "track/LargePendulum.h"
#include "track/ObstacleIronBall.h"
#include "track/Pinball.h"

namespace {

using SwingingObstacles = ObstacleWorld;

// The pendulum's swing as a signed local z angle.
float Swing(const Transform& pivot) {
    float z = pivot.LocalEulerAngles().z;
    return z > 180 ? z - 360 : z;
}

// The hammer's lean as a signed local x angle.
float Lean(const Transform& hammer) {
    Vector3 up = Quat::Rotate(hammer.LocalRotation(), {0, 1, 0});
    return std::atan2(up.z, up.y) * Mathf::Rad2Deg;
}

}  // namespace

// A swing at an even Speed between -Angle and +Angle, starting from rest at 0 towards +.
TEST_F(SwingingObstacles, PendulumSwingsEvenlyBetweenItsAngles) {
    const struct {
        float angle, speed;
        float toTop;  // seconds from rest to +Angle
    } cases[] = {{30, 30, 1}, {45, 90, 0.5f}, {20, 40, 0.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        GameObject& pendulum = Obstacle("Velkarn/Obstacle/LargePendulum");
        Transform& pivot = *pendulum.GetTransform().Find("Pivot");
        LargePendulum& unit = *pivot.GetGameObject().GetComponent<LargePendulum>();
        unit.Angle = c.angle;
        unit.Speed = c.speed;
        Seconds(c.toTop / 2);
        EXPECT_NEAR(Swing(pivot), c.angle / 2, 1) << "halfway up, evenly";
        Seconds(c.toTop / 2);
        EXPECT_NEAR(Swing(pivot), c.angle, 1) << "+Angle after Angle / Speed";
        Seconds(c.toTop);
        EXPECT_NEAR(Swing(pivot), 0, 1);
        Seconds(c.toTop);
        EXPECT_NEAR(Swing(pivot), -c.angle, 1) << "-Angle two seconds' worth later";
        float lowest = 0, highest = 0;
        for (int i = 0; i < int(4 * c.toTop / 0.02f); ++i) {
            Frames(1);
            lowest = std::min(lowest, Swing(pivot));
            highest = std::max(highest, Swing(pivot));
        }
        EXPECT_NEAR(highest, c.angle, c.speed * 0.02f + 1e-3f) << "never far past its angles";
        EXPECT_NEAR(lowest, -c.angle, c.speed * 0.02f + 1e-3f);
        DestroyImmediate(pendulum);
    }
}

// The first move only settles the hammer upright yet ends with the impact at 0.3 s; after
// that: 0.2 s still, a 1.5 s lift (nothing to lift yet), a 0.3 s slam to its side, impact,
// 0.2 s on the ground, a 1.5 s lift, and round again.
TEST_F(SwingingObstacles, HammerSlamsToItsSideOnItsRhythm) {
    const struct {
        int type;
        float lean;  // of the slammed hammer
        const char* effect;
        const char* idle;
        float effectX;
    } cases[] = {{0, 90, "RightEffetc", "LeftEffetc", 3.4f}, {1, -90, "LeftEffetc", "RightEffetc", -3.4f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        GameObject& hammer = Obstacle("Velkarn/Obstacle/Hammer");
        Hammer& unit = *hammer.GetComponent<Hammer>();
        unit.Type = c.type;
        auto* effect = hammer.GetTransform().Find(c.effect)->GetGameObject().GetComponent<ParticleEffect>();
        auto* idle = hammer.GetTransform().Find(c.idle)->GetGameObject().GetComponent<ParticleEffect>();
        // Each move ends a 60 Hz frame or two after its time: the tween first moves in the
        // 60 Hz frame after it is made, and the delayed call runs after that frame's updates
        // (a 0.02 s frame replays the 60 Hz frames before its step).
        Frames(13);  // 0.26 s
        EXPECT_FALSE(effect->IsPlaying());
        Frames(5);  // 0.36 s
        EXPECT_TRUE(effect->IsPlaying()) << "the first impact, about 0.3 s in";
        EXPECT_NEAR(Lean(*unit.HammerObj), 0, 1e-3f) << "before any slam";
        EXPECT_NEAR(effect->GetTransform().Position().x, c.effectX, 1e-4f);
        Frames(90);  // 2.16 s: 0.2 s still and a 1.5 s lift of nothing are over, the slam is under way
        float during = Lean(*unit.HammerObj);
        EXPECT_GT(std::abs(during), 20);
        EXPECT_LT(std::abs(during), 85);
        Frames(11);  // 2.38 s
        EXPECT_NEAR(Lean(*unit.HammerObj), c.lean, 1e-3f) << "slammed in 0.3 s";
        Frames(6);  // 2.5 s: still down
        EXPECT_NEAR(Lean(*unit.HammerObj), c.lean, 1e-3f);
        Frames(42);  // 3.34 s: halfway up
        float lifting = Lean(*unit.HammerObj);
        EXPECT_GT(std::abs(lifting), 1);
        EXPECT_LT(std::abs(lifting), 45) << "the lift eases out";
        Frames(36);  // 4.06 s: up again
        EXPECT_NEAR(Lean(*unit.HammerObj), 0, 0.1f);
        Frames(18);  // 4.42 s: the next slam has landed
        EXPECT_NEAR(Lean(*unit.HammerObj), c.lean, 1e-3f);
        EXPECT_FALSE(idle->IsAlive()) << "the other side's effect never plays";
        DestroyImmediate(hammer);
    }
}

TEST_F(SwingingObstacles, HammerGoneMidSlamLeavesNothingRunning) {
    GameObject& hammer = Obstacle("Velkarn/Obstacle/Hammer");
    Seconds(2.1f);
    Destroy(hammer);
    Seconds(3);
    EXPECT_EQ(Tween::ActiveCount(), 0) << "its moves die with it";
}

TEST_F(SwingingObstacles, IronBallRollsAlongItsHeadingAndWarnsTheLevel) {
    const struct {
        float angle;
        int side;
        Vector3 heading;
    } cases[] = {{180, 0, {0, 0, -1}}, {90, 1, {1, 0, 0}}, {225, 2, {-0.7071f, 0, -0.7071f}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        level->IsIronBall = false;
        GameObject& ball = Obstacle("Velkarn/Obstacle/ObstacleIronBall", {1, 0, 2}, 40);
        ObstacleIronBall& unit = *ball.GetComponent<ObstacleIronBall>();
        unit.angle = c.angle;
        unit.PosDir = c.side;
        Frames(1);
        EXPECT_TRUE(level->IsIronBall);
        EXPECT_EQ(level->IronBallPosDir, c.side);
        Vector3 from = ball.GetTransform().Position();
        Quaternion spin = unit.angleObj->LocalRotation();
        Seconds(0.5f);
        Vector3 travelled = ball.GetTransform().Position() - from;
        EXPECT_NEAR(Vec3::Distance(travelled, c.heading * 5.0f), 0, 1e-3f) << "10 units a second";
        EXPECT_NEAR(Quat::Angle(unit.angleObj->LocalRotation(), spin), 150, 0.5f) << "300 degrees a second";
        Vector3 axis = Quat::Rotate(unit.angleObj->LocalRotation(), {1, 0, 0});
        EXPECT_NEAR(axis.x, 1, 1e-4f) << "about its own x axis: it rolls";
        DestroyImmediate(ball);
    }
}

// Placed at local height 0 with its top point 3 above: rises at 5, brakes at 5 a second
// once within 2 of the top, falls back and is launched at 5 again.
TEST_F(SwingingObstacles, PinballRisesBrakesFallsAndRelaunches) {
    GameObject& pinball = Obstacle("Velkarn/Obstacle/Pinball");
    Transform& ball = *pinball.GetTransform().Find("Ball");
    Pinball& unit = *ball.GetGameObject().GetComponent<Pinball>();
    float highest = 0;
    bool fell = false, relaunched = false;
    float previous = 0;
    for (int step = 0; step < 300 && !relaunched; ++step) {
        Frames(1);
        float y = ball.LocalPosition().y;
        if (y < 1 - 0.1f && !fell) {
            EXPECT_FLOAT_EQ(unit.MoveSpeed, 5) << "full speed below the braking zone";
        }
        highest = std::max(highest, y);
        if (y < previous) fell = true;
        if (fell && unit.MoveSpeed == 5) relaunched = true;
        previous = y;
    }
    EXPECT_NEAR(highest, 3.5f, 0.1f) << "5 at 1 braked by 5 a second stops 2.5 higher";
    EXPECT_TRUE(fell);
    EXPECT_TRUE(relaunched);
    EXPECT_LE(ball.LocalPosition().y, 0.15f) << "launched again from the road";
    Vector3 at = ball.LocalPosition();
    EXPECT_NEAR(at.x, 0, 1e-4f);
    EXPECT_NEAR(at.z, 0, 1e-4f);
}

TEST_F(SwingingObstacles, PinballWithoutItsTopPointStaysAndSaysWhy) {
    GameObject& pinball = Obstacle("Velkarn/Obstacle/Pinball");
    Transform& ball = *pinball.GetTransform().Find("Ball");
    ball.GetGameObject().GetComponent<Pinball>()->MovePos.resize(1);
    LogCapture capture;
    Seconds(1);
    EXPECT_NE(capture.Text().find("top point"), std::string::npos);
    EXPECT_EQ(ball.LocalPosition().y, 0);
}
