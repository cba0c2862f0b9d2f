#pragma once
#include <array>

#include "platform/anim/RigPose.h"
#include "platform/math/Math.h"

// The parts a rig draws. Limbs are two segments each; far away a rig draws each limb as
// its upper segment stretched to the hand or foot.
enum class RigPart {
    Head,
    Torso,
    UpperArmLeft,
    LowerArmLeft,
    UpperArmRight,
    LowerArmRight,
    UpperLegLeft,
    LowerLegLeft,
    UpperLegRight,
    LowerLegRight,
};
inline constexpr int RigPartCount = 10;

// The body's proportions in the character's own units: feet on the ground at the origin,
// facing +Z, about 1.8 tall.
struct RigShape {
    float hipHeight = 0.9f;
    float hipWidth = 0.18f;
    float thigh = 0.46f;
    float shin = 0.46f;
    float torsoHeight = 0.55f;
    float shoulderWidth = 0.36f;
    float torsoDepth = 0.2f;
    float headSize = 0.34f;
    float upperArm = 0.3f;
    float foreArm = 0.3f;
    float limb = 0.09f;  // thickness of arms and legs

    // The build of each kind: stickmen thin, enemies a little sturdier, bosses broad.
    static RigShape Of(RigKind kind);
};

// Where a part's mesh goes: its unit mesh scaled, turned, then moved, in character space.
struct RigBone {
    Vector3 position{0, 0, 0};
    Quaternion rotation{1, 0, 0, 0};
    Vector3 scale{1, 1, 1};
};

// A whole body in one instant, in character space.
struct RigFrame {
    std::array<RigBone, RigPartCount> parts;
    Vector3 hand{0, 0, 0};                // the right hand: where a held weapon sits
    Quaternion handRotation{1, 0, 0, 0};  // a held weapon points along its +Z
    Vector3 carry{0, 0, 0};               // what both hands hold over the head (a bomb)
    bool simplified = false;              // limbs drawn as one segment each

    const RigBone& operator[](RigPart part) const { return parts[size_t(part)]; }
    RigBone& operator[](RigPart part) { return parts[size_t(part)]; }
};

// Poses bodies by hand-made motion: a run cycle, the ways of holding a weapon with its
// recoil, a cheer, a jump and a fall. `time` is seconds since the pose began (the fall
// and the cheer play from there), `cycle` the character's own clock for its loops, so a
// crowd does not move in step.
class RigSkeleton {
public:
    static void Solve(const RigPose& pose, float time, float cycle, const RigShape& shape, bool simplified,
                      RigFrame& out);
    // The steps a running character takes per second at cadence 1.
    static constexpr float StridesPerSecond = 1.6f;
};
