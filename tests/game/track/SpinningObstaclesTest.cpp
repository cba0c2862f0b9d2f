#include <cmath>
#include <vector>

#include "game/track/ObstacleWorld.h"
#include "track/Blade.h"
#include "track/Fan.h"
#include "track/ObstacleMallet.h"
#include "track/RotationObstacle.h"

namespace {

using SpinningObstacles = ObstacleWorld;

Transform& Part(GameObject& obstacle, const char* path) {
    Transform* part = obstacle.GetTransform().Find(path);
    EXPECT_NE(part, nullptr) << path;
    return *part;
}

// The fixed steps each part spends turning before it first stops, and whether it moves
// again `restartAfter` steps later.
struct Circle {
    int steps = 0;
    bool restarted = false;
};

}  // namespace

// The three saws finish their circles at 1.2, 1.44 and 1.8 s, each back where it began,
// and all three set off again 1 s after the slowest.
TEST_F(SpinningObstacles, BladePartsWaitForTheSlowestThenRestartTogether) {
    GameObject& blade = Obstacle("Velkarn/Obstacle/Blade");
    Frames(1);  // started
    const char* names[] = {"Cylinder1", "Cylinder2", "Cylinder3"};
    std::vector<Vector3> start, last;
    for (const char* name : names) start.push_back(Part(blade, name).Position());
    last = start;
    std::vector<int> stoppedAt(3, -1), restartedAt(3, -1);
    for (int step = 1; step <= 160; ++step) {
        Frames(1);
        for (int k = 0; k < 3; ++k) {
            Vector3 now = Part(blade, names[k]).Position();
            bool moved = Vec3::Distance(now, last[size_t(k)]) > 1e-4f;
            if (!moved && stoppedAt[size_t(k)] < 0) stoppedAt[size_t(k)] = step - 1;
            if (moved && stoppedAt[size_t(k)] >= 0 && restartedAt[size_t(k)] < 0)
                restartedAt[size_t(k)] = step;
            last[size_t(k)] = now;
        }
    }
    const int expectedStop[] = {60, 72, 90};  // 1.2 s, 1.44 s, 1.8 s of 0.02 s steps
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(names[k]);
        EXPECT_NEAR(stoppedAt[size_t(k)], expectedStop[k], 1);
        EXPECT_NEAR(restartedAt[size_t(k)], expectedStop[2] + 50, 2) << "1 s after the slowest";
    }
}

TEST_F(SpinningObstacles, BladeTurnsAboutItsDownAxis) {
    GameObject& blade = Obstacle("Velkarn/Obstacle/Blade");
    Frames(1);
    Transform& saw = Part(blade, "Cylinder2");
    float before = Yaw(saw, blade.GetTransform().Position());
    Seconds(0.2f);  // 50 degrees at 250 a second
    float turned = Yaw(saw, blade.GetTransform().Position()) - before;
    EXPECT_NEAR(turned, -50, 1.5f) << "about the down axis a saw's yaw falls";
    EXPECT_NEAR(saw.Position().y, 0.7f, 1e-4f) << "it stays level";
}

// A step that carries a part past 360 degrees ends its circle there; the next circle
// counts from 0 again, so it takes as many steps as the first.
TEST_F(SpinningObstacles, BladeCircleAfterAnOvershootIsAsLongAsTheFirst) {
    engine.GetClock().SetFixedDeltaTime(0.035f);  // 10.5 degrees a step for the fastest part
    GameObject& blade = Obstacle("Velkarn/Obstacle/Blade");
    Transform& saw = Part(blade, "Cylinder1");
    std::vector<int> runs;  // lengths of the spells of turning steps
    Quaternion last = saw.Rotation();
    bool turning = false;
    for (int step = 0; step < 400 && runs.size() < 4; ++step) {  // three whole circles
        Frames(1, 0.035f);
        bool moved = Turned(saw.Rotation(), last) > 1e-3f;
        last = saw.Rotation();
        if (moved) {
            if (!turning) runs.push_back(0);
            ++runs.back();
        }
        turning = moved;
    }
    ASSERT_GE(runs.size(), 4u);
    EXPECT_EQ(runs[0], 35) << "360 / 10.5 rounds up to 35 steps";
    EXPECT_EQ(runs[1], runs[0]);
    EXPECT_EQ(runs[2], runs[0]);
}

