/*
 * Turns the time a tween has played into a value and carries values between the tween and what it
 * moves. Capture comes first: it reads the current value and settles `from` and `to`, the two ends
 * that blending relies on. ApplyAt then maps time to eased progress, blends the ends and writes
 * the result to the transform or through the caller's setter. Values travel as four floats
 * throughout, and absolute rotations take a separate quaternion blend.
 */
#include "platform/tween/detail/TweenMotion.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <limits>

#include "platform/core/Transform.h"
#include "platform/tween/detail/TweenStore.h"

namespace detail {
namespace {

// An absolute rotation moves along the shortest arc between two orientations; a
// relative one adds Euler degrees, so that a relative turn of 360 spins all the way.
bool UsesQuaternion(const TweenSlot& s) {
    return (s.kind == TweenKind::Rotation || s.kind == TweenKind::LocalRotation) && !s.relative;
}

glm::vec4 FromQuaternion(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}
// The constructor takes w first, while the four floats keep it last.
Quaternion ToQuaternion(glm::vec4 v) {
    return Quaternion(v.w, v.x, v.y, v.z);
}

glm::vec4 RotationValue(const TweenSlot& s, Quaternion q) {
    return s.relative ? glm::vec4(Quat::ToEuler(q), 0) : FromQuaternion(q);
}

// Rounding in the blend can leave the quaternion slightly off unit length, hence the normalize.
Quaternion RotationFrom(const TweenSlot& s, glm::vec4 v) {
    return s.relative ? Quat::Euler(Vector3(v)) : glm::normalize(ToQuaternion(v));
}

glm::vec4 Read(TweenStore& store, uint32_t slot) {
    const TweenSlot& s = store.Slot(slot);
    const Transform* t = s.transform;
    switch (s.kind) {
        case TweenKind::Position: return {t->Position(), 0};
        case TweenKind::LocalPosition: return {t->LocalPosition(), 0};
        case TweenKind::LocalScale: return {t->LocalScale(), 0};
        case TweenKind::Rotation: return RotationValue(s, t->Rotation());
        case TweenKind::LocalRotation: return RotationValue(s, t->LocalRotation());
        case TweenKind::Custom: return store.Hooks(slot).access.Get();
        case TweenKind::Value: return s.from;
        default: return glm::vec4(0);
    }
}

// A one-axis tween leaves the other axes to whoever else moves them.
Vector3 OnAxis(const TweenSlot& s, Vector3 current, glm::vec4 value) {
    if (s.axis < 0) return Vector3(value);
    current[s.axis] = value[s.axis];
    return current;
}

void Write(TweenStore& store, uint32_t slot, glm::vec4 v) {
    const TweenSlot& s = store.Slot(slot);
    Transform* t = s.transform;
    switch (s.kind) {
        case TweenKind::Position:
            // Tests the axis here because OnAxis would have the world position worked out as its
            // argument even when all three axes are overwritten.
            t->SetPosition(s.axis < 0 ? Vector3(v) : OnAxis(s, t->Position(), v));
            break;
        case TweenKind::LocalPosition: t->SetLocalPosition(OnAxis(s, t->LocalPosition(), v)); break;
        case TweenKind::LocalScale: t->SetLocalScale(Vector3(v)); break;
        case TweenKind::Rotation: t->SetRotation(RotationFrom(s, v)); break;
        case TweenKind::LocalRotation: t->SetLocalRotation(RotationFrom(s, v)); break;
        case TweenKind::Custom:
        case TweenKind::Value: store.Hooks(slot).access.Set(v); break;
        default: break;
    }
}

// Scales the angle about a fixed axis: a 90 degree turn with exponent 2 becomes 180. A turn close
// to zero has no usable axis, so it yields identity.
Quaternion Power(Quaternion q, float exponent) {
    float angle = glm::angle(q);
    if (angle < 1e-6f) return Quat::Identity();
    return glm::angleAxis(angle * exponent, glm::axis(q));
}

glm::vec4 BlendRotation(const TweenSlot& s, TweenProgress p) {
    Quaternion a = ToQuaternion(s.from), b = ToQuaternion(s.to);
    // Unclamped, so Back and Elastic overshoot a turn as they do a move; the ends exact.
    Quaternion q = p.eased == 0 ? a : p.eased == 1 ? b : glm::slerp(a, b, p.eased);
    // Repeats the turn from a to b once per finished loop, on top of the blend. With a 90 degree
    // turn and shift 2, the third loop runs from 180 to 270.
    if (p.shift != 0) q = Power(b * glm::inverse(a), p.shift) * q;
    return FromQuaternion(q);
}

glm::vec4 Blend(const TweenSlot& s, TweenProgress p) {
    if (UsesQuaternion(s)) return BlendRotation(s, p);
    glm::vec4 a = s.from, b = s.to;
    if (p.shift != 0) {
        // Both ends move by the same amount, so each loop starts where the last ended: 0 to 10
        // with shift 2 becomes 20 to 30.
        glm::vec4 step = (b - a) * p.shift;
        a += step;
        b += step;
    }
    return glm::mix(a, b, p.eased);  // exactly b at 1 and a at 0
}

}  // namespace

double TotalLength(const TweenSlot& s) {
    // An endless tween without duration has length 0, so it ends on its first step rather than
    // looping within a single instant.
    if (s.loops < 0) return s.duration > 0 ? std::numeric_limits<double>::infinity() : 0;
    return static_cast<double>(s.duration) * s.loops;
}

TweenProgress ProgressAt(const TweenSlot& s, double t) {
    double lastLoop = s.loops > 0 ? s.loops - 1 : 0;
    // These defaults hold for t at or past the end, and for zero duration, which must not reach
    // the division. With duration 2 and 3 loops, t = 5 gives loop 2 and within 0.5, while t = 6
    // keeps loop 2 and within 1.
    double loop = lastLoop, within = 1;
    if (s.duration > 0 && t < TotalLength(s)) {
        loop = std::floor(t / s.duration);
        within = (t - loop * s.duration) / s.duration;
        within = std::clamp(within, 0.0, 1.0);
        if (s.loops > 0 && loop > lastLoop) {  // rounding just short of the end
            loop = lastLoop;
            within = 1;
        }
    }
    // Odd loops run backwards, so a Yoyo tween with 2 loops finishes on its start value.
    bool backward = s.loopType == LoopType::Yoyo && (static_cast<int64_t>(loop) & 1);
    TweenProgress p;
    p.eased = Evaluate(s.ease, static_cast<float>(backward ? 1 - within : within));
    p.shift = s.loopType == LoopType::Incremental ? static_cast<float>(loop) : 0;
    return p;
}

void Capture(TweenStore& store, uint32_t slot) {
    glm::vec4 current = Read(store, slot);
    // Taken only after Read, since the getter may create tweens and so move the slot array.
    TweenSlot& s = store.Slot(slot);
    // Rotations are given in Euler degrees; only now is it known whether they stay so.
    glm::vec4 given = UsesQuaternion(s) ? FromQuaternion(Quat::Euler(Vector3(s.to))) : s.to;
    glm::vec4 end = s.relative ? current + given : given;
    if (s.axis >= 0) {
        glm::vec4 kept = current;
        kept[s.axis] = end[s.axis];
        end = kept;
    }
    s.from = current;
    s.to = end;
    // `to` now holds the end value, so capturing again would add a relative offset twice; Start
    // checks this flag.
    s.captured = true;
}

void ApplyAt(TweenStore& store, uint32_t slot, double t) {
    const TweenSlot& s = store.Slot(slot);
    Write(store, slot, Blend(s, ProgressAt(s, t)));
}

}  // namespace detail
