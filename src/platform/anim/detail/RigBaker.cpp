/*
 * Bakes a posed body into one mesh and keeps it for later calls. Frame rounds the running clock
 * down to one of a few moments, looks that up in the map, and on a miss has Bake solve the
 * skeleton at that moment and combine the low-polygon parts.
 */
#include "platform/anim/detail/RigBaker.h"

#include <cmath>
#include <vector>

#include "platform/anim/RigSkeleton.h"
#include "platform/anim/RigWear.h"
#include "platform/render/Mesh.h"
#include "platform/render/Meshes.h"

namespace detail {

namespace {

// The cheer's hop and wave repeat this often (RigSkeleton's cheer).
constexpr float CheerPeriod = 1 / 1.8f;

// Keeps the fraction of the current loop and cuts it into steps: 0.5 s in a 0.625 s run loop is
// 0.8, times 6 is 4.8, so frame 4. Floor keeps negative times in range, and the modulo catches a
// fraction that rounds up to 1.
int FrameOf(float seconds, float period) {
    float f = seconds / period;
    return int((f - std::floor(f)) * float(RigBaker::CycleFrames)) % RigBaker::CycleFrames;
}

}  // namespace

std::shared_ptr<const Mesh> RigBaker::Frame(RigKind kind, const RigPose& pose, float time, float cycle,
                                            bool armed, int wear) {
    int frame = 0;
    float period = 1 / RigSkeleton::StridesPerSecond;
    bool runs = pose.action == RigAction::Run || pose.action == RigAction::RunAim;
    if (runs) frame = FrameOf(cycle, period);
    if (pose.action == RigAction::Cheer) frame = FrameOf(time, CheerPeriod);
    Key key{int(kind), int(pose.action), int(pose.grip), frame, armed, wear};
    auto found = _frames.find(key);
    if (found != _frames.end()) return found->second;
    // Bakes from the rounded moment, not the caller's, so the mesh depends on its key alone,
    // whoever asks first.
    float moment = float(frame) / float(CycleFrames);
    std::shared_ptr<Mesh> baked = Bake(kind, pose, pose.action == RigAction::Cheer ? moment * CheerPeriod : 0,
                                       runs ? moment * period : 0, armed, wear);
    return _frames.emplace(key, std::move(baked)).first->second;
}

std::shared_ptr<Mesh> RigBaker::Bake(RigKind kind, const RigPose& pose, float time, float cycle, bool armed,
                                     int wear) {
    RigFrame frame;
    RigSkeleton::Solve(pose, time, cycle, RigShape::Of(kind), true, frame);
    std::shared_ptr<const Mesh> head = Meshes::Get("rig/beadLow");
    std::shared_ptr<const Mesh> torso = Meshes::Get("rig/chestLow");
    std::shared_ptr<const Mesh> limb = Meshes::Get("rig/stickLow");
    std::vector<CombineInstance> parts;
    // The lower limb parts are left out because the simplified solve stretches each upper segment
    // to the hand or foot.
    const RigPart shown[] = {RigPart::Head,          RigPart::Torso,        RigPart::UpperArmLeft,
                             RigPart::UpperArmRight, RigPart::UpperLegLeft, RigPart::UpperLegRight};
    for (RigPart part : shown) {
        const RigBone& bone = frame[part];
        const auto& mesh = part == RigPart::Head ? head : part == RigPart::Torso ? torso : limb;
        parts.push_back({mesh, 0, Mat4::TRS(bone.position, bone.rotation, bone.scale)});
    }
    auto body = std::make_shared<Mesh>();
    body->CombineMeshes(parts, true, true);
    std::shared_ptr<Mesh> held;
    // With grip None nothing is held, even when armed; held then stays null.
    if (armed && pose.grip == RigGrip::Bomb) {
        held = std::make_shared<Mesh>();
        held->CombineMeshes({{head, 0, Mat4::TRS(frame.carry, Quat::Identity(), Vector3{1, 1, 1} * 0.42f)}},
                            true, true);
    } else if (armed && pose.grip != RigGrip::None) {
        held = std::make_shared<Mesh>();
        held->CombineMeshes(
            {{Meshes::Get("weapon/low"), 0, Mat4::TRS(frame.hand, frame.handRotation, {1, 1, 1})}}, true,
            true);
    }
    std::shared_ptr<Mesh> worn;
    if (const char* name = RigWear::Mesh(wear, true)) {
        const RigBone& bone = frame[RigWear::Bone(wear)];
        worn = std::make_shared<Mesh>();
        worn->CombineMeshes({{Meshes::Get(name), 0, Mat4::TRS(bone.position, bone.rotation, bone.scale)}},
                            true, true);
    }
    auto whole = std::make_shared<Mesh>(std::string("rig/baked ") + RigActionName(pose.action));
    // The order sets the sub-mesh numbers: body, held, worn. Nothing is merged here, so each can
    // have its own material.
    whole->CombineMeshes({{body, 0, Matrix4{1}}, {held, 0, Matrix4{1}}, {worn, 0, Matrix4{1}}}, false, false);
    return whole;
}

}  // namespace detail