// The body slides at MoveSpeed to each waypoint in turn and rests 0.5 s at the last one
// only, while the blade spins at RotateSpeed about the fan's up axis.
TEST_F(SpinningObstacles, FanSlidesThroughItsWaypointsAndRestsAtTheLast) {
    GameObject& fan = Obstacle("Velkarn/Obstacle/Fan");
    Fan& unit = *fan.GetComponent<Fan>();
    GameObject& extra = Create("Pos2", &fan.GetTransform());
    extra.GetTransform().SetLocalPosition({2.5f, 0, 2});
    unit.MovePos.push_back(extra.GetTransform());  // -2.5 -> 2.5 -> (2.5, 2) -> rest -> -2.5
    Transform& body = *unit.Cylinder007;
    Transform& blade = *unit.FanBlade;
    Frames(2);
    std::vector<int> restSteps;
    int still = 0;
    Vector3 last = body.Position();
    for (int step = 0; step < 750; ++step) {
        Quaternion spinBefore = blade.Rotation();
        Frames(1);
        float spun = Turned(blade.Rotation(), spinBefore);
        EXPECT_NEAR(spun, 10, 0.01f) << "500 degrees a second, rest or not";
        float moved = Vec3::Distance(body.Position(), last);
        last = body.Position();
        if (moved < 1e-5f) {
            ++still;
            continue;
        }
        if (still) restSteps.push_back(still);
        still = 0;
        EXPECT_LE(moved, 0.04f + 1e-4f) << "2 units a second";
    }
    // Each pass: 5 units, 2 more, a 0.5 s rest, then 2 + 5.4 back to the first waypoint.
    ASSERT_GE(restSteps.size(), 2u);
    for (int rest : restSteps) EXPECT_NEAR(rest, 25, 1) << "it rests only at the last waypoint, 0.5 s";
    Vector3 up = fan.GetTransform().Up();
    EXPECT_NEAR(Vec3::Dot(blade.Up(), up), 1, 1e-4f) << "the spin keeps the blade level";
}

TEST_F(SpinningObstacles, FanWithoutWaypointsSpinsInPlaceAndSaysWhy) {
    GameObject& fan = Obstacle("Velkarn/Obstacle/Fan");
    Fan& unit = *fan.GetComponent<Fan>();
    unit.MovePos.clear();
    Vector3 at = unit.Cylinder007->Position();
    LogCapture capture;
    Seconds(1);
    EXPECT_NE(capture.Text().find("at least one waypoint"), std::string::npos);
    EXPECT_EQ(unit.Cylinder007->Position(), at);
}

// Mallet types by the axis their part spins about; Speed degrees a second.
TEST_F(SpinningObstacles, MalletSpinsAboutTheAxisItsTypeNames) {
    const struct {
        int type;
        Vector3 axis;  // of the mallet, in its own space; zero: it stays still
    } cases[] = {{1, {0, 1, 0}}, {3, {0, 1, 0}}, {2, {1, 0, 0}}, {0, {0, 0, 0}}, {4, {0, 0, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        GameObject& mallet = Obstacle("Velkarn/Obstacle/ObstacleMallet", {0, 0, 0}, 30);
        ObstacleMallet& unit = *mallet.GetComponent<ObstacleMallet>();
        unit.Type = c.type;
        unit.Speed = 90;
        Frames(1);
        Quaternion before = unit.obj->Rotation();
        Seconds(0.5f);
        Quaternion turn = unit.obj->Rotation() * Quat::Inverse(before);
        if (c.axis == Vector3{0, 0, 0}) {
            EXPECT_NEAR(Quat::Angle(turn, Quat::Identity()), 0, 1e-3f);
        } else {
            Vector3 worldAxis = mallet.GetTransform().TransformDirection(c.axis);
            Quaternion expected = Quat::AngleAxis(45, worldAxis);
            EXPECT_NEAR(Quat::Angle(turn, expected), 0, 0.5f);
        }
        DestroyImmediate(mallet);
    }
}

TEST_F(SpinningObstacles, ColumnsCircleTheCentreAtTheirSpeed) {
    GameObject& columns = Obstacle("Velkarn/Obstacle/RotationObstacle", {1, 0, 3});
    RotationObstacle& unit = *columns.GetComponent<RotationObstacle>();
    Vector3 centre = columns.GetTransform().Position();
    Frames(1);
    float first = Yaw(*unit.Column_1, centre), second = Yaw(*unit.Column_2, centre);
    float radius = Vec3::Distance(unit.Column_1->Position(), centre);
    Seconds(1.8f);  // 90 degrees at 50 a second
    EXPECT_NEAR(std::fmod(Yaw(*unit.Column_1, centre) - first + 360, 360), 90, 1.5f);
    EXPECT_NEAR(std::fmod(Yaw(*unit.Column_2, centre) - second + 360, 360), 90, 1.5f);
    EXPECT_NEAR(Vec3::Distance(unit.Column_1->Position(), centre), radius, 1e-3f);
    EXPECT_NEAR(Vec3::Dot(unit.Column_1->Forward(), Vec3::Right()), 1, 0.03f)
        << "the column turns as it goes";
}
