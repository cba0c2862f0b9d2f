#pragma once
#include "core/SceneryFade.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/Math.h"
#include "platform/tween/Tween.h"

// The main camera's rig, living as long as the app. On the home screen it eases to the
// showcase view (another one while the skin screen is open); during a run it rides behind
// and above the level's crowd leader, keeping its place across the track, which changes
// only through the slide at a turn; at the finish it eases to the level's end camera
// point; after a win or a loss it stays where it is. Runs after all other frame work.
// The showcase views are places in the camera's parent, the scene's rig (CameraManger),
// whose offset puts the level's starting crowd in the picture; a level that starts east,
// west or south turns the rig about the world's origin to its heading, so the home view
// frames its start as it frames a northward one. The run and end views are world places,
// whatever the rig. Eases close the same share of the way per second at any frame rate.
// While following, the camera looks along the leader's heading, turned toward the crowd
// only as far as keeps it inside the middle half of the picture's width: at a turn the
// slide lags the leader's swing, and a crowd on the road's edge stands near the side.
//
//   CameraFollow::FaceLevelStart(leader);   // at a level load: heading and rig from the leader
//   CameraFollow::dir = 3;   // the track now heads right: follow along x, keep z
//   CameraFollow::Instance()->UPdistanceAway(13, 1.3f, aheadOfLeader);   // at a turn
class CameraFollow : public Behaviour {
public:
    // Track heading: 0 forward (0°), 1 back (180°), 2 left (-90°), 3 right (90°).
    static inline int dir = 0;
    static inline bool IsTurn = false;  // kept for the scene; nothing reads it

    float distanceAway = 0;
    float distanceUp = 0;
    float smooth = 0;  // kept for the scene; nothing reads it
    Ref<Transform> follow;
    float CameraY = 8.27f;
    float angle = 0;  // pitch, degrees

    static CameraFollow* Instance();

    // The heading (`dir`) of a yaw in degrees, to the nearest right angle.
    static int HeadingOf(float yaw);
    // A new level's leader stands at its start: `dir` takes its heading, and the rig turns
    // to it, before any run of the level begins.
    static void FaceLevelStart(const Transform& leader);
    // The point of the crowd the camera keeps in sight: the leader's middle, a unit above
    // its feet.
    static Vector3 CrowdPoint(const Transform& leader) { return leader.Position() + Vector3{0, 1, 0}; }
    // The scenery hidden because it stood between the camera and the crowd.
    const SceneryFade& Fade() const { return _fade; }

    // The turn: slides across onto the new track line through `xz` over `time`, and pulses
    // the height up to `hight` and the view to 65° and back (11.22, 60°) meanwhile; shooting
    // comes back half way through.
    void UPdistanceAway(float hight, float time, Vector3 xz);
    void InvokeBulletPar();

    void Describe(FieldVisitor& v) override;
    void DescribeMethods(MethodTable& table) override;
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void ApplyTurnValues();
    Vector3 InRig(Vector3 world) const;
    void TurnRig(int heading);
    void EaseTo(Vector3 localPosition, Vector3 localEuler);
    void FollowLeader();
    void KeepInMiddle(Vector3 crowd);
    void SlideAcross(float to, float seconds);
    void PulseDown(float seconds);
    void StopSliding();

    static inline Ref<CameraFollow> _instance;
    Vector3 targetPosition{0, 0, 0};
    Vector3 CameraPos{0, 0, 0};
    bool IsdistanceAway = false;
    Vector3 value{0, 0, 0};  // y: height above the leader, z: field of view
    float valueZ = 0;
    Vector3 pos1{0, 0, 0};
    Tween _slide;  // across the track, at a turn
    SceneryFade _fade;
    // The rig's place and turn as the scene gave them, for a northward level.
    Vector3 _rigPlace{0, 0, 0};
    Quaternion _rigTurn = Quat::Identity();
};
