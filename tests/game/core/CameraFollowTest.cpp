/*
 * Tests where the camera stands and looks in each phase: home and skin views, the run, turns, the
 * end view and the freeze after a win or loss. A test builds a level and a game or run through the
 * fixture, changes the leader, CameraFollow::dir or the level's flags, runs frames and compares
 * the camera's pose. Eased views get 300 frames to settle and a small tolerance, while following
 * in the run is checked after a single frame.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/crowd/RunFixture.h"

namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Each angle the same within `tolerance` degrees, however it wraps.
void ExpectSameAngles(Vector3 actual, Vector3 expected, float tolerance) {
    // DeltaAngle gives the shortest signed turn between two angles, so a yaw set as -90 and read
    // back as 270 differs by 0, not 360.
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
    const Case cases[] = {
        {"home", false, {0, 8.27f, 4.7f}, {20, 0, 0}},
        {"skins", true, {0, 4.1f, 20.5f}, {20, 180, 0}},
    };
    WriteLevel(0);
    MakeGame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        ui->IsSkin = c.skin;
        // The second case starts from the settled home view, about 16.3 units from the skin view.
        // The bounds of 0.1 and 0.9 therefore accept between about 1.6 and 14.7 units of movement
        // in the first ten frames.
        Vector3 from = CameraAt().Position();
        Frames(10);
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
    // Headings 0 and 1 run along z, so x is the cross-track axis and stays. Headings 2 and 3 run
    // along x, so z stays.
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
        CameraFollow::dir = c.dir;
        Transform& leader = Leader().GetTransform();
        leader.SetLocalEulerAngles({0, c.leaderYaw, 0});
        Vector3 before = CameraAt().Position();
        leader.SetPosition({2, 0, 30});  // off the camera's line on both axes
        Frames(1);
        // The expected place lies above the leader and back along its own forward direction. At
        // yaw 180 forward is -z, so the camera belongs at z = 30 + SceneDistanceAway. At yaw -90
        // it belongs at x = 2 + SceneDistanceAway.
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
        ExpectSameAngles(CameraAt().LocalEulerAngles(), {20, c.leaderYaw, 0}, 0.05f);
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
    // With the leader standing still, any movement across the track comes from the slide.
    Leader().moveSpeed = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        CameraFollow::dir = c.dir;
        Frames(1);
        // The target is shifted on both axes, by 3 in x and -4 in z, but only the cross-track one
        // is checked: x for headings 0 and 1, z for 2 and 3.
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
    // The camera is compared with the end point's world position. The local position checked next
    // only confirms where the level places that point under its parent.
    Vector3 endPoint = Level().CameraEndPos->Position();
    EXPECT_EQ(Level().CameraEndPos->LocalPosition(), (Vector3{0, 16, 6.5f}));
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
        // The leader is pushed sideways so that it has somewhere to go after a win. If it stood
        // still, a camera that was still following would look frozen too.
        Leader().SetSlideSpeed(1000);
        Leader().Dir = {1, 0, 0};
        // A reference to the flag itself, so the same lines can set it here and clear it after the
        // check.
        bool& outcome = c.win ? game->IsWin : game->IsFail;
        outcome = true;
        Vector3 at = CameraAt().Position();
        Quaternion facing = CameraAt().Rotation();
        Vector3 leaderAt = LeaderAt();
        Frames(20);
        // Compared without a tolerance, because a frozen camera must not move at all, not even by
        // a last bit of easing.
        EXPECT_EQ(CameraAt().Position(), at);
        EXPECT_EQ(CameraAt().Rotation(), facing);
        if (c.win) {
            EXPECT_GT(Vec3::Distance(LeaderAt(), leaderAt), 0.5f) << "although the leader goes on";
        }
        // Clearing the outcome, stopping the sideways push and putting the leader back on the
        // centre line lets the next case start from an ordinary run. Its z is kept, so the run
        // goes on from where it was.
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
    // A camera that wrote the end point as a local position would miss it by the rig's offset,
    // which is 9 units in z in the first case.
    const Case cases[] = {
        {"behind the start", {0, 0, -9}},
        {"off to a side and below", {4, -1, -9}},
    };
    WriteLevel(250);
    StartRun();
    Frames(20);
    Level().PlayerIsEnd = true;
    Level().CameraIsEnd = true;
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
    // In contrast to the end view, the home view is local to the rig, so the rig's position is
    // added to it: {2, 9.27, -4.3} in world space.
    ExpectNear(CameraAt().Position(), Vector3{2, 1 + 8.27f, -9 + 4.7f}, 0.01f);
}
