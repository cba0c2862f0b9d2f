/*
 * Exercises the game camera by running frames and comparing where it stands and looks with values
 * worked out in the test: the home and skin views, the follow during a run, the slide at a turn,
 * the end view and the hiding of scenery. A test writes a level, then either makes the game and
 * stays on the home screen or starts a run, and that choice decides which view the camera works
 * toward. The heading is the static CameraFollow::dir, shared by all the tests, so some set it
 * themselves before relying on it. After changing the leader, the screen or a level flag, a test
 * runs frames before it reads the camera again.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "crowd/CameraCheck.h"
#include "game/crowd/RunFixture.h"
#include "platform/physics/Physics.h"
#include "platform/render/Render.h"

namespace {

// The tolerance holds for each axis on its own, so a failure names the axis that is off.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Each angle the same within `tolerance` degrees, however it wraps.
void ExpectSameAngles(Vector3 actual, Vector3 expected, float tolerance) {
    // DeltaAngle gives the short way round, so 359.99 against 0 differs by 0.01 and not by almost
    // a full turn.
    EXPECT_NEAR(Mathf::DeltaAngle(actual.x, expected.x), 0, tolerance);
    EXPECT_NEAR(Mathf::DeltaAngle(actual.y, expected.y), 0, tolerance);
    EXPECT_NEAR(Mathf::DeltaAngle(actual.z, expected.z), 0, tolerance);
}

}  // namespace

class CameraRig : public RunFixture {
protected:
    Transform& CameraAt() { return camera->GetTransform(); }
};

TEST_F(CameraRig, HomeScreenEasesToTheShowcaseView) {
    struct Case {
        const char* screen;
        bool skin;
        Vector3 position;
        Vector3 euler;
    };
    // Order matters: the skins case starts from the home view that the first case has settled
    // into, so it also tests the half turn between the two.
    const Case cases[] = {
        {"home", false, {0, 8.27f, 4.7f}, {20, 0, 0}},
        {"skins", true, {0, 4.1f, 20.5f}, {20, 180, 0}},
    };
    WriteLevel(0);
    MakeGame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        ui->IsSkin = c.skin;
        Vector3 from = CameraAt().Position();
        Frames(10);
        // The share of the way covered so far: 0 is no movement and 1 is arrival. A jump straight
        // to the view would give 1 and fail the upper bound below.
        float covered = Vec3::Distance(from, CameraAt().Position()) / Vec3::Distance(from, c.position);
        EXPECT_GT(covered, 0.1f) << "it moves toward the view";
        EXPECT_LT(covered, 0.9f) << "easing, not jumping";
        Frames(300);
        ExpectNear(CameraAt().LocalPosition(), c.position, 0.01f);
        ExpectSameAngles(CameraAt().LocalEulerAngles(), c.euler, 0.05f);
    }
}

TEST_F(CameraRig, RunFollowsBehindAndAboveKeepingTheCrossTrackPlace) {
    struct Case {
        const char* heading;
        int dir;
        float leaderYaw;
        bool keepsX;
    };
    const Case cases[] = {
        {"forward", 0, 0, true},
        {"back", 1, 180, true},
        {"left", 2, -90, false},
        {"right", 3, 90, false},
    };
    WriteLevel(0);
    StartRun();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        // The heading and the leader's yaw are set together: the heading decides which world axis
        // is kept, the yaw decides which way is behind.
        CameraFollow::dir = c.dir;
        Transform& leader = Leader().GetTransform();
        leader.SetLocalEulerAngles({0, c.leaderYaw, 0});
        // Read again for each heading, because the cases build on one another. After "back" the
        // camera's z is 30 + SceneDistanceAway, and "left" must keep exactly that z while its x
        // becomes 2 + SceneDistanceAway.
        Vector3 before = CameraAt().Position();
        leader.SetPosition({2, 0, 30});  // off the camera's line on both axes
        Frames(1);
        Vector3 behind =
            Vector3{2, 0, 30} + Vector3{0, SceneDistanceUp, 0} - leader.Forward() * SceneDistanceAway;
        Vector3 at = CameraAt().Position();
        EXPECT_NEAR(at.y, behind.y, 1e-3f);
        if (c.keepsX) {
            EXPECT_NEAR(at.x, before.x, 1e-3f) << "the cross-track x stays";
            EXPECT_NEAR(at.z, behind.z, 1e-3f);
        } else {
            EXPECT_NEAR(at.x, behind.x, 1e-3f);
            EXPECT_NEAR(at.z, before.z, 1e-3f) << "the cross-track z stays";
        }
        Vector3 euler = CameraAt().EulerAngles();
        EXPECT_NEAR(Mathf::DeltaAngle(euler.x, 20), 0, 0.05f) << "the scene's pitch";
        float across = camera->WorldToViewportPoint(CameraFollow::CrowdPoint(leader)).x;
        // Allows 0.25 to 0.75 of the picture's width, the middle half, since a leader off the
        // camera's line need not come to the centre.
        EXPECT_NEAR(across, 0.5f, 0.25f + 1e-3f) << "turned toward a crowd off the camera's line";
    }
    EXPECT_FLOAT_EQ(camera->fieldOfView, SceneFieldOfView) << "before any turn the scene's view stands";
    EXPECT_FLOAT_EQ(rig->distanceUp, SceneDistanceUp);
}

TEST_F(CameraRig, TurnSlidesAcrossOntoTheNewTrackLine) {
    struct Case {
        const char* heading;
        int dir;
        bool slidesX;
    };
    const Case cases[] = {{"forward", 0, true}, {"back", 1, true}, {"left", 2, false}, {"right", 3, false}};
    WriteLevel(0);
    StartRun();
    // With the leader standing still, a change in the camera's place across the track comes from
    // the slide alone.
    Leader().moveSpeed = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        CameraFollow::dir = c.dir;
        // Lets the camera take its place for the new heading first, so that the target below is
        // measured from there.
        Frames(1);
        // Moved on both axes by different amounts, but only the axis across the track is checked
        // afterwards: x ends 3 farther for forward and back, z ends 4 less for left and right.
        Vector3 ahead = CameraAt().Position() + Vector3{3, 0, -4};
        rig->UPdistanceAway(13, 1.3f, ahead);
        Frames(70);
        float slid = c.slidesX ? CameraAt().Position().x : CameraAt().Position().z;
        EXPECT_NEAR(slid, c.slidesX ? ahead.x : ahead.z, 1e-3f);
    }
}

TEST_F(CameraRig, EndViewEasesToTheEndPointAtAPitchOf40) {
    WriteLevel(250);
    StartRun();
    Frames(20);
    Level().PlayerIsEnd = true;  // the finish line stops the leader and moves the camera
    Level().CameraIsEnd = true;
    Frames(300);
    Vector3 endPoint = Level().CameraEndPos->Position();
    EXPECT_EQ(Level().CameraEndPos->LocalPosition(), (Vector3{0, 16, 6.5f}));
    // Compared in world space, while the end point's own offset is checked as a local position
    // just above.
    ExpectNear(CameraAt().Position(), endPoint, 0.01f);
    EXPECT_NEAR(Mathf::DeltaAngle(CameraAt().LocalEulerAngles().x, 40), 0, 0.05f);
}

TEST_F(CameraRig, WinOrLossFreezesTheCamera) {
    struct Case {
        const char* outcome;
        bool win;
    };
    WriteLevel(250);
    StartRun();
    for (Case c : {Case{"won", true}, Case{"lost", false}}) {
        SCOPED_TRACE(c.outcome);
        Frames(10);
        // A fast sideways slide keeps the leader moving, so a camera that still followed would be
        // seen to move within the 20 frames.
        Leader().SetSlideSpeed(1000);
        Leader().Dir = {1, 0, 0};
        // A reference to the flag itself, so that the line that clears it after the checks resets
        // the same one that was raised.
        bool& outcome = c.win ? game->IsWin : game->IsFail;
        outcome = true;
        // Read after the flag is raised and before another frame runs, so the camera has to hold
        // from the very first frame of the outcome.
        Vector3 at = CameraAt().Position();
        Quaternion facing = CameraAt().Rotation();
        Vector3 leaderAt = LeaderAt();
        Frames(20);
        EXPECT_EQ(CameraAt().Position(), at);
        EXPECT_EQ(CameraAt().Rotation(), facing);
        if (c.win) {
            EXPECT_GT(Vec3::Distance(LeaderAt(), leaderAt), 0.5f) << "although the leader goes on";
        }
        // Puts the run back for the next case: the outcome is cleared, the slide stopped and the
        // leader returned to the middle of the track at the z it has reached.
        outcome = false;
        Leader().Dir = {0, 0, 0};
        Leader().GetTransform().SetPosition({0, 0, LeaderAt().z});
    }
}

// The scene hangs the camera in a rig placed to frame the home view; the end view is a
// world point all the same, wherever the rig stands.
TEST_F(CameraRig, EndViewReachesTheEndPointWhereverTheRigStands) {
    struct Case {
        const char* rig;
        Vector3 at;
    };
    const Case cases[] = {
        {"behind the start", {0, 0, -9}},
        {"off to a side and below", {4, -1, -9}},
    };
    WriteLevel(250);
    StartRun();
    Frames(20);
    Level().PlayerIsEnd = true;
    Level().CameraIsEnd = true;
    // The second rig takes over a camera that has already arrived. Were the end point used as a
    // local position, the camera would settle off by the rig's own place, here 4 to the side, 1
    // down and 9 back.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rig);
        GameObject& holder = Create(std::string("Rig ") + c.rig);
        holder.GetTransform().SetPosition(c.at);
        CameraAt().SetParent(&holder.GetTransform(), true);
        Frames(300);
        ExpectNear(CameraAt().Position(), Level().CameraEndPos->Position(), 0.01f);
    }
}

TEST_F(CameraRig, HomeViewIsAPlaceInTheRig) {
    WriteLevel(0);
    MakeGame();
    GameObject& holder = Create("Rig");
    holder.GetTransform().SetPosition({2, 1, -9});
    CameraAt().SetParent(&holder.GetTransform(), true);
    Frames(300);
    // The rig is not rotated, so its place and the home view simply add up, to {2, 9.27, -4.3}.
    // This is the opposite of the end view, which ignores the rig.
    ExpectNear(CameraAt().Position(), Vector3{2, 1 + 8.27f, -9 + 4.7f}, 0.01f);
}

// Along the leader's heading while the crowd stands in the middle half of the picture's
// width; turned toward it, just far enough, when it would stand farther out.
TEST_F(CameraRig, LooksAlongTheHeadingAndTurnsOnlyToKeepTheCrowdInTheMiddle) {
    struct Case {
        float lane;    // the leader's place across the track, off the camera's line
        float across;  // where the crowd stands in the picture, 0..1 from the left; -1 anywhere
        bool turned;
    };
    // A lane of 0.5 is off the line yet needs no turn; at 3 and -3 the camera turns only until the
    // crowd reaches the edge of the middle half, at 0.75 or 0.25.
    const Case cases[] = {{0, 0.5f, false}, {0.5f, -1, false}, {3, 0.75f, true}, {-3, 0.25f, true}};
    WriteLevel(0);
    StartRun();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lane);
        Transform& leader = Leader().GetTransform();
        leader.SetPosition({c.lane, 0, 30});
        Frames(1);
        // Brings the yaw into a signed range, so 350 reads as -10 and its sign tells left from
        // right.
        float yaw = Mathf::DeltaAngle(0, CameraAt().EulerAngles().y);
        float across = camera->WorldToViewportPoint(CameraFollow::CrowdPoint(leader)).x;
        EXPECT_NEAR(CameraAt().Position().x, 0, 1e-3f) << "the camera keeps its line";
        if (c.turned) {
            EXPECT_NEAR(across, c.across, 2e-3f);
            // The product is positive only when both have the same sign: a positive yaw for lane
            // 3, a negative one for lane -3.
            EXPECT_GT(yaw * c.lane, 0) << "toward the crowd";
        } else {
            EXPECT_NEAR(yaw, 0, 1e-3f) << "along the heading";
            if (c.across >= 0) {
                EXPECT_NEAR(across, c.across, 1e-3f);
            }
        }
    }
}

// A 1 s ease restarted every frame closed (1 - 1/60)^2 of the way left per frame at 60 fps;
// the home view keeps that pace per 1/60 s of game time at every frame rate.
TEST_F(CameraRig, HomeViewEasesAtTheSamePaceAtEveryFrameRate) {
    WriteLevel(0);
    MakeGame();
    const Vector3 from{0, 20, -10}, to{0, 8.27f, 4.7f};
    // The share left after 60 steps of 1/60 s, (59/60)^120, about 0.133.
    const float leftAfterOneSecond = std::pow((59.0f / 60) * (59.0f / 60), 60.0f);
    for (int fps : {30, 60, 120, 240}) {
        SCOPED_TRACE(std::to_string(fps) + " fps");
        // Every rate starts from the same place and turn, so the shares left can be compared with
        // one figure.
        CameraAt().SetLocalPosition(from);
        CameraAt().SetLocalEulerAngles({0, 40, 0});
        // Two halves make one second of game time at each rate: 15 + 15 frames at 30 fps, 120 +
        // 120 at 240 fps.
        Frames(fps / 2, 1.0f / float(fps));
        Frames(fps / 2, 1.0f / float(fps));
        float left = Vec3::Distance(CameraAt().LocalPosition(), to) / Vec3::Distance(from, to);
        EXPECT_NEAR(left, leftAfterOneSecond, 1e-4f);
        // The turn is measured like the distance: the angle still to go over the whole angle from
        // the start to the home view.
        float turnLeft = Quat::Angle(CameraAt().LocalRotation(), Quat::Euler(20, 0, 0)) /
                         Quat::Angle(Quat::Euler(0, 40, 0), Quat::Euler(20, 0, 0));
        EXPECT_NEAR(turnLeft, leftAfterOneSecond, 2e-3f);
    }
    CameraAt().SetLocalPosition(from);
    Frames(1, 1.0f / 60);
    EXPECT_NEAR(Vec3::Distance(CameraAt().LocalPosition(), to) / Vec3::Distance(from, to),
                (59.0f / 60) * (59.0f / 60), 1e-5f)
        << "a 60 fps frame moves as the one-second ease did";
}

// Far scenery standing on the line from the camera to the crowd is hidden while it stands
// there and shown again once it does not; what is not scenery is never hidden. A scenery
// collider on the line is reported by the camera check.
TEST_F(CameraRig, SceneryBetweenTheCameraAndTheCrowdIsHiddenWhileInTheWay) {
    WriteLevel(0);
    StartRun();
    Frames(2);
    Vector3 crowd = CameraFollow::CrowdPoint(Leader().GetTransform());
    Vector3 between = (CameraAt().Position() + crowd) * 0.5f;
    // Puts a box of the given layer halfway between camera and crowd. Both blocks share that point
    // and mesh, so the layer alone decides which is hidden.
    auto block = [&](const std::string& name, int layer) -> MeshRenderer& {
        GameObject& object = Create(name);
        object.SetLayer(layer);
        object.GetTransform().SetPosition(between);
        object.AddComponent<MeshFilter>().SetMesh(Meshes::Get("box"));
        return object.AddComponent<MeshRenderer>();
    };
    MeshRenderer& tower = block("Tower", 10);
    MeshRenderer& gate = block("Gate", 0);
    Frames(1);
    EXPECT_FALSE(tower.Enabled()) << "the scenery in the way is hidden";
    EXPECT_TRUE(gate.Enabled()) << "a gameplay item stays in sight";
    EXPECT_EQ(rig->Fade().Hidden(), 1u);
    std::optional<CameraCheck::Sample> seen = CameraCheck::Take();
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->occludedBy, "") << "hidden scenery hides nothing";
    EXPECT_EQ(seen->faded, 1u);
    EXPECT_FALSE(seen->OffScreen());

    tower.GetTransform().SetPosition(between + Vector3{30, 0, 0});
    Frames(1);
    EXPECT_TRUE(tower.Enabled()) << "shown again once out of the way";
    EXPECT_EQ(rig->Fade().Hidden(), 0u);

    // Takes the gate off the line, so the wall is the only block left there.
    gate.GetGameObject().SetActive(false);
    GameObject& wall = Create("SceneryWall");
    wall.SetLayer(16);
    wall.GetTransform().SetPosition(between);
    // The wall has a collider but no renderer, so there is nothing to hide and the check has to
    // name it.
    wall.AddComponent<BoxCollider>().size = {4, 4, 4};
    Frames(1);
    seen = CameraCheck::Take();
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->occludedBy, "SceneryWall");
}

// A level may start on any heading: before its run the camera takes that heading and the
// rig turns to frame the start, and from the run's first frame the camera rides behind
// and above the leader along it.
struct HeadingCase {
    const char* name;
    float yaw;
    int dir;
};

class CameraHeading : public CameraRig, public ::testing::WithParamInterface<HeadingCase> {};

TEST_P(CameraHeading, TheCameraRidesBehindTheLeaderFromTheRunsFirstFrame) {
    const HeadingCase& c = GetParam();
    cameraInRig = true;
    leaderYaw = c.yaw;
    WriteLevel(200);
    // Cleared so that a heading left by an earlier case cannot pass for the one MakeGame is
    // expected to set.
    CameraFollow::dir = 0;
    MakeGame();
    EXPECT_EQ(CameraFollow::dir, c.dir);
    Frames(300);
    Quaternion heading = Quat::Euler(0, c.yaw, 0);
    Vector3 forward = Quat::Rotate(heading, {0, 0, 1});
    // The rig's place and the view inside it are turned together about the world's origin by the
    // level's heading.
    ExpectNear(CameraAt().Position(), Quat::Rotate(heading, RigPlace + Vector3{0, 8.27f, 4.7f}), 0.01f);
    // Flattening the view direction drops its pitch; a dot product above 0.999 leaves less than
    // about 2.6 degrees of yaw error.
    EXPECT_GT(Vec3::Dot(Vec3::Normalized(Vec3::ProjectOnPlane(CameraAt().Forward(), Vec3::Up())), forward),
              0.999f)
        << "the home view looks along the level's start";

    game->TeammateList.push_back(Create("Stickman"));
    ASSERT_TRUE(RunStarter::StartRun());
    Vector3 start = LeaderAt();
    // Checked after every single frame, so a camera that only catches up later fails at the first
    // frame.
    for (int frame = 0; frame < 50; ++frame) {
        Frames(1);
        SCOPED_TRACE("frame " + std::to_string(frame));
        Vector3 behind = LeaderAt() + Vector3{0, SceneDistanceUp, 0} - forward * SceneDistanceAway;
        ExpectNear(CameraAt().Position(), behind, 1e-3f);
        if (HasFailure()) return;
    }
    // Distance along the heading only: running sideways would add nothing and running back would
    // count as negative.
    EXPECT_GT(Vec3::Dot(LeaderAt() - start, forward), 3) << "the leader ran along its heading";
}

// The lambda makes each heading's name part of the test's name; the framework needs these to be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Headings, CameraHeading,
                         ::testing::Values(HeadingCase{"North", 0, 0}, HeadingCase{"East", 90, 3},
                                           HeadingCase{"West", -90, 2}, HeadingCase{"South", 180, 1}),
                         [](const auto& info) { return std::string(info.param.name); });
