/*
 * Computes where each body part goes from a pose, two clocks and a shape, keeping nothing between
 * calls. Solve first settles the hips, torso lean and legs, then hangs the head and arms on that
 * torso. Arms either swing by angles or reach for grip points, which also yields the hand and
 * carry positions. A fall then turns the finished body about the feet, and simplifying comes last
 * because it needs both segments of each limb.
 */
#include "platform/anim/RigSkeleton.h"

#include <cmath>

namespace {

// The direction an unturned limb mesh hangs in; Segment measures its turns from here.
const Vector3 Down{0, -1, 0};

// Seconds into a cycle of `period`, as 0..1.
float CycleFraction(float time, float period) {
    float f = time / period;
    // Subtracting the floor also wraps negative times: -0.25 of a period becomes 0.75.
    return f - std::floor(f);
}

// A limb segment hanging from `joint` towards `direction` (unit), `length` long; it
// reaches a little past its end so that a bent joint shows no gap.
RigBone Segment(Vector3 joint, Vector3 direction, float length, float thickness) {
    // A thigh of 0.46 with thickness 0.09 is drawn 0.46 + 0.0405 = 0.5005 long. Simplify takes off
    // the same 0.45 share to find the true end, so the two factors must stay equal.
    return {joint, Quat::FromToRotation(Down, direction), {thickness, length + thickness * 0.45f, thickness}};
}

// Two segments from `root` reaching for `target`, the middle joint pushed towards `pole`.
void Reach(Vector3 root, Vector3 target, Vector3 pole, float upper, float lower, float thickness,
           RigBone& first, RigBone& second, Vector3& end) {
    Vector3 toTarget = target - root;
    // Arms of 0.3 + 0.3 work between 0.001 and 0.599. A farther target leaves the hand short of it
    // on the same line, and the lower limit keeps the division by `distance` below from being by
    // zero.
    float distance =
        Mathf::Clamp(Vec3::Magnitude(toTarget), std::abs(upper - lower) + 1e-3f, upper + lower - 1e-3f);
    Vector3 along = Vec3::Normalized(toTarget);
    // A target exactly at the root has no direction, so the limb hangs down.
    if (Vec3::SqrMagnitude(along) == 0) along = Down;
    // Only the part of the pole square to the line can push the joint aside; a pole along the line
    // leaves nothing, and forward is tried instead.
    Vector3 side = Vec3::Normalized(Vec3::ProjectOnPlane(pole, along));
    if (Vec3::SqrMagnitude(side) == 0) side = Vec3::Normalized(Vec3::ProjectOnPlane({0, 0, 1}, along));
    // Law of cosines for the angle at the root: with both segments and the distance 0.3, the
    // cosine is 0.09 / 0.18 = 0.5, so the upper segment leaves the line by 60 degrees. The clamp
    // keeps rounding from handing acos a value outside its range.
    float cosine =
        Mathf::Clamp((upper * upper + distance * distance - lower * lower) / (2 * upper * distance), -1, 1);
    float angle = std::acos(cosine);
    Vector3 upperDirection = along * std::cos(angle) + side * std::sin(angle);
    Vector3 middle = root + upperDirection * upper;
    end = root + along * distance;
    first = Segment(root, upperDirection, upper, thickness);
    second = Segment(middle, Vec3::Normalized(end - middle), lower, thickness);
}

// Two segments by angles: the upper one swung forward by `swing` degrees (pitch about the
// body's side axis), the lower one bent by `bend` more (positive bends backwards).
void Swing(Vector3 root, Quaternion body, float swing, float bend, float upper, float lower, float thickness,
           RigBone& first, RigBone& second, Vector3& end) {
    // A positive pitch takes Down backwards, hence the minus for a forward swing. The bend is
    // applied within the upper segment's turn, so it adds to the swing.
    Quaternion upperTurn = body * Quat::Euler(-swing, 0, 0);
    Vector3 upperDirection = Quat::Rotate(upperTurn, Down);
    Vector3 middle = root + upperDirection * upper;
    Vector3 lowerDirection = Quat::Rotate(upperTurn * Quat::Euler(bend, 0, 0), Down);
    end = middle + lowerDirection * lower;
    first = Segment(root, upperDirection, upper, thickness);
    second = Segment(middle, lowerDirection, lower, thickness);
}

// Where the hands go for each grip, in the torso's space (y up from the hips, z forward),
// before the recoil pulls them back.
struct GripHands {
    Vector3 right, left;
    float kick;    // how far a shot pushes the hands back
    // Must not be zero, since the recoil divides by it.
    float period;  // seconds between kicks while shooting
    float rise;    // how far the muzzle climbs at a kick, degrees
};

GripHands HandsFor(RigGrip grip, const RigShape& s) {
    // 0.429 above the hips for a torso of 0.55.
    float chest = s.torsoHeight * 0.78f;
    switch (grip) {
        case RigGrip::Shotgun:
            return {{0.06f, chest - 0.08f, 0.26f}, {0.0f, chest - 0.04f, 0.5f}, 0.09f, 0.7f, 14};
        case RigGrip::Heavy: return {{0.1f, 0.08f, 0.28f}, {-0.1f, 0.14f, 0.42f}, 0.02f, 0.07f, 2};
        case RigGrip::Bomb:
            return {{0.14f, s.torsoHeight + s.headSize * 1.25f, 0.05f},
                    {-0.14f, s.torsoHeight + s.headSize * 1.25f, 0.05f},
                    0,
                    1,
                    0};
        // Also serves RigGrip::None, though Solve does not ask for hands with that grip.
        default: return {{0.07f, chest, 0.3f}, {-0.01f, chest + 0.02f, 0.52f}, 0.05f, 0.35f, 6};
    }
}

struct Body {
    // The torso turns about this point, while `whole` turns about the origin at the feet and is
    // applied only after the parts are placed.
    Vector3 hips;
    Quaternion torso;
    Quaternion whole;  // turns the whole character (a fall), about the feet
};

void PlaceTorsoAndHead(const Body& body, const RigShape& s, RigFrame& out) {
    out[RigPart::Torso] = {body.hips, body.torso, {s.shoulderWidth, s.torsoHeight, s.torsoDepth}};
    // With the default shape this is 0.55 + 0.02 + 0.17 = 0.74 above the hips, so 1.64 above the
    // ground when standing upright.
    Vector3 neck = body.hips + Quat::Rotate(body.torso, {0, s.torsoHeight + 0.02f + s.headSize * 0.5f, 0});
    out[RigPart::Head] = {neck, body.torso, Vector3{1, 1, 1} * s.headSize};
}

Vector3 Shoulder(const Body& body, const RigShape& s, float side) {
    // `side` is -1 for left and 1 for right. The joint sits just outside the torso and a little
    // under its top, 0.216 out and 0.496 up by default, and follows the torso's lean.
    return body.hips + Quat::Rotate(body.torso, {side * (s.shoulderWidth * 0.5f + s.limb * 0.4f),
                                                 s.torsoHeight - s.limb * 0.6f, 0});
}

void Legs(const Body& body, const RigShape& s, float swing, float kneeLeft, float kneeRight, RigFrame& out) {
    Vector3 foot;
    // The legs take the hips' position but not the torso's turn, so leaning forward does not tilt
    // them. The right leg gets the opposite swing.
    Swing(body.hips + Vector3{-s.hipWidth * 0.5f, 0, 0}, Quat::Identity(), swing, kneeLeft, s.thigh, s.shin,
          s.limb, out[RigPart::UpperLegLeft], out[RigPart::LowerLegLeft], foot);
    Swing(body.hips + Vector3{s.hipWidth * 0.5f, 0, 0}, Quat::Identity(), -swing, kneeRight, s.thigh, s.shin,
          s.limb, out[RigPart::UpperLegRight], out[RigPart::LowerLegRight], foot);
}

void SwingArms(const Body& body, const RigShape& s, float swing, float elbow, RigFrame& out) {
    Vector3 hand;
    // Signs are opposite to those in Legs, so each arm goes against the leg on its side; the
    // negative elbow bends the forearm forwards.
    Swing(Shoulder(body, s, -1), body.torso, -swing, -elbow, s.upperArm, s.foreArm, s.limb,
          out[RigPart::UpperArmLeft], out[RigPart::LowerArmLeft], hand);
    Swing(Shoulder(body, s, 1), body.torso, swing, -elbow, s.upperArm, s.foreArm, s.limb,
          out[RigPart::UpperArmRight], out[RigPart::LowerArmRight], out.hand);
    // The extra 90 degrees turn +Z onto the forearm's direction: with swing and elbow 0 the arm
    // hangs and a held weapon points straight down.
    out.handRotation = body.torso * Quat::Euler(-swing + 90 - elbow, 0, 0);
}

// Both hands on what they hold; the right one is where the weapon sits.
void HoldGrip(const Body& body, const RigShape& s, RigGrip grip, float recoil, RigFrame& out) {
    GripHands hands = HandsFor(grip, s);
    // At recoil 1 a shotgun moves both hands back 0.09 and tips up 14 degrees; at 0 both effects
    // vanish.
    Vector3 back{0, 0, -hands.kick * recoil};
    Vector3 right = body.hips + Quat::Rotate(body.torso, hands.right + back);
    Vector3 left = body.hips + Quat::Rotate(body.torso, hands.left + back);
    // Poles that push the elbows out to their own side, down and slightly back.
    Vector3 outward = Quat::Rotate(body.torso, {1, -1, -0.3f});
    Vector3 inward = Quat::Rotate(body.torso, {-1, -1, -0.3f});
    Vector3 end;
    // `out.hand` receives the point the arm actually reached, so a weapon stays in the hand even
    // if the grip point was too far.
    Reach(Shoulder(body, s, 1), right, outward, s.upperArm, s.foreArm, s.limb, out[RigPart::UpperArmRight],
          out[RigPart::LowerArmRight], out.hand);
    Reach(Shoulder(body, s, -1), left, inward, s.upperArm, s.foreArm, s.limb, out[RigPart::UpperArmLeft],
          out[RigPart::LowerArmLeft], end);
    out.handRotation = body.torso * Quat::Euler(-hands.rise * recoil, 0, 0);
    out.carry = (right + left) * 0.5f + Quat::Rotate(body.torso, {0, 0.12f, 0});
}

// Far away each limb is one segment from its joint to its end.
void Simplify(RigFrame& out) {
    const RigPart pairs[4][2] = {{RigPart::UpperArmLeft, RigPart::LowerArmLeft},
                                 {RigPart::UpperArmRight, RigPart::LowerArmRight},
                                 {RigPart::UpperLegLeft, RigPart::LowerLegLeft},
                                 {RigPart::UpperLegRight, RigPart::LowerLegRight}};
    for (const auto& pair : pairs) {
        RigBone& upper = out[pair[0]];
        const RigBone& lower = out[pair[1]];
        float overshoot = lower.scale.x * 0.45f;
        // Removing the overshoot gives the real hand or foot; otherwise the single segment would
        // be lengthened twice.
        Vector3 end = lower.position + Quat::Rotate(lower.rotation, Down * (lower.scale.y - overshoot));
        Vector3 reach = end - upper.position;
        float length = Vec3::Magnitude(reach);
        // A limb folded back onto its own joint has no direction to divide out, so its upper
        // segment stays as it was. Lower segments are left in the frame unchanged.
        if (length > 1e-4f) upper = Segment(upper.position, reach / length, length, upper.scale.x);
    }
    out.simplified = true;
}

// Turns everything about the feet (a fall).
void TurnWhole(const Body& body, RigFrame& out) {
    for (RigBone& bone : out.parts) {
        // The feet are at the origin, so rotating a position is enough to swing it about them.
        bone.position = Quat::Rotate(body.whole, bone.position);
        bone.rotation = body.whole * bone.rotation;
    }
    out.hand = Quat::Rotate(body.whole, out.hand);
    out.handRotation = body.whole * out.handRotation;
    out.carry = Quat::Rotate(body.whole, out.carry);
}

}  // namespace

