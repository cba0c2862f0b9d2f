/*
 * Vector helpers that work on plain values, keeping direction and length apart wherever a vector
 * has to turn. Slerp and RotateTowards split both inputs into a unit direction and a length, swing
 * the direction through Turn and change the length as a scalar. When either input is too short to
 * have a direction, they fall back to moving in a straight line.
 */
#include <algorithm>
#include <cmath>

#include "platform/math/Math.h"
#include "platform/math/detail/Perpendicular.h"
#include "platform/math/detail/SmoothDamp.h"

namespace {

// Below this a vector has no usable direction.
constexpr float kMinLength = 1e-5f;

// The inputs need not be unit length: both atan2 arguments scale by the same product of lengths,
// which leaves the angle unchanged.
float AngleRadians(Vector3 from, Vector3 to) {
    // atan2 keeps full precision near 0 and 180, where acos of the dot loses it.
    return std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to));
}

// Turns the unit vector `from` by `radians` in the plane it shares with the unit vector `to`.
Vector3 Turn(Vector3 from, Vector3 to, float radians) {
    Vector3 axis = glm::cross(from, to);
    float axisLength = glm::length(axis);
    // The cross product of unit vectors is as long as the sine of their angle, so near 0 it gives
    // no usable axis. Equal directions leave nothing to turn; opposite ones need an axis picked
    // for them.
    if (axisLength < 1e-6f) {
        if (glm::dot(from, to) > 0.0f) return from;
        axis = detail::AnyPerpendicular(from);
    } else {
        axis /= axisLength;
    }
    return glm::angleAxis(radians, axis) * from;
}

}  // namespace

namespace Vec3 {

Vector3 Zero() {
    return {0, 0, 0};
}
Vector3 One() {
    return {1, 1, 1};
}
Vector3 Up() {
    return {0, 1, 0};
}
Vector3 Down() {
    return {0, -1, 0};
}
Vector3 Left() {
    return {-1, 0, 0};
}
Vector3 Right() {
    return {1, 0, 0};
}
Vector3 Forward() {
    return {0, 0, 1};
}
Vector3 Back() {
    return {0, 0, -1};
}

float Magnitude(Vector3 v) {
    return glm::length(v);
}
float SqrMagnitude(Vector3 v) {
    return glm::dot(v, v);
}
float Distance(Vector3 a, Vector3 b) {
    return glm::length(b - a);
}
float Dot(Vector3 a, Vector3 b) {
    return glm::dot(a, b);
}
Vector3 Cross(Vector3 a, Vector3 b) {
    return glm::cross(a, b);
}
Vector3 Scale(Vector3 a, Vector3 b) {
    return a * b;
}

Vector3 Normalized(Vector3 v) {
    float length = glm::length(v);
    // Dividing by a length this small would blow up rounding noise or give NaN, so the result is
    // zero and callers cannot count on unit length.
    return length > kMinLength ? v / length : Zero();
}

Vector3 ClampMagnitude(Vector3 v, float maxLength) {
    // A negative limit would square to a positive one and flip the vector; it counts as 0 instead.
    maxLength = std::max(maxLength, 0.0f);
    float sqrLength = SqrMagnitude(v);
    // Comparing squares saves the root for vectors within the limit and keeps a zero vector from
    // reaching the division. (3, 4, 0) limited to 2 has 25 > 4 and is scaled by 2 / 5.
    if (sqrLength <= maxLength * maxLength) return v;
    return v * (maxLength / std::sqrt(sqrLength));
}

Vector3 Project(Vector3 v, Vector3 onNormal) {
    float sqrLength = SqrMagnitude(onNormal);
    if (sqrLength < kMinLength * kMinLength) return Zero();
    // Dividing by the squared length lets onNormal have any usable length: (2, 3, 0) onto (0, 2,
    // 0) gives 6 / 4 = 1.5, hence (0, 3, 0).
    return onNormal * (Dot(v, onNormal) / sqrLength);
}

Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
    // A normal too short to project on removes nothing, so v comes back unchanged.
    return v - Project(v, planeNormal);
}

Vector3 Reflect(Vector3 direction, Vector3 normal) {
    // The normal must be unit length, or the bounce is scaled by its square. (1, -1, 0) off (0, 1,
    // 0) gives (1, 1, 0).
    return direction - 2.0f * Dot(normal, direction) * normal;
}

float Angle(Vector3 from, Vector3 to) {
    if (SqrMagnitude(from) * SqrMagnitude(to) < 1e-15f) return 0.0f;
    return AngleRadians(from, to) * Mathf::Rad2Deg;
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    float angle = Angle(from, to);
    // The axis only picks the sign; it does not change the size of the angle. Forward to Right
    // about Up is +90, and the reverse is -90.
    return Dot(axis, Cross(from, to)) < 0.0f ? -angle : angle;
}

Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}
Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
    return a + (b - a) * t;
}

Vector3 Slerp(Vector3 a, Vector3 b, float t) {
    t = Mathf::Clamp01(t);
    float lengthA = Magnitude(a);
    float lengthB = Magnitude(b);
    if (lengthA < kMinLength || lengthB < kMinLength) return LerpUnclamped(a, b, t);
    Vector3 unitA = a / lengthA;
    Vector3 unitB = b / lengthB;
    Vector3 direction = Turn(unitA, unitB, AngleRadians(unitA, unitB) * t);
    // The length is blended apart from the turn, so halfway between lengths 2 and 4 the result is
    // 3 long instead of cutting across the arc.
    return direction * Mathf::LerpUnclamped(lengthA, lengthB, t);
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    Vector3 toTarget = target - current;
    float distance = Magnitude(toTarget);
    // The zero test matters for a negative step, which passes the first test and would then divide
    // by a distance of 0.
    if (distance <= maxDistanceDelta || distance == 0.0f) return target;
    return current + toTarget * (maxDistanceDelta / distance);
}

Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta, float maxMagnitudeDelta) {
    float currentLength = Magnitude(current);
    float targetLength = Magnitude(target);
    // Without a direction on either side there is nothing to turn; just move.
    if (currentLength < kMinLength || targetLength < kMinLength)
        return MoveTowards(current, target, maxMagnitudeDelta);
    Vector3 unitCurrent = current / currentLength;
    Vector3 unitTarget = target / targetLength;
    float angle = AngleRadians(unitCurrent, unitTarget);
    // Taking the target direction once it is within reach stops the turn from overshooting.
    Vector3 direction =
        maxRadiansDelta >= angle ? unitTarget : Turn(unitCurrent, unitTarget, maxRadiansDelta);
    // Length has its own budget: a maxMagnitudeDelta of 0 turns the vector without resizing it.
    return direction * Mathf::MoveTowards(currentLength, targetLength, maxMagnitudeDelta);
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                   float maxSpeed) {
    // The caller keeps velocity between frames, as it is both read and rewritten here. maxSpeed
    // limits the vector as a whole, not each axis.
    return detail::SmoothDamp(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

}  // namespace Vec3
