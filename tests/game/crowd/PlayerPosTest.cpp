/*
 * Drives the crowd leader through a small generated level and checks how far it moves, what the
 * markers on the track do to it, and how the camera and the shooting switch respond. A test writes
 * the level template first, because the game controller loads it in its first frame, and then
 * steps frames of 0.02 s. Moves are mostly measured between two readings of the leader's position,
 * so the few frames spent on starting the run don't matter. Expected distances come from the speed
 * and the step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "RunFixture.h"
#include "platform/time/Time.h"

namespace {

// Hears the crowd's shooting switch on the event bus.
class ShootingProbe : public Behaviour {
public:
    // One event as heard. The time is kept beside the argument so that a test can check the delay
    // between switching off and on.
    struct Heard {
        int arg;
        float at;
    };
    std::vector<Heard> heard;
    void Awake() override { EventUtil::AddListener(EventEnum::StopShooting, *this, &ShootingProbe::Hear); }
    // An event without an argument is stored as -1, which keeps it apart from the 0 and 1 the
    // tests expect.
    void Hear(EventArg arg) { heard.push_back({arg.value_or(-1), Time::GetTime()}); }
};

// Brings the angle into the range from 0 up to 360, so a left turn reported as -90 reads 270.
// Angles below -360 would stay negative.
float Yaw(const Transform& t) {
    return std::fmod(t.LocalEulerAngles().y + 360.0f, 360.0f);
}

}  // namespace

class RunDriver : public RunFixture {
protected:
    // Runs frames until `done` holds; false when it did not within `limit` frames.
    bool RunUntil(const std::function<bool()>& done, int limit) {
        // The condition is tested before each frame, so no further frame runs once it holds. The
        // check after the loop covers the last frame: a limit of 40 means up to 41 tests over 40
        // frames.
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
};

TEST_F(RunDriver, ForwardMoveIsSpeedTimesTheStepSquaredPerStep) {
    WriteLevel(6);
    StartRun();
    // The speed changes during one run. At 500 a step covers 500 * 0.02 * 0.02 = 0.2, so 50 steps
    // make 10 units; at 6 they make only 0.12, hence the tight tolerance.
    for (float speed : {6.0f, 250.0f, 500.0f}) {
        SCOPED_TRACE(speed);
        Leader().moveSpeed = speed;
        Vector3 from = LeaderAt();
        Frames(50);
        Vector3 to = LeaderAt();
        EXPECT_NEAR(to.z - from.z, 50 * speed * Step * Step, 1e-3f);
        EXPECT_NEAR(to.x, from.x, 1e-4f) << "no steering, no sideways move";
        EXPECT_NEAR(to.y, 0, 0.02f) << "the leader stays on the floor";
    }
}

TEST_F(RunDriver, RunStateDecidesWhichMovesHappen) {
    struct Case {
        const char* state;
        bool playing;
        bool failed;
        bool ended;
        bool forward;
        bool sideways;
    };
    const Case cases[] = {
        {"waiting for the start", false, false, false, false, true},
        {"running", true, false, false, true, true},
        {"failed", true, true, false, false, false},
        {"past the finish line", true, false, true, false, false},
    };
    WriteLevel(250);
    StartRun();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        game->IsGamePlay = c.playing;
        game->IsFail = c.failed;
        Level().PlayerIsEnd = c.ended;
        Vector3 from = LeaderAt();
        PressAndDrag({20, 0}, 5);  // the finger drags right while the state holds
        Vector3 to = LeaderAt();
        // At 250 a step is 0.1, so the press and the five drag frames carry a running leader about
        // 0.6, well over the 0.1 that counts as a move.
        EXPECT_EQ(to.z - from.z > 0.1f, c.forward) << "moved forward by " << to.z - from.z;
        EXPECT_EQ(to.x - from.x > 0.1f, c.sideways) << "moved sideways by " << to.x - from.x;
        // Lifting the finger and going back to x 0 keep this case's drag and sideways offset out
        // of the next one.
        Lift();
        Leader().GetTransform().SetPosition({0, 0, to.z});
    }
}

TEST_F(RunDriver, SidewaysMoveIsSlideSpeedTimesTheStepSquaredAndStopsAtTheTrackSide) {
    WriteLevel(0);
    StartRun();
    Leader().SetSlideSpeed(1000);
    Leader().Dir = {-1, 0, 0};
    Frames(5);
    EXPECT_NEAR(LeaderAt().x, -5 * 1000 * Step * Step, 1e-3f) << "(-1, 0, 0) steers left";
    // At 0.4 a step, 40 more steps would add 16 units, so only the wall can hold the leader at -6
    // + 0.5 = -5.5.
    Frames(40);
    EXPECT_NEAR(LeaderAt().x, -5.5f, 0.1f) << "the wall at -6 stops a leader of radius 0.5";
    Leader().Dir = {0, 0, 0};
    Vector3 held = LeaderAt();
    Frames(5);
    EXPECT_NEAR(LeaderAt().x, held.x, 1e-4f) << "no direction, no sideways move";
}

struct TurnCase {
    // Becomes the test's name suffix, for which gtest wants ASCII letters and digits; four of the
    // marker names have none.
    const char* label;
    const char* marker;
    int dir;
    float yaw;
    float speedAfter;
};

class RunDriverTurn : public RunDriver, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(RunDriverTurn, MarkerTurnsTheLeaderPausesShootingAndMovesTheCamera) {
    const TurnCase& c = GetParam();
    WriteLevel(250, {{c.marker, "LevelTurnDetection", 2}});
    CameraFollow::dir = 0;
    StartRun();
    // The probe joins once the run has begun, so the counts below cover only events raised from
    // here on.
    auto& probe = Create("Probe").AddComponent<ShootingProbe>();
    CameraFollow::dir = 7;  // a value no marker gives, to see whether the turn writes it
    ASSERT_TRUE(RunUntil([&] { return FindInLevel(c.marker) == nullptr; }, 40))
        << "the marker is taken and goes";
    float turnedAt = Time::GetTime();
    EXPECT_EQ(Leader().moveSpeed, 500);
    EXPECT_FALSE(Level().IsUpAttack) << "stickmen stop attacking during the turn";
    EXPECT_FALSE(game->BulletPar->GetGameObject().ActiveSelf()) << "bullets in flight vanish";
    ASSERT_EQ(probe.heard.size(), 1u);
    EXPECT_EQ(probe.heard[0].arg, 1);
    EXPECT_EQ(CameraFollow::dir, c.dir);

    // The 80 frames are 1.6 s, long enough for the whole turn. Peaks are sampled every frame
    // because both values overshoot and have come down again by the end.
    float peakFieldOfView = 0, peakHeight = 0;
    for (int i = 0; i < 80; ++i) {
        Frames(1);
        peakFieldOfView = std::max(peakFieldOfView, camera->fieldOfView);
        peakHeight = std::max(peakHeight, rig->distanceUp);
    }
    EXPECT_NEAR(Yaw(Leader().GetTransform()), c.yaw, 0.01f);
    EXPECT_EQ(Leader().moveSpeed, c.speedAfter);
    EXPECT_NEAR(peakFieldOfView, 65, 0.5f);
    EXPECT_NEAR(peakHeight, 13, 0.1f);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 60) << "the view ends at 60 degrees";
    EXPECT_FLOAT_EQ(rig->distanceUp, 11.22f) << "and the height at 11.22";
    EXPECT_TRUE(game->BulletPar->GetGameObject().ActiveSelf()) << "the camera brings the bullets back";
    ASSERT_EQ(probe.heard.size(), 2u) << "shooting is switched on again";
    EXPECT_EQ(probe.heard[1].arg, 0);
    // That is 0.65 + 0.1 = 0.75 s, with a tolerance of about two frames either way.
    EXPECT_NEAR(probe.heard[1].at - turnedAt, 1.3f * 0.5f + 0.1f, 0.05f) << "half the turn, then 0.1 s";
}

INSTANTIATE_TEST_SUITE_P(RunDriver, RunDriverTurn,
                         ::testing::Values(TurnCase{"Up", "上", 0, 0, 200},
                                           TurnCase{"Down", "下", 1, 180, 200},
                                           TurnCase{"Left", "左", 2, 270, 200},
                                           TurnCase{"Right", "右", 3, 90, 200},
                                           TurnCase{"OtherName", "coud", 7, 0, 500}),
                         [](const ::testing::TestParamInfo<TurnCase>& info) { return info.param.label; });

TEST_F(RunDriver, TurnMarkersWithinFiveSecondsOfATurnArePassedBy) {
    // At 500 the leader covers 10 units a second: the second marker 0.6 s after the first,
    // the third well after 5 s.
    WriteLevel(250, {{"coud", "LevelTurnDetection", 2},
                     {"second", "LevelTurnDetection", 8},
                     {"third", "LevelTurnDetection", 70}});
    StartRun();
    ASSERT_TRUE(RunUntil([&] { return FindInLevel("coud") == nullptr; }, 40));
    // The first marker's name gives no direction, so the leader keeps heading along +z at 500, and
    // z > 12 means it is past the second marker at 8.
    ASSERT_TRUE(RunUntil([&] { return LeaderAt().z > 12; }, 100));
    EXPECT_NE(FindInLevel("second"), nullptr) << "passed by, it stays in the level";
    Leader().moveSpeed = 1;  // a slower crowd than 500 shows that no turn slowed it again
    Frames(1);
    EXPECT_EQ(Leader().moveSpeed, 1);
    // At speed 1 a step is 0.0004, so 500 has to come back: the next 60 units then take about 300
    // of the 400 frames.
    Leader().moveSpeed = 500;
    ASSERT_TRUE(RunUntil([&] { return LeaderAt().z > 72; }, 400));
    EXPECT_EQ(FindInLevel("third"), nullptr) << "five seconds later markers are taken again";
}

TEST_F(RunDriver, SteeringPausesForOneSecondAfterATurn) {
    WriteLevel(250, {{"coud", "LevelTurnDetection", 2}});
    StartRun();
    Leader().SetSlideSpeed(100);  // 0.04 a step
    Leader().Dir = {1, 0, 0};
    ASSERT_TRUE(RunUntil([&] { return FindInLevel("coud") == nullptr; }, 40));
    float x = LeaderAt().x;
    EXPECT_GT(x, 0.1f) << "steering worked before the marker";
    // 49 frames are 0.98 s, just inside the pause. Ten more reach 1.18 s, which leaves about nine
    // steps of 0.04, or 0.36.
    Frames(49);
    EXPECT_NEAR(LeaderAt().x, x, 1e-4f) << "no sideways move within the first second";
    Frames(10);
    EXPECT_GT(LeaderAt().x, x + 0.1f) << "steering is back after a second";
}

TEST_F(RunDriver, EachWaveMarkerOpensOneWave) {
    WriteLevel(250, {{"Wave1", "OpenEnemy", 2}, {"Wave2", "OpenEnemy", 4}});
    StartRun();
    ASSERT_EQ(Level().Wavenumber, 0);
    // A taken wave marker is switched off but stays in the level, so the lookup still finds it; a
    // taken turn marker gives null instead.
    ASSERT_TRUE(RunUntil([&] { return !FindInLevel("Wave1")->ActiveSelf(); }, 40));
    EXPECT_EQ(Level().Wavenumber, 1) << "both of the leader's colliders touch it; it counts once";
    EXPECT_TRUE(FindInLevel("Wave2")->ActiveSelf());
    ASSERT_TRUE(RunUntil([&] { return LeaderAt().z > 6; }, 60));
    EXPECT_EQ(Level().Wavenumber, 2);
    EXPECT_FALSE(FindInLevel("Wave2")->ActiveSelf());
    EXPECT_EQ(Leader().moveSpeed, 250) << "a wave marker is no turn";
}

TEST_F(RunDriver, JoystickMovesAlongTheCameraViewUnlessTheRunIsOver) {
    WriteLevel(0);
    StartRun();
    Leader().SetSlideSpeed(10);  // 0.2 a call at a step of 0.02
    struct Case {
        const char* name;
        float cameraYaw;
        // Only the direction counts: a length of 3 moves the leader the same 0.2 as a length of 1.
        Vector2 stick;
        bool ended;
        Vector3 expected;
    };
    const Case cases[] = {
        {"right as the camera looks ahead", 0, {1, 0}, false, {0.2f, 0, 0}},
        {"up with the camera turned right", 90, {0, 1}, false, {0.2f, 0, 0}},
        {"long stick, same step", 0, {0, 3}, false, {0, 0, 0.2f}},
        {"zero stick", 0, {0, 0}, false, {0, 0, 0}},
        {"past the finish line", 0, {1, 0}, true, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Level().PlayerIsEnd = c.ended;
        // With the 30 degree pitch left in, a step ahead would cover only 0.2 * cos 30 = 0.17
        // along the ground.
        camera->GetTransform().SetEulerAngles({30, c.cameraYaw, 0});  // pitch is flattened away
        Vector3 from = LeaderAt();
        // No frame runs between the two readings, so the difference is the work of this one call.
        Leader().OnMove(c.stick);
        Vector3 moved = LeaderAt() - from;
        EXPECT_NEAR(moved.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(moved.z, c.expected.z, 1e-3f);
    }
}

TEST_F(RunDriver, StartPlacesTheAheadPointAndTheRotatePoint) {
    // The leader starts away from the origin, unlike in WriteLevel, so a point placed relative to
    // it can be told from one placed in the world: 5 + 6.5 gives 11.5 for the first, while the
    // second lands on (0, 0, 1).
    std::string level =
        R"({"name": "Level1", "components": [{"type": "LevelManger", "PlayerPos": {"ref": "Leader"}}],
  "children": [{"name": "Leader", "transform": {"position": [3, 0, 5]},
                "components": [{"type": "CharacterController"}, {"type": "PlayerPos", "rotatePos": {"ref": "Spot"}}]},
               {"name": "Spot", "transform": {"position": [9, 9, 9]}}]})";
    WriteTemplate("Velkarn/Level/Level1", level);
    MakeGame();
    Frames(1);  // the level made in the first frame starts in the second
    Transform* ahead = Leader().GetTransform().Find("前方");
    ASSERT_NE(ahead, nullptr);
    EXPECT_EQ(ahead->Position(), (Vector3{3, 0, 11.5f})) << "6.5 ahead of the leader, and it moves with it";
    EXPECT_EQ(FindInLevel("Spot")->GetTransform().Position(), (Vector3{0, 0, 1}));
}
