#include "platform/physics/detail/CharacterMover.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/physics/detail/Dynamics.h"

namespace detail {

namespace {

// The gap the mover keeps to what it stops at, so the next sweep starts free.
constexpr float Gap = 0.002f;
constexpr int SlideIterations = 4;
constexpr int PushOutIterations = 4;

struct Mover {
    const Dynamics& dynamics;
    const GameObject* self;
    uint32_t group, mask;
    float radius, core;
    float walkable;  // cos of the slope limit: ground whose normal's y is at least this is floor
    int flags = CollisionNone;
    bool landed = false;  // the last down pass ended on walkable ground

    void Classify(Vector3 normal) {
        if (normal.y >= walkable)
            flags |= CollisionBelow;
        else if (normal.y <= -0.7f)
            flags |= CollisionAbove;
        else
            flags |= CollisionSides;
    }

    Vector3 PushOut(Vector3 at) const {
        for (int i = 0; i < PushOutIterations; ++i) {
            Vector3 push;
            if (!dynamics.Depenetrate(radius, core, at, self, group, mask, push)) break;
            at += push + Vec3::Normalized(push) * Gap;
        }
        return at;
    }

    // Moves as far as `motion` goes, sliding along what it meets. A down pass stops on
    // the first walkable ground; a side pass keeps the slide level on steep walls.
    Vector3 Slide(Vector3 at, Vector3 motion, bool sideways) {
        Vector3 left = motion;
        for (int i = 0; i < SlideIterations; ++i) {
            float length = glm::length(left);
            if (length < 1e-6f) break;
            SweepHit hit = dynamics.SweepCapsule(radius, core, at, at + left, self, group, mask);
            if (!hit.hit) return at + left;
            Vector3 direction = left / length;
            float travel = std::max(0.0f, hit.fraction * length - Gap);
            at += direction * travel;
            Classify(hit.normal);
            left -= direction * travel;
            Vector3 n = hit.normal;
            if (!sideways && n.y >= walkable) {
                landed = true;
                break;
            }
            if (sideways) {
                // Climbing is the step offset's job: a side pass never gains height.
                Vector3 level(n.x, 0, n.z);
                if (glm::length(level) < 1e-6f) break;
                n = glm::normalize(level);
            }
            left -= n * glm::dot(left, n);
        }
        return at;
    }
};

}  // namespace

CollisionFlags MoveCharacter(const Dynamics& dynamics, CharacterController& character, Vector3 motion,
                             const MirrorPlacer& place, uint32_t group, uint32_t mask) {
    GameObject& object = character.GetGameObject();
    Transform& t = object.GetTransform();
    Vector3 scale = glm::abs(t.LossyScale());
    float radius = std::max(1e-3f, character.radius * std::max(scale.x, scale.z));
    float height = std::max(character.height * scale.y, 2 * radius);
    Vector3 origin = t.Position();
    Vector3 centre = origin + t.Rotation() * (t.LossyScale() * character.center);

    float reach = radius + height * 0.5f + character.stepOffset + 0.1f;
    Bounds region{glm::min(centre, centre + motion) - Vector3(reach),
                  glm::max(centre, centre + motion) + Vector3(reach)};
    place(region, &object, object.Layer());

    float slope = std::clamp(character.slopeLimit, 0.0f, 90.0f);
    Mover mover{
        dynamics, &object, group, mask, radius, height - 2 * radius, std::cos(slope * Mathf::Deg2Rad)};
    Vector3 start = mover.PushOut(centre);
    auto passes = [&](float stepOffset) {
        mover.flags = CollisionNone;
        mover.landed = false;
        Vector3 at = start;
        Vector3 level(motion.x, 0, motion.z);
        float lifted = 0;
        if (glm::length(level) > 1e-6f) {
            if (stepOffset > 0) {
                SweepHit up = dynamics.SweepCapsule(radius, mover.core, at, at + Vector3(0, stepOffset, 0),
                                                    &object, group, mask);
                lifted = up.hit ? std::max(0.0f, up.fraction * stepOffset - Gap) : stepOffset;
                at.y += lifted;
            }
            at = mover.Slide(at, level, true);
        }
        if (motion.y > 0) at = mover.Slide(at, Vector3(0, motion.y, 0), false);
        float down = lifted + std::max(0.0f, -motion.y);
        if (down > 0) at = mover.Slide(at, Vector3(0, -down, 0), false);
        return at;
    };
    Vector3 at = passes(character.stepOffset);
    // A lift that ends higher on ground too steep to stand on was a climb the slope
    // limit forbids: move again without it.
    if (character.stepOffset > 0 && !mover.landed && at.y > start.y + 1e-4f && motion.y <= 0) at = passes(0);
    t.SetPosition(origin + (at - centre));
    return CollisionFlags(mover.flags);
}

}  // namespace detail