RigShape RigShape::Of(RigKind kind) {
    RigShape shape;
    // Stickmen keep the struct's defaults; enemies and bombers share one build, and a boss
    // overrides it below.
    if (kind == RigKind::Stickman) return shape;
    shape.limb = 0.11f;
    shape.shoulderWidth = 0.4f;
    shape.torsoDepth = 0.24f;
    if (kind == RigKind::Boss) {
        shape.limb = 0.15f;
        shape.shoulderWidth = 0.5f;
        shape.torsoDepth = 0.3f;
        shape.headSize = 0.38f;
    }
    return shape;
}

void RigSkeleton::Solve(const RigPose& pose, float time, float cycle, const RigShape& s, bool simplified,
                        RigFrame& out) {
    // Clears values left by an earlier pose: `carry` is not written by every action, and
    // `simplified` is only ever switched on.
    out = {};
    float stride = 2 * Mathf::PI * StridesPerSecond * cycle;  // the run cycle's angle
    Body body{{0, s.hipHeight, 0}, Quat::Identity(), Quat::Identity()};
    bool running = pose.action == RigAction::Run || pose.action == RigAction::RunAim;
    if (running) {
        // Twice per run cycle, highest as the legs pass each other at stride 0 and half a turn.
        body.hips.y += 0.035f * std::cos(2 * stride);
        body.torso = Quat::Euler(pose.action == RigAction::Run ? 14.0f : 7.0f, 0, 0);
        float swing = 34 * std::sin(stride);
        // A knee folds while its leg travels forward: at stride 0 the left one bends 70 degrees
        // and the right one 18, and half a turn later they trade.
        float kneeLeft = 18 + 52 * std::max(0.0f, std::cos(stride));
        float kneeRight = 18 + 52 * std::max(0.0f, -std::cos(stride));
        Legs(body, s, swing, kneeLeft, kneeRight, out);
    } else if (pose.action == RigAction::Jump) {
        body.hips.y -= 0.12f;
        Legs(body, s, 30, 75, 75, out);
    } else {
        float breath = std::sin(2 * Mathf::PI * 0.4f * cycle);
        // The absolute value makes each half wave a hop, 3.6 a second, starting from the ground at
        // time 0.
        body.hips.y +=
            pose.action == RigAction::Cheer ? 0.08f * std::abs(std::sin(2 * Mathf::PI * 1.8f * time)) : 0;
        body.torso = Quat::Euler(1.5f * breath, 0, 0);
        Legs(body, s, 0, 2, 2, out);
    }
    // Has to follow the branches above, which set the hips' height and the torso's lean.
    PlaceTorsoAndHead(body, s, out);
    if (pose.action == RigAction::Cheer) {
        float wave = 14 * std::sin(2 * Mathf::PI * 1.8f * time);
        Vector3 hand;
        // A swing of 180 points the arm straight up; the roll then leans it outwards between 16
        // and 44 degrees as the wave goes by.
        Swing(Shoulder(body, s, -1), body.torso * Quat::Euler(0, 0, 30 + wave), 180, 10, s.upperArm,
              s.foreArm, s.limb, out[RigPart::UpperArmLeft], out[RigPart::LowerArmLeft], hand);
        Swing(Shoulder(body, s, 1), body.torso * Quat::Euler(0, 0, -30 - wave), 180, 10, s.upperArm,
              s.foreArm, s.limb, out[RigPart::UpperArmRight], out[RigPart::LowerArmRight], out.hand);
        out.handRotation = body.torso;
    } else if (pose.action == RigAction::Fall) {
        // Chosen before the grip is looked at, so a falling body lets go of its weapon pose.
        SwingArms(body, s, 150, 20, out);
    } else if (pose.grip != RigGrip::None && pose.action != RigAction::Jump) {
        GripHands hands = HandsFor(pose.grip, s);
        float recoil = 0;
        if (pose.action == RigAction::RunAim) {
            float f = CycleFraction(cycle, hands.period);
            // Full at the start of each period and gone after 45% of it, squared to drop fastest
            // at first. A rifle 0.07 into its 0.35 period has f = 0.2 and recoil of about 0.31.
            recoil = std::pow(std::max(0.0f, 1 - f / 0.45f), 2.0f);
        }
        HoldGrip(body, s, pose.grip, recoil, out);
    } else if (pose.action == RigAction::Jump) {
        SwingArms(body, s, 160, 15, out);
        // Jumping skips HoldGrip, so the carry point above the head is set here.
        out.carry = body.hips + Vector3{0, s.torsoHeight + s.headSize * 1.3f, 0};
    } else if (running) {
        SwingArms(body, s, 40 * std::sin(stride), 70, out);
    } else {
        SwingArms(body, s, 4, 12, out);
    }
    if (pose.action == RigAction::Fall) {
        // Eases to the full 84 degrees in 0.45 seconds, 42 at the halfway time; the clamp then
        // holds the body down.
        float k = Mathf::SmoothStep(0, 1, Mathf::Clamp01(time / 0.45f));
        body.whole = Quat::Euler(-84 * k, 0, 0);
        TurnWhole(body, out);
    }
    if (simplified) Simplify(out);
}
